/*
 * Runs a view's print or preview from its first callback to its last. Both entry points start with
 * a fresh CPrintInfo, which the view's OnPreparePrinting fills in, and then hand it to a modal
 * dialog. A print is paced by a timer in that dialog, one page to a tick, and the dialog's result
 * decides whether the document is ended or aborted.
 */
#include "platform/framework/print/PrintLoop.h"

#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/print/PreviewDialog.h"
#include "platform/framework/print/PrintIds.h"
#include "platform/framework/print/Printer.h"
#include "platform/framework/views/View.h"

namespace framework {
namespace {

/// Prints a page at each timer tick, so that Cancel is heard between the pages. Ends with IDOK, IDCANCEL or IDABORT.
class ProgressDialog : public CDialog {
public:
    ProgressDialog(CView& view, CPrintInfo& info) : CDialog(IDD_PRINT_PROGRESS), m_view(view), m_info(info) {}

    bool OnInitDialog() override
    {
        ScheduleNextPage();
        return true;
    }

private:
    void ScheduleNextPage()
    {
        const std::string text = Format("Printing page %u of %u", m_info.m_nCurPage, m_info.m_nMaxPage);
        SetDlgItemTextA(m_hWnd, IDC_PRINT_PAGE_NUMBER, text.c_str());
        SetTimer(m_hWnd, 1, USER_TIMER_MINIMUM, nullptr);
    }

    void OnTimer(UINT_PTR id) override
    {
        // The timer is used for one tick at a time. Were it left running, a tick could arrive
        // while a page is still being drawn if the drawing lets messages through.
        KillTimer(m_hWnd, id);
        // With m_nMaxPage at 2, page 1 moves the counter to 2 and sets another tick; page 2 moves
        // it to 3, which ends the dialog with IDOK.
        if (!PrintPage())
            EndDialog(IDABORT);
        else if (++m_info.m_nCurPage > m_info.m_nMaxPage)
            EndDialog(IDOK);
        else
            ScheduleNextPage();
    }

    bool PrintPage()
    {
        const HDC printer = m_info.m_printer.get();
        if (StartPage(printer) <= 0)
            return false;
        m_view.OnPrint(printer, m_info);
        return EndPage(printer) > 0;
    }

    CView& m_view;
    CPrintInfo& m_info;
};

/// Whether there is something to print and the view still wants to.
bool BeginPrint(CView& view, CPrintInfo& info)
{
    // The printer is tested as well, because a view can return true without having called
    // DoPreparePrinting.
    if (!view.OnPreparePrinting(info) || !info.m_printer)
        return false;
    // The count starts at 0, so a view that sets none ends here.
    if (info.m_nMaxPage == 0) {
        ShowPrintMessage("There is nothing to print.");
        return false;
    }
    view.OnBeginPrinting(info.m_printer.get(), info);
    return info.m_bContinuePrinting;
}

} // namespace

void PrintView(CView& view, bool direct)
{
    CPrintInfo info;
    info.m_bDirect = direct;
    // Set up before BeginPrint, so that OnEndPrinting follows on each return path, and after
    // `info`, so that it runs while the printer is still open.
    const ScopeExit end{[&] { view.OnEndPrinting(info); }};
    if (!BeginPrint(view, info))
        return;

    const HDC printer = info.m_printer.get();
    const std::string name = WindowTextOf(MainWindow());
    const DOCINFOA document{sizeof document, name.c_str()};
    // If StartDoc fails, no dialog appears and the outcome counts as IDABORT.
    const INT_PTR outcome = StartDocA(printer, &document) > 0 ? ProgressDialog{view, info}.DoModal() : IDABORT;
    // When EndDoc fails, the code goes on to abort the document and tell the operator. A cancelled
    // print is aborted without a message.
    if (outcome == IDOK && EndDoc(printer) > 0)
        return;
    AbortDoc(printer);
    if (outcome != IDCANCEL)
        ShowPrintMessage("The printer did not accept the pages.");
}

bool PreviewView(CView& view)
{
    CPrintInfo info;
    info.m_bPreview = true;
    const ScopeExit end{[&] { view.OnEndPrinting(info); }};
    return BeginPrint(view, info) && PreviewDialog{view, info}.DoModal() == IDOK;
}

} // namespace framework

/*
 * Supplies the default behaviour of views: painting through OnDraw, passing commands on, and
 * starting prints and previews. The base printing callbacks do nothing, and OnPreparePrinting
 * refuses, so a view prints only after overriding them. CFormView replaces the window's creation
 * with a dialog template.
 */
#include "platform/framework/views/View.h"

#include "platform/base/Handles.h"
#include "platform/base/Scope.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/print/PrintLoop.h"
#include "platform/framework/print/Printer.h"
#include "platform/framework/views/Document.h"
#include "platform/framework/views/MDIChildWnd.h"

bool CView::Create(DWORD style, const RECT& rect, HWND parent)
{
    return CWnd::Create(nullptr, "", style, rect, parent, IDW_PANE);
}

void CView::OnActivateView(bool activate, CView*, CView*)
{
    // The focus stays where it is if a control inside the view already has it, or if another
    // window than the main one is active.
    if (activate && GetActiveWindow() == MainWindow() && !IsChild(m_hWnd, GetFocus()))
        SetFocus(m_hWnd);
}

void CView::OnDraw(HDC) {}

void CView::OnPaint()
{
    const PaintDC dc{m_hWnd};
    OnDraw(dc);
}

bool CView::OnCmdMsg(const CommandMessage& command)
{
    // The view is asked first, then its document, then the frame; the first to handle the command
    // ends the search.
    return CWnd::OnCmdMsg(command) || (m_pDocument && m_pDocument->OnCmdMsg(command)) ||
           (m_pFrame && m_pFrame->OnCmdMsg(command));
}

bool CView::OnPreparePrinting(CPrintInfo&)
{
    return false;
}

void CView::OnBeginPrinting(HDC, CPrintInfo&) {}

void CView::OnPrint(HDC, CPrintInfo&) {}

void CView::OnEndPrinting(CPrintInfo&) {}

bool CView::DoPreparePrinting(CPrintInfo& info)
{
    return framework::ChoosePrinter(MainWindow(), info);
}

void CView::OnFilePrint(UINT id)
{
    // The dialogs of a print let messages through, and among them may be another print command.
    static bool printing = false;
    // The flag is static, so a print from one view also holds off a command to another.
    if (printing)
        return;
    const ScopedValue busy{printing, true};

    // A print ordered from the preview starts over with a CPrintInfo of its own, and as it is not
    // direct, the print dialog is shown.
    if (id != ID_FILE_PRINT_PREVIEW)
        framework::PrintView(*this, id == ID_FILE_PRINT_DIRECT);
    else if (framework::PreviewView(*this))
        framework::PrintView(*this, false);
}

const MessageMap& CView::GetMessageMap() const
{
    // ID_FILE_PRINT_DIRECT has to lie within this range to reach OnFilePrint.
    static const MessageMap map{CWnd::GetMessageMap(),
                                {on::CommandRange(ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, &CView::OnFilePrint)}};
    return map;
}

bool CFormView::Create(DWORD style, const RECT& rect, HWND parent)
{
    if (!CreateFromTemplate(MAKEINTRESOURCEA(m_templateId), parent))
        return false;
    // The template decides the window's id, style and place, so the values that CView::Create
    // would pass are applied afterwards. The template's own style bits are kept.
    SetWindowLongA(m_hWnd, GWL_ID, IDW_PANE);
    SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) | static_cast<LONG>(style));
    MoveWindowTo(m_hWnd, rect);
    return true;
}

bool CFormView::PreTranslateMessage(MSG* message)
{
    return PreTranslateAfterFrame(message, MainWindow());
}

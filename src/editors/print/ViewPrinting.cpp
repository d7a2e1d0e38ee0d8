// The two views that can print, and their part in the framework's print loop.
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/CGView.h"
#include "editors/store/StoreView.h"
#include "platform/cgeditor/CGCommands.h"

bool CGView::OnPreparePrinting(CPrintInfo& info)
{
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    if (!DoPreparePrinting(info))
        return false;
    // Made only once the dialog is accepted; a cancelled one makes no new storyboard.
    info.m_nMaxPage = m_storyboard.emplace().PageCount();
    return true;
}

void CGView::OnBeginPrinting(HDC, CPrintInfo& info)
{
    // No storyboard or a cancelled question clears the flag for going on.
    info.m_bContinuePrinting = m_storyboard && m_storyboard->ChoosePictures();
}

void CGView::OnPrint(HDC dc, CPrintInfo& info)
{
    if (m_storyboard)
        m_storyboard->PrintPage(dc, info);
}

void CGView::OnEndPrinting(CPrintInfo&)
{
    m_storyboard.reset();
}

bool StoreView::OnPreparePrinting(CPrintInfo& info)
{
    ContactSheet& sheet = m_contactSheet.emplace();
    // Selection is preset and page ranges are off; after the dialog a cleared PD_SELECTION means
    // the whole folio.
    info.m_dwDialogFlags = PD_SELECTION | PD_NOPAGENUMS;
    if (!DoPreparePrinting(info))
        return false;
    if (!(info.m_dwDialogFlags & PD_SELECTION))
        sheet.SelectAll();
    // Counted after SelectAll, which can change the number of images.
    info.m_nMaxPage = sheet.PageCount();
    return true;
}

void StoreView::OnPrint(HDC dc, CPrintInfo& info)
{
    if (m_contactSheet)
        m_contactSheet->PrintPage(dc, info);
}

void StoreView::OnEndPrinting(CPrintInfo&)
{
    // Destroying the sheet resumes the store's threads.
    m_contactSheet.reset();
}

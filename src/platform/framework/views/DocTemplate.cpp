/*
 * Opens documents from a factory's triple of document, frame and view, and keeps each triple until
 * its frame has lost its window. Closed triples are freed at the next opening or when
 * FreeClosedDocuments is called.
 */
#include "platform/framework/views/DocTemplate.h"

#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WindowTools.h"

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, UINT menuId, std::function<OpenDocument()> factory)
    : m_resourceId(resourceId), m_menu(LoadMenuA(ResourceModule(), MAKEINTRESOURCEA(menuId ? menuId : resourceId))),
      m_accelerators(LoadAcceleratorsA(ResourceModule(), MAKEINTRESOURCEA(resourceId))), m_factory(std::move(factory))
{
}

CDocument* CMultiDocTemplate::OpenDocumentFile()
{
    if (!MainWindow())
        return nullptr;
    FreeClosedDocuments();
    OpenDocument open = m_factory();
    CDocument& document = *open.document;
    CMDIChildWnd& frame = *open.frame;
    CView& view = *open.view;
    // The links are set before the frame is created, because the view's window is made during that
    // call.
    view.m_pDocument = &document;
    view.m_pFrame = &frame;

    document.SetTitle(ResourceStringLine(m_resourceId, 1));
    // The title is read after OnNewDocument, which may have changed it. On failure `open` still
    // owns the three objects and frees them.
    if (!document.OnNewDocument() || !frame.Create(*CurrentApp()->m_pMainWnd, *this, view, document.GetTitle().c_str()))
        return nullptr;
    // Only the owning pointers move, so the references above stay valid.
    m_documents.push_back(std::move(open));
    view.OnInitialUpdate();
    frame.ActivateFrame(frame.OpensMaximized());
    return &document;
}

void CMultiDocTemplate::FreeClosedDocuments()
{
    std::erase_if(m_documents, [](const OpenDocument& open) { return !open.frame->HasWindow(); });
}

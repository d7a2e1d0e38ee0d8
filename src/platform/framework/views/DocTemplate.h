#pragma once

#include "platform/base/Handles.h"
#include "platform/framework/views/Document.h"
#include "platform/framework/views/MDIChildWnd.h"
#include "platform/framework/views/View.h"

#include <functional>
#include <memory>
#include <vector>

/// Makes a document with its child frame and view, and owns the three until the frame is closed:
///
///     AddDocTemplate(CMultiDocTemplate::For<RollDoc, CChildRollFrame, RollView>(IDR_SEQUENCER));
///
/// The resource id names the icon, the accelerators and the string "\ntitle\n...", each optional, and the menu.
class CMultiDocTemplate {
public:
    /// A `menuId` other than 0 gives the template its own copy of that menu.
    template <class Document, class Frame, class View>
    static std::unique_ptr<CMultiDocTemplate> For(UINT resourceId, UINT menuId = 0)
    {
        return std::make_unique<CMultiDocTemplate>(resourceId, menuId, [] {
            return OpenDocument{std::make_unique<Document>(), std::make_unique<Frame>(), std::make_unique<View>()};
        });
    }

    struct OpenDocument {
        std::unique_ptr<CDocument> document;
        std::unique_ptr<CMDIChildWnd> frame;
        std::unique_ptr<CView> view;
    };

    CMultiDocTemplate(UINT resourceId, UINT menuId, std::function<OpenDocument()> factory);

    /// Opens a new document in the main window: OnNewDocument, the frame, the view's Create and OnInitialUpdate, and
    /// last the frame's activation. Null when one of them fails.
    CDocument* OpenDocumentFile();
    /// Frees the objects of frames that were closed. A frame cannot free itself while its handlers are running.
    void FreeClosedDocuments();

    HMENU Menu() const { return m_menu.get(); }
    HACCEL Accelerators() const { return m_accelerators; }
    UINT ResourceId() const { return m_resourceId; }

private:
    UINT m_resourceId;
    UniqueMenu m_menu;
    HACCEL m_accelerators;
    std::function<OpenDocument()> m_factory;
    std::vector<OpenDocument> m_documents;
};

#pragma once

#include "platform/framework/Wnd.h"
#include "platform/framework/print/PrintInfo.h"

class CDocument;
class CMDIChildWnd;

/// The window that fills a child frame. It handles Print, Print Direct and Print Preview when it overrides the
/// printing functions.
class CView : public CWnd {
public:
    /// Called from the child frame's OnCreate. An override may move the frame first, and then calls this.
    virtual bool Create(DWORD style, const RECT& rect, HWND parent);
    /// The frame and the view exist, and are about to be shown.
    virtual void OnInitialUpdate() {}
    /// The base version takes the focus on activation.
    virtual void OnActivateView(bool activate, CView* activated, CView* deactivated);
    virtual void OnDraw(HDC dc);

    /// Sets the page count and calls DoPreparePrinting. False, as in the base version, prints nothing.
    virtual bool OnPreparePrinting(CPrintInfo& info);
    /// May clear CPrintInfo::m_bContinuePrinting to abandon the print before any paper is fed.
    virtual void OnBeginPrinting(HDC dc, CPrintInfo& info);
    /// Draws page CPrintInfo::m_nCurPage. The preview asks for pages in any order.
    virtual void OnPrint(HDC dc, CPrintInfo& info);
    /// Follows every OnPreparePrinting, however the print ends.
    virtual void OnEndPrinting(CPrintInfo& info);

    CMDIChildWnd* GetParentFrame() const { return m_pFrame; }
    bool OnCmdMsg(const CommandMessage& command) override;

    /// False while the operator is moving or sizing the frame.
    bool m_bOutsideSizeMove = true;

protected:
    const MessageMap& GetMessageMap() const override;
    /// Paints through OnDraw.
    void OnPaint() override;
    /// Chooses the printer: by the print dialog, or without asking for a preview or a direct print.
    bool DoPreparePrinting(CPrintInfo& info);

private:
    friend class CMultiDocTemplate;
    void OnFilePrint(UINT id);

    CDocument* m_pDocument = nullptr;
    CMDIChildWnd* m_pFrame = nullptr;
};

/// A view made from a child dialog template.
class CFormView : public CView {
public:
    explicit CFormView(UINT templateId) : m_templateId(templateId) {}

    bool Create(DWORD style, const RECT& rect, HWND parent) override;
    /// The frame's accelerators first, then dialog keyboard handling.
    bool PreTranslateMessage(MSG* message) override;

private:
    UINT m_templateId;
};

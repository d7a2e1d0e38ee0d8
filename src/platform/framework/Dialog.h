#pragma once

#include "platform/framework/Wnd.h"

/// A dialog made from a template. A modal one runs in a message loop of its own, so that no key typed into it reaches
/// the program's pre-translation or accelerators.
class CDialog : public CWnd {
public:
    CDialog() = default;
    /// A null owner means the main window. The name must outlive the object.
    explicit CDialog(const char* templateName, HWND owner = nullptr);
    explicit CDialog(UINT templateId, HWND owner = nullptr);

    /// The value given to EndDialog, or -1 when the dialog cannot be made.
    virtual INT_PTR DoModal();
    /// Makes the dialog modeless, from the constructor's template or another.
    bool Create();
    bool Create(const char* templateName, HWND parent);
    bool Create(UINT templateId, HWND parent);
    /// Ends a modal dialog; hides a modeless one.
    void EndDialog(INT_PTR result);

    /// True lets the first control take the focus. A modal dialog is centred over its owner before this.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    /// Dialog keyboard handling.
    bool PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// A control's text.
    std::string ItemText(int id) const;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    const char* m_templateName = nullptr;
    HWND m_owner = nullptr;
    bool m_bModal = false;
};

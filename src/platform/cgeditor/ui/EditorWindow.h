#pragma once

#include "platform/cgeditor/edit/PageEditor.h"
#include "platform/cgeditor/ui/ScreenWindow.h"

namespace cg {

// The window in which the page is typed and arranged.
class EditorWindow : public ScreenWindow {
public:
    // The page or the selection has changed: scrolls to the caret and repaints.
    void Follow();

protected:
    Picture Compose(const View& view) override;
    void PaintOverlay(HDC dc) override;
    void OnPress(Point point, UINT keys) override;
    void OnDragEnd() override;
    LPCSTR CursorAt(Point point) const override;

    const MessageMap& GetMessageMap() const override;
    void OnLButtonDblClk(UINT keys, POINT point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnTimer(UINT_PTR id) override;

private:
    // A sizing handle of the selected shape: -1, 0 or 1 along each axis.
    using Handle = POINT;

    LRESULT OnClipboard(WPARAM, LPARAM);
    LRESULT OnMouseWheel(WPARAM, LPARAM);
    LRESULT OnGetDlgCode(WPARAM, LPARAM) { return DLGC_WANTALLKEYS; }

    void PressOnTextLayer(Point point, bool extend);
    void PressOnDrawLayer(Point point);
    void BeginMove(Point from);
    void BeginResize(Handle handle);
    void BeginNewBox(Point from);

    // How far from a frame or a handle the mouse may be, in page units.
    float Reach() const;
    bool IsOnBlockFrame(Point point) const;
    std::optional<Handle> HandleAt(Point point) const;
    void DrawSelection(Picture& canvas, const View& view) const;
    void ScrollTo(Point scroll);
    void RestartCaret();

    bool m_caretLit = false;
};

} // namespace cg

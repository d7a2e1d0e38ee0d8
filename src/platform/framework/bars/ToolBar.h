#pragma once

#include "platform/base/Handles.h"
#include "platform/framework/bars/ControlBar.h"

#include <commctrl.h>

#include <span>
#include <string>
#include <vector>

/// One entry of a tool bar.
struct ToolButton {
    enum class Kind {
        Push,
        Check,
        CheckGroup,
        Separator
    };

    UINT command = 0;
    /// Which picture of the strip; for a separator its width, or 0 for the usual one.
    int image = 0;
    Kind kind = Kind::Push;
    bool checked = false;

    /// A separator; with a width and an id, the place of a combo box.
    static constexpr ToolButton Gap(int width = 0, UINT id = 0) { return {id, width, Kind::Separator, false}; }
};

/// A row of picture buttons. Buttons are addressed by command, and one that the bar lacks is ignored.
class CToolBar : public CControlBar {
public:
    bool Create(CFrameWnd* frame, DWORD style, UINT id);
    /// A BITMAP resource with the pictures side by side: 32 bits with straight alpha, each as wide as the strip is
    /// high.
    bool LoadPictures(UINT bitmapId);
    bool SetButtons(std::span<const ToolButton> buttons);
    /// Puts a drop-down list, a child of the bar, over the gap with this id; null on failure.
    HWND AddComboBox(UINT id, int dropHeight, DWORD extraStyle = 0);

    bool HasButton(UINT command) const;
    bool IsButtonChecked(UINT command) const;
    void CheckButton(UINT command, bool check);
    void EnableButton(UINT command, bool enable);
    /// Unchecks and enables the button at this place of the row; a separator or a place past the end is ignored.
    void ReleaseButtonAt(size_t position);

    SIZE CalcFixedLayout(bool horizontal) override;
    void OnUpdateCmdUI() override;

protected:
    const MessageMap& GetMessageMap() const override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnPaint() override;

private:
    static void DestroyImageList(HIMAGELIST list) { ImageList_Destroy(list); }
    using UniqueImageList = Owned<HIMAGELIST, DestroyImageList>;

    UINT CommandAt(POINT point) const;
    /// A button that the bar draws itself, not a gap that a control covers.
    bool IsPictureButton(UINT command) const;
    void ShowFlyBy(UINT command);
    /// Takes the prompt of the command away, unless another has taken its place.
    void EndFlyBy(UINT command);
    /// Forgets the command under the mouse, and puts up the idle text if its prompt is still on show.
    void ClearFlyBy();
    std::string ToolTip(UINT command) const;
    /// Gives a control on the bar the tool tip and the status-bar prompt of its id, as a button has.
    void ExplainControl(HWND control);
    static LRESULT CALLBACK RelayControlMouse(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR bar);
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);

    UniqueImageList m_pictures;
    UniqueImageList m_disabledPictures;
    std::vector<ToolButton> m_buttons;
    SIZE m_buttonSize{};
    UINT m_flyByCommand = 0;
};

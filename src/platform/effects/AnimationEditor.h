#pragma once

#include "platform/cgeditor/play/MovingPage.h"
#include "platform/cgeditor/ui/ScreenWindow.h"
#include "platform/cgeditor/ui/SettingsPage.h"

#include <chrono>

namespace fx {

// Moves the CG editor's page from a start to an end. The window shows one of the two, or the move between them.
// Each edit is put into the job when it is complete, so none can be left behind when the current event changes.
class AnimationEditor : public cg::ScreenWindow {
public:
    void CreatePage(HWND bar);
    void Close();

    // Takes up the current event's page and animation.
    void Load();
    // False for a command that is not the editor's.
    bool RunCommand(UINT id);

protected:
    Picture Compose(const cg::View& view) override;
    void OnPress(cg::Point point, UINT keys) override;
    void OnDragEnd() override;
    LPCSTR CursorAt(cg::Point) const override { return m_dragScales ? IDC_SIZENWSE : IDC_SIZEALL; }
    void OnTimer(UINT_PTR id) override;

private:
    using End = cg::Keyframe cg::Motion::*;

    void BindEnd(End end, int firstId, int showId);
    void Edit(const std::function<void(cg::Motion&)>& change);
    void Show(End end);
    void Play();
    double FramesPlayed() const;
    void Update();

    cg::SettingsPage m_page;
    cg::Motion m_motion;
    End m_shown = &cg::Motion::start;
    bool m_dragScales = false;
    std::optional<std::chrono::steady_clock::time_point> m_playingSince;
    std::optional<cg::MovingPage> m_rendered; // at the size of the window
    Picture m_backdrop;
};

} // namespace fx

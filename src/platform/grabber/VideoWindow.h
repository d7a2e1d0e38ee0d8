#pragma once

#include "platform/framework/Wnd.h"
#include "platform/grabber/Fields.h"

#include <optional>

namespace grabber {

// Shows the source live, or the frame that was grabbed from it.
class VideoWindow : public CWnd {
public:
    bool IsLive() const { return !m_grabbed; }
    void GoLive();
    void Grab();
    void SetLines(Lines lines);
    // Stops following the source until the window is next painted.
    void Suspend();

    // What the window stands for, with its key: while it is live, the source at this moment.
    Picture CurrentPicture() const;

private:
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;

    std::optional<Picture> m_grabbed;
    Picture m_painted;
    Lines m_lines = Lines::FullFrame;
    bool m_following = false;
};

} // namespace grabber

/*
 * Paints the live channel or a grabbed frame. Painting while live starts a timer, and each tick
 * repaints only if the picture has changed.
 */
#include "platform/grabber/VideoWindow.h"

#include "platform/board/Board.h"
#include "platform/image/Bitmaps.h"
#include "platform/image/PictureOps.h"

namespace grabber {
namespace {

constexpr int SOURCE_CHANNEL = 0;
constexpr UINT_PTR FOLLOW_TIMER = 1;
constexpr UINT FOLLOW_MILLISECONDS = 80;

} // namespace

void VideoWindow::GoLive()
{
    m_grabbed.reset();
    Invalidate(false);
}

void VideoWindow::Grab()
{
    // The whole frame is kept and CurrentPicture selects the lines, so the field can still be
    // changed after the grab.
    m_grabbed = board::ReadChannel(SOURCE_CHANNEL);
    Suspend();
    Invalidate(false);
}

void VideoWindow::SetLines(Lines lines)
{
    m_lines = lines;
    Invalidate(false);
}

void VideoWindow::Suspend()
{
    if (std::exchange(m_following, false))
        KillTimer(m_hWnd, FOLLOW_TIMER);
}

Picture VideoWindow::CurrentPicture() const
{
    return SelectLines(m_grabbed ? *m_grabbed : board::ReadChannel(SOURCE_CHANNEL), m_lines);
}

void VideoWindow::OnPaint()
{
    const PaintDC dc{m_hWnd};
    const RECT client = ClientRect();
    // Kept before flattening, because OnTimer compares it with a picture that still has its key.
    m_painted = CurrentPicture();
    Picture shown = m_painted.Empty() ? Picture{1, 1} : m_painted;
    Flatten(shown, PIXEL_BLACK);
    PaintPicture(dc, client, shown);
    // If SetTimer fails, m_following stays false and the next paint tries again.
    if (IsLive() && !m_following)
        m_following = SetTimer(m_hWnd, FOLLOW_TIMER, FOLLOW_MILLISECONDS, nullptr) != 0;
}

void VideoWindow::OnTimer(UINT_PTR)
{
    // A hidden window stops its timer; the paint when it is shown again restarts it.
    if (!IsShown())
        Suspend();
    else if (CurrentPicture() != m_painted)
        Invalidate(false);
}

} // namespace grabber

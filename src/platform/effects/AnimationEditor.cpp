/*
 * Edits the start and end keyframes of a motion through number fields, dragging and commands, and
 * plays the motion as a preview. The document holds the stored motion and m_motion is a working
 * copy: Edit reloads it, applies one change and stores it, while a drag alters only the copy until
 * OnDragEnd. m_shown points to the keyframe being worked on, and m_playingSince has a value only
 * during a preview. Compose draws from a cached rendering, which Load drops.
 */
#include "platform/effects/AnimationEditor.h"

#include "platform/cgeditor/Studio.h"
#include "platform/effects/EffectsCommands.h"
#include "platform/effects/EffectsIds.h"
#include "platform/image/PictureOps.h"
#include "platform/toolkit/TabHost.h"

#include <cmath>

using namespace cg;

namespace fx {
namespace {

constexpr UINT_PTR PLAY_TIMER = 1;
constexpr UINT PLAY_INTERVAL_MS = 20;
constexpr int FRAMES_END_IS_HELD = 20;
constexpr int FAINTEST_SHOWN = 25; // per cent: a page that has faded out can still be placed
constexpr float UNITS_PER_PERCENT = 6;
constexpr Pixel OTHER_END_COLOUR = 0x90FFFFFF;

} // namespace

void AnimationEditor::CreatePage(HWND bar)
{
    if (m_page.HasWindow())
        return;
    m_page.Open(CreateTabHost(bar), "Animation", IDD_FX_MOTION, [this] { SetFocus(m_hWnd); });
    m_page.BindNumber(IDC_FX_FRAMES, MOTION_FRAMES,
                      {[this] { return m_motion.frames; },
                       [this](int frames) { Edit([&](Motion& motion) { motion.frames = frames; }); }});
    m_page.BindButton(IDC_FX_PREVIEW, [this] { Play(); });
    BindEnd(&Motion::start, IDC_FX_START_X, IDC_FX_SHOW_START);
    BindEnd(&Motion::end, IDC_FX_END_X, IDC_FX_SHOW_END);
    Load();
}

void AnimationEditor::BindEnd(End end, int firstId, int showId)
{
    const auto bind = [&](int startId, Range range, int Keyframe::*value) {
        const auto set = [=, this](int number) {
            // Changing a number also brings its keyframe into view; this comes before Edit, which
            // ends by redrawing.
            m_shown = end;
            Edit([&](Motion& motion) { motion.*end.*value = number; });
        };
        // The fields of both ends must be numbered in the same order and spacing: the end's y
        // field is IDC_FX_END_X + (IDC_FX_START_Y - IDC_FX_START_X).
        m_page.BindNumber(firstId + startId - IDC_FX_START_X, range, {[=, this] { return m_motion.*end.*value; }, set});
    };
    bind(IDC_FX_START_X, MOTION_X_SHIFTS, &Keyframe::x);
    bind(IDC_FX_START_Y, MOTION_Y_SHIFTS, &Keyframe::y);
    bind(IDC_FX_START_SCALE, MOTION_SCALES, &Keyframe::scale);
    bind(IDC_FX_START_OPACITY, PERCENTAGES, &Keyframe::opacity);
    m_page.BindCheck(showId, {[=, this] { return m_shown == end; }, [=, this](bool) { Show(end); }});
}

void AnimationEditor::Close()
{
    // Destroying the host around the page takes the page with it.
    if (m_page.HasWindow())
        ::DestroyWindow(GetParent(m_page));
    DestroyWindow();
    m_rendered.reset();
}

void AnimationEditor::Load()
{
    Document& document = TheStudio().document;
    if (document.IsPutting())
        return;
    document.CatchUp();
    m_motion = document.StoredMotion();
    m_rendered.reset();
    Update();
}

void AnimationEditor::Edit(const std::function<void(Motion&)>& change)
{
    // Reloading first makes the change build on what is stored, not on an outdated copy.
    Load();
    change(m_motion);
    TheStudio().document.PutMotion(m_motion);
    Update();
}

void AnimationEditor::Update()
{
    // Any update ends the preview; the timer is removed at its next tick.
    m_playingSince.reset();
    m_page.Update();
    Redraw();
}

void AnimationEditor::Show(End end)
{
    m_shown = end;
    Update();
}

void AnimationEditor::Play()
{
    m_playingSince = std::chrono::steady_clock::now();
    SetTimer(m_hWnd, PLAY_TIMER, PLAY_INTERVAL_MS, nullptr);
}

double AnimationEditor::FramesPlayed() const
{
    if (!m_playingSince)
        return 0;
    // The position comes from the clock and not from counted ticks, so slow drawing skips frames
    // but does not stretch the motion. At 25 frames a second, 0.4 seconds make 10 frames.
    const std::chrono::duration<double> played = std::chrono::steady_clock::now() - *m_playingSince;
    return played.count() * board::GetVideoFormat().frameRate;
}

void AnimationEditor::OnTimer(UINT_PTR id)
{
    // A motion of 50 frames plays until frame 70 has passed; Compose limits the progress to 1, so
    // the end stands still for the last 20.
    if (m_playingSince && FramesPlayed() > m_motion.frames + FRAMES_END_IS_HELD)
        m_playingSince.reset();
    if (!m_playingSince)
        KillTimer(m_hWnd, id);
    Redraw();
}

Picture AnimationEditor::Compose(const View& view)
{
    if (!m_rendered || m_backdrop.width != view.width || m_backdrop.height != view.height) {
        m_rendered.emplace(TheStudio().document.Render(view));
        m_backdrop = TheStudio().Backdrop(view);
    }
    Picture canvas = m_backdrop;
    if (m_playingSince) {
        const double progress = FramesPlayed() / m_motion.frames;
        DrawOver(canvas, m_rendered->Render(KeyframeAt(m_motion, std::min(progress, 1.0))));
        return canvas;
    }

    Keyframe key = m_motion.*m_shown;
    // key is a copy, so the raised opacity is shown but not stored.
    key.opacity = std::max(key.opacity, FAINTEST_SHOWN);
    DrawOver(canvas, m_rendered->Render(key));
    DrawFrame(canvas, m_rendered->BoundsAt(m_shown == &Motion::start ? m_motion.end : m_motion.start),
              OTHER_END_COLOUR);
    DrawFrame(canvas, m_rendered->BoundsAt(key), SELECTION_COLOUR);
    return canvas;
}

void AnimationEditor::OnPress(Point from, UINT)
{
    Load();
    // Each move is reckoned from the keyframe as it was at the press, so rounding does not add up,
    // and a value held at its limit comes back as the mouse returns.
    BeginDrag([this, from, before = m_motion.*m_shown](Point to) {
        Keyframe& key = m_motion.*m_shown;
        if (m_dragScales) {
            // Both directions count together: 30 to the right and 12 down add 42 / 6 = 7 per cent.
            key.scale =
                MOTION_SCALES.Clamp(before.scale + std::lround((to.x - from.x + to.y - from.y) / UNITS_PER_PERCENT));
        }
        else {
            key.x = MOTION_X_SHIFTS.Clamp(before.x + std::lround(to.x - from.x));
            key.y = MOTION_Y_SHIFTS.Clamp(before.y + std::lround(to.y - from.y));
        }
        Update();
    });
}

void AnimationEditor::OnDragEnd()
{
    // The result is copied first, because Edit starts with Load, which overwrites m_motion. A
    // press without a change stores nothing.
    if (const Motion dragged = m_motion; dragged != TheStudio().document.StoredMotion())
        Edit([&](Motion& motion) { motion.*m_shown = dragged.*m_shown; });
}

bool AnimationEditor::RunCommand(UINT id)
{
    const auto editShown = [this](auto change) { Edit([&](Motion& motion) { change(motion.*m_shown); }); };
    switch (id) {
    case FXID_MOVE:
    case FXID_SCALE:
        // Only decides what the next drag changes; the motion stays as it is.
        m_dragScales = id == FXID_SCALE;
        break;
    case FXID_RESET_PLACEMENT:
        editShown([](Keyframe& key) { key.x = key.y = 0; });
        break;
    case FXID_RESET_KEYFRAME:
        editShown([](Keyframe& key) { key = {}; });
        break;
    case FXID_FULL_SCREEN:
        // Fields that are not named return to their defaults, so only the opacity survives.
        editShown([](Keyframe& key) { key = {.opacity = key.opacity}; });
        break;
    case FXID_TO_INFINITY:
        editShown([](Keyframe& key) { key.scale = 0; });
        break;
    case FXID_RESET_OBJECT:
        Edit([](Motion& motion) { motion = {.frames = motion.frames}; });
        break;
    case FXID_REVERSE_PATH:
        Edit([](Motion& motion) { std::swap(motion.start, motion.end); });
        break;
    default:
        return false;
    }
    return true;
}

} // namespace fx

/*
 * Turns a page into a still picture and, for a moving page, a function that plays it on the board.
 * Present renders the still first, then picks a player by title type. The players for rolls,
 * crawls, reveals and clips draw their layers at once and keep them in the returned function, so
 * starting playback only fills in the channels and frame count. Lengths come from the page's
 * duration, which may be a frame count or a speed, with the type's own length as the fallback.
 */
#include "platform/cgeditor/play/Presentation.h"

#include "platform/cgeditor/TitleType.h"
#include "platform/cgeditor/play/MovingPage.h"
#include "platform/cgeditor/render/Coverage.h"
#include "platform/cgeditor/render/TextLayout.h"
#include "platform/image/PictureOps.h"

#include <cmath>

namespace cg {
namespace {

using Player = std::function<void(unsigned channels, int frames)>;

constexpr int SCROLL_SECONDS = 12;
constexpr int REVEAL_SECONDS = 2;
constexpr int MOST_STRIP_PIXELS = 128 << 20;

// The background with the shapes on it: what stands still while text crawls or is revealed.
Picture RenderBackdrop(const Page& page, const View& view, PictureLibrary& pictures)
{
    Picture backdrop = RenderBackground(page, view, pictures.Source());
    DrawShapes(backdrop, page, view, pictures.Source());
    return backdrop;
}

// In pixels, what scrolls past: a roll is cut to the screen's width, a crawl to its height.
Bounds ScrollingPixels(const Page& page, const View& screen)
{
    // The scroll of `screen` is zero here, so the extent is measured from the screen's top left
    // corner. Text that lies wholly beside the screen comes out with a negative width or height,
    // which DrawStrip has to bear.
    Bounds extent = screen.ToPixels(ScrollingExtent(page, screen.aspect));
    if (page.type == TITLE_ROLL) {
        extent.left = std::max(extent.left, 0.0F);
        extent.right = std::min(extent.right, static_cast<float>(screen.width));
    }
    else {
        extent.top = std::max(extent.top, 0.0F);
        extent.bottom = std::min(extent.bottom, static_cast<float>(screen.height));
    }
    return extent;
}

// The strip that the board moves, drawn from the corner of the extent; its length stops at MOST_STRIP_PIXELS. A roll
// carries its shapes along, while a crawl passes over the shapes of its backdrop.
Picture DrawStrip(const Page& page, const View& screen, const Bounds& extent, Point corner, PictureLibrary& pictures)
{
    const bool rolls = page.type == TITLE_ROLL;
    // Never below one pixel: a roll from column 800 to 900 on a 720 wide screen is cut to a width
    // of -80.
    const int across = std::max(1, static_cast<int>(rolls ? extent.Width() : extent.Height()) + 1);
    // With 720 columns the length is clamped to 186413 rows before the extra one is added.
    const float longest = std::floor(MOST_STRIP_PIXELS / static_cast<float>(across));
    const int length = static_cast<int>(std::clamp(rolls ? extent.Height() : extent.Width(), 0.0F, longest)) + 1;

    // Width and height stay those of the screen because they set the scale; the strip's own size
    // is in the picture alone. Moving the scroll puts the corner of the extent at pixel (0, 0).
    View view = screen;
    view.scroll = screen.ToPage(corner);
    Picture strip{rolls ? across : length, rolls ? length : across};
    if (rolls)
        DrawShapes(strip, page, view, pictures.Source());
    DrawTexts(strip, page, view);
    return strip;
}

Player Scroller(const Page& page, const View& screen, PictureLibrary& pictures)
{
    const bool rolls = page.type == TITLE_ROLL;
    const Bounds extent = ScrollingPixels(page, screen);
    // On whole pixels, so that the integer offset below puts the strip exactly where it was drawn
    // from.
    const Point corner{std::floor(extent.left), std::floor(extent.top)};
    const board::Scroll scroll{.direction = rolls ? board::ScrollDirection::Up : board::ScrollDirection::Left,
                               .strip = Share(DrawStrip(page, screen, extent, corner, pictures)),
                               .offset = static_cast<int>(rolls ? corner.x : corner.y),
                               .background = Share(rolls ? RenderBackground(page, screen, pictures.Source())
                                                         : RenderBackdrop(page, screen, pictures))};
    // The captured scroll stays as it is and the frames go into a copy, so the function can be
    // called again with another length.
    return [scroll](unsigned channels, int frames) {
        board::Scroll timed = scroll;
        timed.frames = frames;
        board::PlayScroll(channels, std::move(timed));
    };
}

// `stops` holds one more entry than the row has characters. Three letters give three pieces, or a
// single one when the unit is lines.
void AddPieces(std::vector<Bounds>& pieces, const Row& row, float margin, RevealUnit unit)
{
    // An empty row gives a step of 0, but the loop below is then not entered.
    const int step = unit == RevealUnit::Letters ? 1 : row.Count();
    for (int first = 0; first < row.Count(); first += step) {
        const int end = first + step;
        // The margin widens just the outer ends, so that neighbouring letters meet at their stop
        // without overlapping.
        pieces.push_back({row.stops[first] - (first == 0 ? margin : 0), row.top,
                          row.stops[end] + (end == row.Count() ? margin : 0), row.bottom});
    }
}

Player Revealer(const Page& page, const SharedPicture& still, RevealUnit unit, PictureLibrary& pictures)
{
    // The pieces are cut out of the still by pixel, so this has to be the view that Present
    // rendered the still with.
    const View view = RasterView();
    std::vector<Bounds> pieces;
    for (std::size_t index = 0; index < page.blocks.size(); ++index) {
        const TextBlock block = ShownBlock(page, index, view.aspect);
        const TextLayout layout{block, page.type, view.aspect};
        for (const Row& row : layout.Rows())
            AddPieces(pieces, row, InkMargin(block.lines[row.line].style), unit);
    }
    board::Reveal reveal{.page = still, .background = Share(RenderBackdrop(page, view, pictures))};
    // A piece off the screen stays in the list as an empty area. The order is that of blocks, then
    // rows, then characters.
    for (const Bounds& piece : pieces)
        reveal.pieces.push_back(PixelsUnder(view.ToPixels(piece), *still));
    return [reveal](unsigned channels, int frames) {
        board::Reveal timed = reveal;
        timed.frames = frames;
        board::PlayReveal(channels, std::move(timed));
    };
}

Player Mover(const Picture& still, const Motion& motion)
{
    return [page = std::make_shared<const MovingPage>(still), motion](unsigned channels, int frames) {
        board::PlayAnimation(channels, frames, [page, motion, frames](int index) {
            // The position runs from 0 to 1 with both ends shown: of 51 frames, number 25 is at
            // 0.5 and number 50 at 1. A single frame shows the end, which also avoids a division
            // by zero.
            return page->Render(KeyframeAt(motion, frames > 1 ? static_cast<double>(index) / (frames - 1) : 1.0));
        });
    };
}

// The clip plays behind the page, over and over when it is given more frames than it has.
Player ClipPlayer(Page page, const std::shared_ptr<const AnimationClip>& clip, PictureLibrary& pictures)
{
    // Works on the by-value copy, so that the front holds shapes and texts without a background
    // that would hide the clip.
    page.background.clear();
    return [clip, front = Share(RenderPage(page, RasterView(), pictures.Source()))](unsigned channels, int frames) {
        board::PlayAnimation(channels, frames, [clip, front](int index) {
            // A clip of 100 frames shows its frame 50 at index 250. The clip needs at least one
            // frame for the remainder.
            Picture screen = clip->Screen(index % clip->frames.size());
            if (screen.width != front->width || screen.height != front->height)
                screen = ScalePicture(screen, front->width, front->height);
            DrawOver(screen, *front);
            return screen;
        });
    };
}

} // namespace

bool IsMoving(const Page& page)
{
    // Relies on the moving types having consecutive values from TITLE_ROLL to TITLE_ANIMATION.
    return (page.type >= TITLE_ROLL && page.type <= TITLE_ANIMATION) || IsAnimationPath(page.background);
}

Presentation Present(const Page& page, const Motion& motion, RevealUnit unit, PictureLibrary& pictures)
{
    const View view = RasterView();
    Presentation presentation{.still = Share(RenderPage(page, view, pictures.Source())),
                              .screens = TravelScreens(page, view.aspect)};
    int naturalFrames = DefaultFrames(page.type);
    if (page.type == TITLE_ROLL || page.type == TITLE_CRAWL) {
        presentation.play = Scroller(page, view, pictures);
    }
    else if (page.type == TITLE_REVEAL) {
        presentation.play = Revealer(page, presentation.still, unit, pictures);
    }
    else if (page.type == TITLE_ANIMATION) {
        presentation.play = Mover(*presentation.still, motion);
        naturalFrames = motion.frames;
    }
    else if (const auto clip = IsAnimationPath(page.background) ? pictures.Animation(page.background) : nullptr) {
        // Without a clip, `play` stays unset and the page is a still, even though IsMoving holds
        // for it.
        presentation.play = ClipPlayer(page, clip, pictures);
        naturalFrames = static_cast<int>(clip->frames.size());
    }
    presentation.frames = FramesOf(page, naturalFrames);
    return presentation;
}

int FramesAtSpeed(double speed, double screens)
{
    // Written as a negation so that a NaN is turned away too.
    if (!(speed > 0))
        return 0;
    // Three screens at half a screen a second and 25 frames a second take 150 frames. The limit is
    // applied before rounding, so a tiny speed cannot overflow the integer.
    return std::lround(std::min<double>(screens * board::GetVideoFormat().frameRate / speed, FRAME_COUNTS.high));
}

int FramesOf(const Page& page, int otherwise)
{
    // A negative duration is a speed in screens a second, a positive one a number of frames. Zero,
    // or a fraction below one frame, leads to `otherwise`.
    const int frames = page.duration < 0 ? FramesAtSpeed(-page.duration, TravelScreens(page, RasterView().aspect))
                                         : static_cast<int>(page.duration);
    return frames > 0 ? frames : otherwise;
}

void SetBackground(Page& page, const std::string& name)
{
    page.background = name;
    if (IsAnimationPath(name)) {
        page.type = TITLE_ANIMATION_FILE;
        // An unknown length becomes 0, which FramesOf treats as no length of its own.
        page.duration = AnimationLength(name).value_or(0);
    }
    else if (page.type == TITLE_ANIMATION_FILE) {
        // The type from before the animation is not remembered: a roll that was given an animation
        // ends up as a still.
        page.type = TITLE_STILL;
        page.duration = 0;
    }
}

int DefaultFrames(int titleType)
{
    // Read at each call, so the lengths follow the current video format: at 25 frames a second,
    // 300 for a roll and 50 for a reveal.
    const int frameRate = board::GetVideoFormat().frameRate;
    switch (titleType) {
    case TITLE_ROLL:
    case TITLE_CRAWL:
        return SCROLL_SECONDS * frameRate;
    case TITLE_REVEAL:
        return REVEAL_SECONDS * frameRate;
    case TITLE_ANIMATION:
        return Motion{}.frames;
    default:
        return 0;
    }
}

} // namespace cg

/*
 * Checks the software board at three levels: single frames, movements played in time, and the
 * whole board with its output windows. Renderer and movement tests draw straight into small
 * pictures in memory and look at pixels, with no clock or thread involved. Player tests receive
 * frames in a callback on the player's thread and use promises to learn when they may look at what
 * it collected. Board tests go through ZRP and share the board's global state, so each one opens
 * it afresh and shuts it down.
 */
#include "platform/board/Board.h"

#include "platform/board/playback/Blend.h"

#include "platform/base/Paths.h"
#include "platform/board/Zrp.h"
#include "platform/board/playback/Player.h"
#include "platform/board/transitions/PatternPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <future>
#include <set>

using namespace board;

namespace {

constexpr Pixel RED = 0xFFFF0000;
constexpr Pixel BLUE = 0xFF0000FF;
// The numbers below rest on this raster: half of 90 columns is 45, and 25 frames a second make 40
// ms a frame.
constexpr VideoFormat FORMAT{90, 70, 25};
// At 25 frames a second this is over an hour, so the movement is still running whenever a test
// asks.
constexpr int NEVER_ENDING = 100000;

SharedPicture Plain(Pixel colour)
{
    return Share({FORMAT.width, FORMAT.height, colour});
}

std::ptrdiff_t Count(const Picture& picture, Pixel colour)
{
    return std::ranges::count(picture.pixels, colour);
}

// Draws a single step without a player. What lies beneath is clear, so a pixel the movement leaves
// alone can be told from one it draws.
Picture FrameOf(const Movement& movement, int step)
{
    Picture out{FORMAT.width, FORMAT.height};
    movement.draw(step, *Plain(PIXEL_CLEAR), out);
    return out;
}

TEST(Transitions, EachStartsOnTheOldPictureEndsOnTheNewAndNeverGoesBack)
{
    const SharedPicture from = Plain(RED);
    const SharedPicture to = Plain(BLUE);
    Picture out{FORMAT.width, FORMAT.height};
    for (const Effect effect : {Effect::Wipe, Effect::Tile, Effect::Louvre, Effect::Dissolve, Effect::Push}) {
        for (int pattern = -1; pattern <= 64; ++pattern) {
            SCOPED_TRACE(testing::Message() << "effect " << static_cast<int>(effect) << ", pattern " << pattern);
            // The third value runs from -1 to 6, so negative and zero settings are drawn as well
            // as the pattern numbers beyond either end.
            const TransitionRenderer renderer{{effect, pattern, pattern % 7}, FORMAT.width, FORMAT.height};
            renderer.Render(*from, *to, 0, out);
            // The picture still holds the end of the previous pattern, so the renderer has to
            // write every pixel even at progress 0.
            ASSERT_EQ(out, *from);
            long before = 0;
            for (const double progress : {0.3, 0.5, 0.7, 1.0}) {
                renderer.Render(*from, *to, progress, out);
                // The blue channel is summed instead of counting BLUE pixels, because a dissolve
                // or a soft edge mixes the colours. RED has no blue, so the sum starts from 0 and
                // must rise at each step.
                long blue = 0;
                for (const Pixel pixel : out.pixels)
                    blue += static_cast<long>(BlueOf(pixel));
                ASSERT_GT(blue, before);
                before = blue;
            }
            ASSERT_EQ(out, *to);
        }
    }
}

TEST(Transitions, APushMovesBothPictures)
{
    Picture from{FORMAT.width, FORMAT.height, RED};
    // One white pixel marks the corner of the old picture. A push to the right, half done, moves
    // it 45 columns, so it lands on column 45 and column 44 is the last of the new picture.
    from.At(0, 0) = PIXEL_WHITE;
    Picture out = from;
    constexpr int RIGHT = 3;
    TransitionRenderer{{Effect::Push, RIGHT}, FORMAT.width, FORMAT.height}.Render(from, *Plain(BLUE), 0.5, out);
    EXPECT_EQ(out.At(44, 0), BLUE);
    EXPECT_EQ(out.At(45, 0), PIXEL_WHITE);
}

// Frames drawn before the renderer was made faster, as checksums: a faster way must draw the very same pixels.
// The raster is not a multiple of the renderer's 16-pixel runs, so that runs straddle rows, and holds more than
// the 4096 runs that it classifies at once; the pictures vary in every channel, alpha included, so that each
// blend shows.
TEST(Transitions, DrawTheSamePixelsAsBefore)
{
    // 390 columns are 24 runs of 16 and 6 pixels over, and the 74,100 pixels of the raster make
    // more than 4,631 runs.
    constexpr int WIDTH = 390;
    constexpr int HEIGHT = 190;
    Picture from{WIDTH, HEIGHT};
    Picture to{WIDTH, HEIGHT};
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            from.At(x, y) = MakePixel(x % 256, y * 3 % 256, (x + y) % 256);
            // Alpha runs from 128 to 255, and each channel is taken modulo alpha so that it stays
            // below it, as premultiplied colour wants.
            const unsigned alpha = 128 + (x * y) % 128;
            to.At(x, y) = MakePixel(x * y % alpha, (x ^ y) % alpha, y % alpha, alpha);
        }
    // Each pixel is mixed in before the multiplication, so the sum depends on order: the same
    // pixels in other places, or the same frames in another order, give another sum. The product
    // wraps, as unsigned numbers may.
    const auto checksum = [](std::uint64_t sum, const Picture& picture) {
        constexpr std::uint64_t PRIME = 0x100000001B3;
        for (const Pixel pixel : picture.pixels)
            sum = (sum ^ pixel) * PRIME;
        return sum;
    };
    const struct {
        Effect effect;
        std::uint64_t sum;
    } cases[] = {
        {Effect::Wipe, 8691675601141354419ULL},    {Effect::Tile, 13546607516891691589ULL},
        {Effect::Louvre, 15416521662037827389ULL}, {Effect::Dissolve, 2860256556473179429ULL},
        {Effect::Push, 12973234206533315841ULL},
    };
    Picture out{WIDTH, HEIGHT};
    for (const auto& [effect, sum] : cases) {
        // One sum runs on through 64 patterns at 5 stages, 320 frames. A mismatch therefore names
        // the effect but not the pattern, and changing the loops or their values changes the
        // expected sums.
        std::uint64_t drawn = 0xCBF29CE484222325;
        for (int pattern = 0; pattern < 64; ++pattern) {
            const TransitionRenderer renderer{{effect, pattern, 1 + pattern % 5}, WIDTH, HEIGHT};
            for (const double progress : {0.1, 0.3, 0.5, 0.7, 0.9}) {
                renderer.Render(from, to, progress, out);
                drawn = checksum(drawn, out);
            }
        }
        EXPECT_EQ(drawn, sum) << "effect " << static_cast<int>(effect);
    }
}

// Streamed writes start on an aligned address and are done one pixel at a time up to it; wherever a stretch starts
// and however long it is, they must write what cached writes do, and nothing beside it.
TEST(Transitions, StreamedWritesMatchCachedOnesAtAnyStartAndLength)
{
    constexpr std::size_t SIZE = 300;
    constexpr Pixel UNTOUCHED = 0x12345678;
    std::vector<Pixel> from(SIZE), to(SIZE);
    std::vector<std::int16_t> order(SIZE);
    for (std::size_t i = 0; i < SIZE; ++i) {
        from[i] = MakePixel(i % 256, i * 7 % 256, i * 13 % 256, 200);
        to[i] = MakePixel(i * 3 % 200, i % 100, 255 - i % 256, 255);
        // Multiplying by 97 scatters the orders, so that neighbouring pixels fall on different
        // sides of the threshold; the remainder keeps them within 0 and LAST_ORDER.
        order[i] = static_cast<std::int16_t>(i * 97 % (LAST_ORDER + 1));
    }
    const auto draw = [&](Writing writing, std::size_t start, std::size_t count) {
        // One buffer holds a stretch of 300 pixels for each of the three writers. The furthest
        // write ends at 8 + 280 = 288, so untouched pixels always remain behind it, and comparing
        // whole buffers also shows a write that strays.
        std::vector<Pixel> out(3 * SIZE, UNTOUCHED);
        Pixel* const mixed = &out[start];
        Pixel* const ordered = &out[SIZE + start];
        Pixel* const copied = &out[2 * SIZE + start];
        Mix(from.data(), to.data(), mixed, count, FULL_WEIGHT / 3, writing);
        MixByOrder(from.data(), to.data(), ordered, count, order.data(), LAST_ORDER / 2, 11, writing);
        CopyPixels(to.data(), copied, count, writing);
        FinishStreamedWrites();
        return out;
    };
    // Nine starts of 4-byte pixels cover every pixel offset within 32 bytes.
    for (std::size_t start = 0; start < 9; ++start)
        for (const std::size_t count : {0, 1, 5, 16, 33, 257, 280}) {
            SCOPED_TRACE(testing::Message() << "start " << start << ", count " << count);
            EXPECT_EQ(draw(Writing::Streamed, start, count), draw(Writing::Cached, start, count));
        }
}

TEST(Transitions, NoTwoPatternsHaveTheSamePicture)
{
    std::set<std::vector<Pixel>> pictures;
    for (int pattern = 0; pattern < 160; ++pattern) {
        const Picture picture = MakePatternPicture(pattern);
        // Pictures exist for 0 to 97 and for 128 and 129; the other numbers must give an empty
        // one.
        ASSERT_EQ(picture.Empty(), pattern > 97 && pattern != 128 && pattern != 129) << pattern;
        // insert reports false when the same pixels are already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(picture.Empty() || pictures.insert(picture.pixels).second) << pattern;
    }
}

TEST(Movements, ARollEntersFromBelowAndLeavesItsBackground)
{
    // The strip travels 70 + 30 = 100 rows in 10 steps, 10 rows a step. At step 1 its top is at
    // row 60 and ten rows show; at step 9 its top is at -20, so row 9 is the last red one.
    const Movement roll =
        MakeScroll({.strip = Share({10, 30, RED}), .offset = 20, .background = Plain(BLUE), .frames = 10}, FORMAT);
    EXPECT_EQ(roll.frames, 10);
    EXPECT_EQ(Count(FrameOf(roll, 1), RED), 10 * 10);
    EXPECT_EQ(FrameOf(roll, 1).At(20, 60), RED);
    EXPECT_EQ(FrameOf(roll, 9).At(20, 9), RED);
    EXPECT_EQ(FrameOf(roll, 9).At(20, 10), BLUE);
    EXPECT_EQ(*roll.end, *Plain(BLUE));

    // Here the way is 90 + 10 = 100 columns, so at step 5 the left edge is at 90 - 50 = 40, and
    // the offset gives the row.
    const Movement crawl = MakeScroll(
        {.direction = ScrollDirection::Left, .strip = Share({10, 5, RED}), .offset = 60, .frames = 10}, FORMAT);
    EXPECT_EQ(FrameOf(crawl, 5).At(40, 60), RED);
    EXPECT_EQ(Count(FrameOf(crawl, 5), RED), 10 * 5);
}

TEST(Movements, ARevealShowsItsPiecesInTheirOrder)
{
    const Movement reveal =
        MakeReveal({.page = Plain(RED), .pieces = {{0, 0, 5, 5}, {10, 0, 5, 5}, {20, 0, 5, 5}}, .frames = 30}, FORMAT);
    // Half-way through, the first piece is there and the third has not begun. The end is the whole
    // page, not just the three squares.
    EXPECT_EQ(FrameOf(reveal, 15).At(0, 0), RED);
    EXPECT_EQ(FrameOf(reveal, 15).At(20, 0), PIXEL_CLEAR);
    EXPECT_EQ(*reveal.end, *Plain(RED));
}

TEST(Player, NoFrameComesEarlyAndTheLastIsTheEnd)
{
    using Clock = std::chrono::steady_clock;
    constexpr int FRAMES = 6;
    std::vector<std::pair<int, Clock::duration>> shown;
    std::promise<void> ended;
    // The end picture carries the number of the last step as its colour, so it can be checked like
    // the drawn frames. The callback recognises it by its pointer, not its pixels.
    const Frame end = Plain(FRAMES);
    // Taken before Play, so a measured time can only be too long, never too short.
    const Clock::time_point start = Clock::now();
    Player player{FORMAT, [&](int, const Frame& frame) {
                      shown.emplace_back(frame->At(0, 0), Clock::now() - start);
                      if (frame == end)
                          ended.set_value();
                  }};
    player.Play(0, {FRAMES, end, [](int step, const Picture&, Picture& out) { out.At(0, 0) = step; }});
    // The end is the last frame told, and its promise is set after it is recorded, so the list may
    // be read from here on without a lock.
    ASSERT_EQ(ended.get_future().wait_for(std::chrono::minutes{1}), std::future_status::ready);

    int before = 0;
    for (const auto& [step, time] : shown) {
        // exchange stores this step and returns the one before. Steps must rise but may skip,
        // since a late player can leave frames out.
        EXPECT_GT(step, std::exchange(before, step));
        // Step 1 may come at once, and step 6 no sooner than 200 ms.
        EXPECT_GE(time, (step - 1) * std::chrono::milliseconds{40});
    }
    // Holds right after the end is told, so the player must count the movement as over before it
    // tells the output.
    EXPECT_FALSE(player.IsPlaying(0));
}

// The interface asks what plays while the board's thread tells the output of a frame; neither may wait for the other.
TEST(Player, TheOutputIsToldWithoutHoldingUpTheInterface)
{
    const Frame end = Plain(RED);
    std::promise<void> telling;
    std::promise<void> asked;
    const std::shared_future<void> answered = asked.get_future().share();
    bool first = true;
    Player player{FORMAT, [&](int, const Frame&) {
                      // Only the first call blocks. Finish brings further calls, and setting the
                      // promise a second time would throw.
                      if (!std::exchange(first, false))
                          return;
                      telling.set_value();
                      answered.wait();
                  }};
    player.Play(0, {NEVER_ENDING, end, [](int, const Picture&, Picture&) {}});
    telling.get_future().wait();
    // If the player held a lock during the callback that this call needs too, the test would hang
    // here.
    EXPECT_TRUE(player.IsPlaying(0)); // while the output is still busy with the first frame
    EXPECT_NE(player.Showing(0), end);
    asked.set_value();
    player.Finish(0);
    EXPECT_EQ(player.Showing(0), end);
}

// The player draws into its pictures again, but never into one that somebody still holds.
TEST(Player, AFrameThatIsStillHeldIsNeverDrawnIntoAgain)
{
    constexpr int FRAMES = 12;
    constexpr int MOVEMENTS = 3;
    // The colour is noted when the frame arrives, so that a later drawing into the same picture
    // shows up as a difference.
    struct Told {
        Frame frame;
        Pixel drawn;
    };
    std::vector<Told> held;
    std::array<std::promise<void>, MOVEMENTS> ended;
    int ends = 0;
    const Frame end = Plain(RED);
    Player player{FORMAT, [&](int, const Frame& frame) {
                      if (frame == end)
                          ended.at(ends++).set_value();
                      else if (frame->At(0, 0) % 2 == 0) // the odd ones go back at once
                          held.push_back({frame, frame->At(0, 0)});
                  }};
    const auto draw = [](int step, const Picture&, Picture& out) { std::ranges::fill(out.pixels, Pixel(step)); };
    // Each movement plays to its end before the next starts, so that every step of each is drawn.
    for (std::promise<void>& movementEnded : ended) {
        player.Play(0, {FRAMES, end, draw});
        ASSERT_EQ(movementEnded.get_future().wait_for(std::chrono::minutes{1}), std::future_status::ready);
    }

    ASSERT_FALSE(held.empty());
    // Each frame was filled with one colour, so every pixel must still have it; looking at one
    // pixel could miss a partial redraw.
    for (const Told& told : held)
        EXPECT_EQ(Count(*told.frame, told.drawn), std::ssize(told.frame->pixels));
}

class Board : public testing::Test {
protected:
    void SetUp() override
    {
        // The setting and the video format must be in place before the board is opened, as the
        // tests below count on two channels in FORMAT.
        WritePrivateProfileStringA("Board", "Channels", "2", m_settings.c_str());
        SetVideoFormat(FORMAT);
        ASSERT_EQ(ZRP(ZRP_OPEN, 0, 0), BOARD_TYPE_FIRST);
    }

    void TearDown() override
    {
        Shutdown();
        DeleteFileA(m_settings.c_str());
    }

    // A full path is needed: the system's ini functions look for a bare file name in the Windows
    // folder.
    const std::string m_settings = JoinPath(ProgramFolder(), "tessal.ini");
};

TEST_F(Board, StopCompletesAndOnlyClearBlanks)
{
    // Channels are given as bits here, 3 for both and 2 for the second alone, while ReadChannel
    // counts from 0.
    PlayStill(3, Plain(RED));
    PlayStill(2, Plain(BLUE), {Effect::Dissolve, 0, 1, NEVER_ENDING});
    EXPECT_TRUE(IsPlaying(2));
    StopBoard();
    EXPECT_FALSE(IsPlaying(3));
    ZRP(ZRP_CLOSE, 0, 0);
    ZRP(ZRP_OPEN, 0, 0);
    EXPECT_EQ(ReadChannel(0), *Plain(RED));
    // The dissolve had hardly begun, so a full BLUE shows that stopping jumps to the end. Closing
    // and opening the board in between does not blank it.
    EXPECT_EQ(ReadChannel(1), *Plain(BLUE));

    ZRP(ZRP_CONTROL, ZRP_CLEAR, 2);
    EXPECT_EQ(ReadChannel(0), *Plain(RED));
    EXPECT_EQ(ReadChannel(1), *Plain(PIXEL_CLEAR));
}

TEST_F(Board, HasAWindowForEachChannelThatNeverTakesTheFocus)
{
    int channels = 0;
    ZRP(ZRP_CONTROL, ZRP_CHANNEL_COUNT, reinterpret_cast<std::intptr_t>(&channels));
    EXPECT_EQ(channels, 2);
    for (const char* title : {"Program 1", "Program 2", "Preview"})
        EXPECT_TRUE(GetWindowLongA(FindWindowA("TessalyOutput", title), GWL_EXSTYLE) & WS_EX_NOACTIVATE) << title;
    EXPECT_FALSE(FindWindowA("TessalyOutput", "Program 3"));
}

TEST_F(Board, AWindowKeepsTheRasterShapeAndFillsItsMonitorWhenMaximisedAgainAfterARestart)
{
    // Looked up on every call, because Shutdown and the next opening leave a different window
    // under this title.
    const auto window = [] { return FindWindowA("TessalyOutput", "Program 1"); };
    RECT border{};
    // The frame's thickness is taken off before comparing, since the raster's shape applies to the
    // inside of the window.
    AdjustWindowRectEx(&border, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_NOACTIVATE | WS_EX_APPWINDOW);
    RECT dragged{100, 100, 500, 200};
    // WM_SIZING lets the window correct the proposed rectangle in place, so the 400 by 100 one
    // comes back with a new height.
    SendMessageA(window(), WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&dragged));
    const int width = dragged.right - dragged.left - (border.right - border.left);
    const int height = dragged.bottom - dragged.top - (border.bottom - border.top);
    EXPECT_NEAR(height, 1.0 * width * FORMAT.height / FORMAT.width, 1);

    const auto fillsItsMonitor = [&] {
        MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
        GetMonitorInfoA(MonitorFromWindow(window(), MONITOR_DEFAULTTONEAREST), &monitor);
        RECT area{};
        GetWindowRect(window(), &area);
        // Compared with the whole monitor, not the work area, so the taskbar must be covered as
        // well, and the title bar must be gone.
        return EqualRect(&area, &monitor.rcMonitor) && !(GetWindowLongA(window(), GWL_STYLE) & WS_CAPTION);
    };
    // The window may need a moment to change, so the condition is polled, for a minute at most.
    const auto soon = [](const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes{1};
        while (!condition() && std::chrono::steady_clock::now() < end)
            Sleep(1);
        return condition();
    };
    ShowWindow(window(), SW_MAXIMIZE);
    EXPECT_TRUE(soon(fillsItsMonitor));
    Shutdown();
    ASSERT_EQ(ZRP(ZRP_OPEN, 0, 0), BOARD_TYPE_FIRST);
    // Nothing maximises the window this time; the board has to remember the state across the
    // shutdown.
    EXPECT_TRUE(soon(fillsItsMonitor));
}

} // namespace

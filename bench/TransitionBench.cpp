// One frame of each kind of transition at 1920 x 1080, against copying the frame.
#include "bench/Report.h"
#include "platform/board/transitions/TransitionRenderer.h"

#include <cstring>

int main(int count, char** arguments)
{
    constexpr int WIDTH = 1920;
    constexpr int HEIGHT = 1080;
    constexpr int RUNS = 15;
    constexpr int PATTERNS = 64;
    const Picture from{WIDTH, HEIGHT, PIXEL_WHITE};
    const Picture to{WIDTH, HEIGHT, PIXEL_BLACK};
    Picture out{WIDTH, HEIGHT};

    using enum board::Effect;
    const auto measure = [&] {
        for (const auto& [effect, name] :
             {std::pair{Wipe, "wipe"}, {Tile, "tile"}, {Louvre, "louvre"}, {Dissolve, "dissolve"}, {Push, "push"}}) {
            double worst = 0;
            // Starting from 0 over 1 lets the first pattern with a measurable time take the lead,
            // without a division by zero.
            double worstCopy = 1;
            for (int pattern = 0; pattern < (effect == Dissolve ? 1 : PATTERNS); ++pattern) {
                // The third value runs through 1 to 5 again and again: pattern 4 gets 5, pattern 5
                // gets 1.
                const board::TransitionRenderer renderer{{effect, pattern, 1 + pattern % 5}, WIDTH, HEIGHT};
                // In turns, so that both meet the same caches and the same load.
                std::vector<double> frames, copies;
                for (int run = 0; run < RUNS; ++run) {
                    frames.push_back(Milliseconds([&] { renderer.Render(from, to, 0.5, out); }));
                    copies.push_back(Milliseconds([&] {
                        // One call copies the whole picture, which needs its rows to lie in one
                        // block and all three pictures to be of one size. The source changes from
                        // run to run.
                        std::memcpy(out.Row(0), (run % 2 ? from : to).Row(0), out.pixels.size() * sizeof(Pixel));
                    }));
                }
                const double frame = Percentile(frames, 0.5);
                const double copy = Percentile(copies, 0.5);
                // The ratio decides, not the time: 6 ms against a copy of 2 ms outranks 8 ms
                // against 4 ms. Both figures are kept together, so that the report divides the
                // same pair.
                if (frame / copy > worst / worstCopy) {
                    worst = frame;
                    worstCopy = copy;
                }
            }
            Report(std::string{"1080p frame of the slowest "} + name + IN_THE_BENCH, worst, "ms", "memcpy of the frame",
                   worstCopy, 2);
        }
    };
    return RunRows(count, arguments, {{"transitions", measure, TRIES_UNDER_LOAD}});
}

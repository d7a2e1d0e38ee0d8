// How fast a title page is rendered: a page's way into its on-line file beside ffmpeg's way into a Targa file, and how
// the cost grows with the raster.

#include "bench/Report.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/page/Templates.h"
#include "platform/cgeditor/render/PageRenderer.h"
#include "platform/image/PictureFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The median is the sample at index 99 of the 200 sorted times, as 0.5 * 199 is cut down to 99.
constexpr int PAGES = 200;
const cg::View PAL{720, 576};
const cg::View HD{1920, 1080, 16.0F / 9};

// The page comes by value, so setting its text leaves the caller's template as it was. The counter
// outlives the calls and serves both rows, so each render gets a text of its own.
Picture RenderNext(cg::Page page, const cg::View& view)
{
    static int number = 0;
    cg::SetText(page, Widen(Format("The quick brown fox jumps over page %d", ++number)));
    return cg::RenderPage(page, view, {});
}

double MillisecondsToFile()
{
    const ScratchFolder folder;
    int number = 0;
    return MedianMilliseconds(PAGES, [&] {
        // Each run writes a new file, from 1.pxs on. Building the template, rendering and writing
        // all fall into the measured time; making the folder does not.
        if (!WritePictureFile(folder.File(Format("%d.pxs", ++number)), RenderNext(cg::SubtitleTemplate(), PAL)))
            throw std::runtime_error{"can't write a page"};
    });
}

double MillisecondsOfLowerThird(const cg::View& view)
{
    return MedianMilliseconds(PAGES, [&] { RenderNext(cg::Templates().front().page, view); });
}

} // namespace

int main(int count, char** arguments)
{
    constexpr double MOST_TIMES_PER_PIXEL = 2;
    const auto toFile = [] {
        Report(std::string{"Render a one-line PAL page to PXS"} + IN_THE_BENCH, MillisecondsToFile(), "ms",
               "ffmpeg drawtext to TGA", OutsideFloor("TESSALY_FLOOR_FFMPEG_TGA_MS"), 1);
    };
    const auto raster = [] {
        const double pal = MillisecondsOfLowerThird(PAL);
        // 1920 * 1080 over 720 * 576 is 5, so the larger raster may take up to 10 times as long.
        // The leading 1.0 keeps the division from being cut to a whole number.
        const double morePixels = 1.0 * HD.width * HD.height / (PAL.width * PAL.height);
        Report(std::string{"Render a lower third at 1920 x 1080"} + IN_THE_BENCH, MillisecondsOfLowerThird(HD), "ms",
               "the same at 720 x 576", pal, MOST_TIMES_PER_PIXEL * morePixels);
    };
    return RunRows(count, arguments, {{"to file", toFile, TRIES_UNDER_LOAD}, {"raster", raster, TRIES_UNDER_LOAD}});
}

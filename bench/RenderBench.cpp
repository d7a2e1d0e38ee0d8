// How fast a title page is rendered. With an argument, another renderer's milliseconds for a page (see Render.sh), it
// reports a page's way into its on-line file; without one, how the cost grows with the raster.

#include "bench/Report.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/page/Templates.h"
#include "platform/cgeditor/render/PageRenderer.h"
#include "platform/image/PictureFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr int PAGES = 200;
const cg::View PAL{720, 576};
const cg::View HD{1920, 1080, 16.0F / 9};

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
        if (!WritePictureFile(folder.File(Format("%d.pxs", ++number)), RenderNext(cg::SubtitleTemplate(), PAL)))
            std::exit(EXIT_FAILURE);
    });
}

double MillisecondsOfLowerThird(const cg::View& view)
{
    return MedianMilliseconds(PAGES, [&] { RenderNext(cg::Templates().front().page, view); });
}

} // namespace

int main(int count, char** arguments)
{
    if (count > 1) {
        const double reference = std::atof(arguments[1]);
        Report("Render a one-line PAL page to PXS", MillisecondsToFile(), "ms", "ffmpeg drawtext to TGA", reference,
               reference);
        return 0;
    }
    const double pal = MillisecondsOfLowerThird(PAL);
    const double morePixels = 1.0 * HD.width * HD.height / (PAL.width * PAL.height);
    Report("Render a lower third at 1920 x 1080", MillisecondsOfLowerThird(HD), "ms", "the same at 720 x 576", pal,
           2 * morePixels * pal);
}

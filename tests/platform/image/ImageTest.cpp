/*
 * Takes pictures through encoding, decoding, scaling and loading, and compares the results with
 * computed ones. Ramp supplies most of the test pictures and MeanError measures the loss where an
 * exact match can't be expected. The later tests feed in missing, oversized, cut and damaged
 * input, which must give an error or an empty or consistent picture.
 */
#include "platform/image/Bitmaps.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureFile.h"
#include "platform/image/PictureLoader.h"
#include "platform/image/PictureOps.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr Pixel RED = 0xFFFF0000;

// The colours depend on the relative place alone, so a ramp scaled down is close to a ramp made
// small: at width 101 x = 50 gives red 126, at width 51 x = 25 gives 125.
Picture Ramp(int width, int height)
{
    Picture picture{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.At(x, y) = MakePixel(x * 255 / width, y * 255 / height, (x + y) * 255 / (width + height));
    }
    return picture;
}

// A sound run-length Targa of a few megabytes whose pixels would fill a quarter of a gigabyte.
Bytes HugeTarga()
{
    constexpr std::uint16_t WIDTH = 65535;
    constexpr std::uint16_t HEIGHT = 1025;
    constexpr std::uint8_t RUN_LENGTH_COLOUR = 10;
    constexpr std::size_t SIZE_AT = 12;
    constexpr std::uint8_t DEPTH = 32;
    constexpr std::uint8_t FROM_THE_TOP_WITH_ALPHA = 0x28;
    constexpr std::size_t LONGEST_RUN = 128;
    constexpr std::uint8_t RUN_PACKET = 0x80;
    ByteWriter file;
    file.Fill(2);
    file.UInt8(RUN_LENGTH_COLOUR);
    file.PadTo(SIZE_AT);
    file.UInt16(WIDTH);
    file.UInt16(HEIGHT);
    file.UInt8(DEPTH);
    file.UInt8(FROM_THE_TOP_WITH_ALPHA);
    // A packet of five bytes stands for 128 pixels, so about 2.6 MB describe 65535 * 1025 pixels,
    // or 269 MB at four bytes each. The minimum lets the unsigned count end at zero instead of
    // wrapping.
    for (std::size_t left = std::size_t{WIDTH} * HEIGHT; left > 0; left -= std::min(left, LONGEST_RUN)) {
        // The top bit marks a run and the other seven hold its length less one, so 128 is stored
        // as 127.
        file.UInt8(RUN_PACKET | (LONGEST_RUN - 1));
        file.UInt32(RED);
    }
    return file.Take();
}

// The mean difference per colour part, without alpha. The first picture must not be empty, and the
// second needs at least as many pixels, or at throws. The parts become int before they are
// subtracted, since an unsigned difference would wrap.
double MeanError(const Picture& a, const Picture& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (const auto part : {RedOf, GreenOf, BlueOf})
            sum += std::abs(static_cast<int>(part(a.pixels[i])) - static_cast<int>(part(b.pixels.at(i))));
    }
    return sum / 3 / static_cast<double>(a.pixels.size());
}

TEST(Pictures, EverySourceGivesTheSizeAndDepthAskedFor)
{
    const ScratchFolder folder;
    const Picture picture = Ramp(101, 75);
    ASSERT_TRUE(WritePictureFile(folder.File("ramp.pxs"), picture));
    const Bytes dib = EncodeDib(picture, 24);
    const Bytes bmp = EncodePicture(picture, PictureFormat::Bmp);
    const UniqueBitmap bitmap = BitmapFromPicture(picture);
    const PictureSourceRecord sources[] = {{.picture = &picture},    {.dib = dib},   {.dib = bmp},
                                           {.bitmap = bitmap.get()}, {.bytes = bmp}, {.name = folder.File("ramp.pxs")}};

    for (const PictureSourceRecord& source : sources) {
        for (const int depth : {8, 24, 32}) {
            SCOPED_TRACE(Format("source %d, depth %d", static_cast<int>(&source - sources), depth));
            const Bytes result = LoadAsDib(source, depth, 51, 38);
            const std::optional<DibLayout> layout = MeasureDib(result);
            ASSERT_TRUE(layout);
            EXPECT_EQ(std::tuple(layout->width, layout->height, layout->depth), std::tuple(51, 38, depth));
            // Eight bits leave at most 256 colours, so more loss is allowed there.
            EXPECT_LT(MeanError(DecodeDib(result), Ramp(51, 38)), depth == 8 ? 5 : 2);
        }
        // Without scaling or a lower depth nothing may be lost, whichever source is used.
        EXPECT_EQ(PictureFromBitmap(LoadAsBitmap(source).get()), picture);
    }
}

TEST(Pictures, FailuresAreToldApartAndWriteNothing)
{
    const Picture picture = Ramp(8, 8);
    const Bytes targa = EncodePicture(picture, PictureFormat::Tga);
    Bytes result;
    EXPECT_EQ(LoadPicture({.name = "C:\\no such file.pxs"}, {.dib = &result}), PICTURE_NO_SOURCE);
    EXPECT_EQ(LoadPicture({.bytes = AsBytes("This is a text, and no picture at all.")}, {.dib = &result}),
              PICTURE_DAMAGED);
    // The Targa itself is sound, but it was handed over as a DIB.
    EXPECT_EQ(LoadPicture({.dib = targa}, {.dib = &result}), PICTURE_WRONG_FORM);
    EXPECT_EQ(LoadPicture({.bytes = HugeTarga()}, {.dib = &result}), PICTURE_DAMAGED);
    // The source is fine here and the target is at fault: 60000 * 60000 pixels are 3.6 billion.
    EXPECT_EQ(LoadPicture({.picture = &picture}, {.width = 60000, .height = 60000, .dib = &result}),
              PICTURE_BAD_TARGET);
    // The same buffer went through all the failed calls.
    EXPECT_TRUE(result.empty());
    EXPECT_FALSE(WritePictureFile("C:\\no such folder\\page.pxs", picture));
}

TEST(Pictures, ScalingAveragesAndClearPixelsLendNoColour)
{
    Picture stripes{64, 64};
    for (std::size_t i = 0; i < stripes.pixels.size(); ++i)
        stripes.pixels[i] = i % 2 ? RED : 0x0000FF00;
    const Pixel mixed = ScalePicture(stripes, 8, 8).At(4, 4);
    EXPECT_NEAR(AlphaOf(mixed), 128, 3);
    EXPECT_NEAR(RedOf(mixed), 255, 2);
    EXPECT_EQ(GreenOf(mixed), 0U);

    // The square grows to 20 x 20 and is centred, so it covers the columns 10 to 29 and leaves
    // clear margins.
    const Picture fitted = FitPicture(Picture{10, 10, RED}, 40, 20);
    EXPECT_EQ(fitted.At(9, 10), PIXEL_CLEAR);
    EXPECT_EQ(fitted.At(10, 0), RED);
    EXPECT_EQ(fitted.At(30, 10), PIXEL_CLEAR);
}

TEST(Pictures, FewColoursSurviveEightBitsExactly)
{
    // 16 x 16 is 256 pixels, so there can't be more colours than an 8-bit palette holds.
    const Picture picture = Ramp(16, 16);
    EXPECT_EQ(DecodeDib(EncodeDib(picture, 8)), picture);
}

TEST(Pictures, CutFilesAreRefusedAndDamagedOnesDoNoHarm)
{
    const Picture picture = Ramp(21, 9);
    // A fixed seed makes a failure come back on the next run.
    std::mt19937 random{1};
    for (const Bytes& file : {EncodePicture(picture, PictureFormat::Pxs), EncodePicture(picture, PictureFormat::Tga),
                              EncodePicture(picture, PictureFormat::Bmp), EncodeDib(picture, 8)}) {
        constexpr std::size_t FOOTER = 32;
        // Cuts within the last 32 bytes aren't tried, as they may spare all the pixels. Adding
        // FOOTER to the length, not subtracting it from the size, avoids an unsigned wrap.
        for (std::size_t length = 0; length + FOOTER < file.size(); length += 7)
            ASSERT_TRUE(DecodePicture(ByteView{file}.first(length)).Empty()) << length << " of " << file.size();
        for (int round = 0; round < 500; ++round) {
            constexpr std::size_t HEADER = 60;
            Bytes damaged = file;
            // The new byte may be harmless or even the same as the old one, so the file needn't be
            // refused; the picture only has to agree with its own size.
            damaged[random() % HEADER] = static_cast<std::uint8_t>(random());
            const Picture found = DecodePicture(damaged);
            ASSERT_EQ(found.pixels.size(), static_cast<std::size_t>(found.width) * found.height);
        }
    }
}

} // namespace

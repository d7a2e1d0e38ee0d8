/*
 * Puts plain stills into the program's store through the clipboard and reads a colour back from
 * the middle of an output window.
 */
#include "tests/system/support/Stills.h"

#include "platform/base/Clipboard.h"
#include "platform/image/Dib.h"

void AddPlainStill(Program& program, Pixel colour)
{
    const Bytes dib = EncodeDib(Picture{720, 576, colour}, 24);
    // Read before the command, or a still stored quickly would already be counted and the wait
    // would never end well.
    const std::string before = program.Get("total", "store");
    Await("the clipboard", [&] { return PutOnClipboard(nullptr, CF_DIB, dib); });
    program.Set("storeclipboard", Format("Still %06X", colour & ~PIXEL_BLACK));
    Await("the still to reach the store", [&] { return program.Get("total", "store") != before; });
}

Pixel MiddleColour(const Picture& picture)
{
    if (picture.Empty())
        return PIXEL_CLEAR;
    const Pixel middle = picture.At(picture.width / 2, picture.height / 2);
    // With a CHANNEL_MAX of 255, 127 becomes 0 and 128 becomes 255, which absorbs small shifts in
    // colour.
    const auto round = [](unsigned channel) { return channel > CHANNEL_MAX / 2 ? CHANNEL_MAX : 0; };
    return MakePixel(round(RedOf(middle)), round(GreenOf(middle)), round(BlueOf(middle)));
}

Pixel ColourOnAir(const Program& program, const std::string& output)
{
    return MiddleColour(program.OutputPicture(output));
}

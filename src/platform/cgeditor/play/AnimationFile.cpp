/*
 * Reads animation record files: the length from the record count alone, or the whole clip.
 * ReadAnimation leaves the pictures encoded, and Screen decodes one at a time when it is asked
 * for, so a long clip does not hold every frame as pixels.
 */
#include "platform/cgeditor/play/AnimationFile.h"

#include "platform/base/Paths.h"
#include "platform/image/PictureFile.h"
#include "platform/image/PictureOps.h"
#include "platform/recorddb/RecordDb.h"

#include <algorithm>

namespace cg {
namespace {

constexpr char EXTENSION[] = ".PXA";
constexpr char FRAMES_TABLE[] = "ForwardFrames";

constexpr DbKey KEY_SIZE = 1;
constexpr int RECORDS_PER_FRAME = 2;
constexpr int FRAMING_PAIRS = 2;

DbKey PictureKey(std::size_t frame)
{
    // Frame 0 has its picture at key 2 and its corner at 3, frame 1 at 4 and 5; key 1 holds the
    // screen size.
    return static_cast<DbKey>(RECORDS_PER_FRAME * (frame + 1));
}

int LengthOf(DbHandle table)
{
    // With 12 records this gives 12 / 2 - 2 = 4 frames. An odd record left over is dropped by the
    // division.
    return DbCount(table) / RECORDS_PER_FRAME - FRAMING_PAIRS;
}

std::pair<int, int> ReadPair(DbHandle table, DbKey key)
{
    constexpr int LARGEST = 8192;
    const Bytes record = DbRead(table, key).value_or(Bytes{});
    ByteReader in{record};
    // Keeps damaged numbers within bounds. Negative values pass, since a corner may lie off the
    // screen.
    const int first = std::clamp(in.Int32(), -LARGEST, LARGEST);
    return {first, std::clamp(in.Int32(), -LARGEST, LARGEST)};
}

} // namespace

Picture AnimationClip::Screen(std::size_t frame) const
{
    // The caller must keep the index below the number of frames.
    Picture screen{width, height};
    DrawOver(screen, DecodePicture(frames[frame].picture), frames[frame].x, frames[frame].y);
    return screen;
}

bool IsAnimationPath(const std::string& path)
{
    return HasExtension(path, EXTENSION);
}

std::optional<int> CountedAnimationLength(const std::string& path)
{
    const UniqueDb file{DbOpenToRead(path)};
    const UniqueDb table{DbOpenTable(file.get(), FRAMES_TABLE)};
    return table ? std::optional{LengthOf(table.get())} : std::nullopt;
}

std::optional<int> AnimationLength(const std::string& path)
{
    const std::optional<int> length = CountedAnimationLength(path);
    // An empty optional compares as less than any number, so a missing table also gives nothing
    // here.
    return length > 0 ? length : std::nullopt;
}

std::optional<AnimationClip> ReadAnimation(const std::string& path)
{
    const UniqueDb file{DbOpenToRead(path)};
    const UniqueDb table{DbOpenTable(file.get(), FRAMES_TABLE)};
    const auto [width, height] = ReadPair(table.get(), KEY_SIZE);
    const int length = LengthOf(table.get());
    // Checked before a frame is read, so a table of framing records or an absurd size ends here.
    if (length <= 0 || !IsSanePictureSize(width, height))
        return std::nullopt;

    AnimationClip clip{width, height};
    for (int frame = 0; frame < length; ++frame) {
        const auto [x, y] = ReadPair(table.get(), PictureKey(frame) + 1);
        clip.frames.push_back({x, y, DbRead(table.get(), PictureKey(frame)).value_or(Bytes{})});
    }
    return clip;
}

} // namespace cg

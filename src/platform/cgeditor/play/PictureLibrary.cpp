/*
 * Gets pictures by name from the program's frame window and keeps recent ones in a list, the
 * latest used at the front. Get goes through Lookup, which on a miss has Make load the picture or
 * scale the copy kept at its own size. Failures are kept too, so a missing file is not asked for
 * at each drawing; DropStale clears them out for another try.
 */
#include "platform/cgeditor/play/PictureLibrary.h"

#include "platform/base/Text.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/LiveRecord.h"
#include "platform/image/PictureLoader.h"
#include "platform/image/PictureOps.h"

namespace cg {
namespace {

constexpr std::size_t MOST_PIXELS_KEPT = std::size_t{24} << 20;
constexpr std::size_t MOST_ENTRIES = 64;

// 0 for a name that is no file.
std::uint64_t FileTimeOf(const std::string& name)
{
    // Zeroed first, so a failed call leaves the time at 0.
    WIN32_FILE_ATTRIBUTE_DATA file{};
    GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &file);
    return std::bit_cast<std::uint64_t>(file.ftLastWriteTime);
}

} // namespace

PictureSource PictureLibrary::Source()
{
    // The function holds a pointer to this library, which must outlive it.
    return [this](const std::string& name, int width, int height) { return Get(name, width, height); };
}

SharedPicture PictureLibrary::Get(const std::string& name, int width, int height)
{
    return Lookup(name, width, height).picture;
}

// The reference lasts only until a later call drops the entry, so callers copy what they need at
// once.
const PictureLibrary::Entry& PictureLibrary::Lookup(const std::string& name, int width, int height)
{
    const auto found = std::ranges::find_if(m_entries, [&](const Entry& entry) {
        return entry.width == width && entry.height == height && entry.name == name;
    });
    if (found != m_entries.end()) {
        // Splicing relinks the node without copying it or its picture.
        m_entries.splice(m_entries.begin(), m_entries, found);
        return m_entries.front();
    }

    m_entries.push_front(Make(name, width, height));
    std::size_t pixels = 0;
    std::size_t kept = 0;
    for (const Entry& entry : m_entries) {
        // Tested before adding, so the newest entry stays however large it is. At 1920 by 1080,
        // 2,073,600 pixels each, 13 pictures are kept: 12 are still under the limit of 25,165,824.
        if (pixels > MOST_PIXELS_KEPT || kept == MOST_ENTRIES)
            break;
        pixels += entry.picture ? entry.picture->pixels.size() : 0;
        ++kept;
    }
    m_entries.resize(kept);
    return m_entries.front();
}

PictureLibrary::Entry PictureLibrary::Make(const std::string& name, int width, int height)
{
    if (width > 0) {
        // A copy, so that scaling leaves the kept original alone. It brings along the file and its
        // time, by which DropStale judges the scaled entry as well. The nested call has width 0
        // and so goes no deeper.
        Entry whole = Lookup(name, 0, 0);
        if (whole.picture && (whole.picture->width != width || whole.picture->height != height))
            whole.picture = Share(ScalePicture(*whole.picture, width, height));
        whole.width = width;
        whole.height = height;
        return whole;
    }
    Entry made{.name = name, .file = name};
    if (IsAnimationPath(name)) {
        const auto clip = Animation(name);
        // Of 5 frames this takes index 2; a single frame gives index 0.
        made.picture = clip ? Share(clip->Screen(clip->frames.size() / 2)) : nullptr;
    }
    else if (NamedPicture fetched = Fetch(name); !fetched.picture.Empty()) {
        made.file = std::move(fetched.name);
        made.picture = Share(std::move(fetched.picture));
    }
    // Must follow the choice of file, which may not be the name asked for.
    made.fileTime = FileTimeOf(made.file);
    return made;
}

std::shared_ptr<const AnimationClip> PictureLibrary::Animation(const std::string& name)
{
    // The program cannot load it, but it does find a file that has moved with its job.
    std::optional<AnimationClip> clip = ReadAnimation(name);
    if (!clip)
        clip = ReadAnimation(Fetch(name).name);
    return clip ? std::make_shared<const AnimationClip>(std::move(*clip)) : nullptr;
}

NamedPicture PictureLibrary::Fetch(const std::string& name) const
{
    return Request(name, 0, "");
}

NamedPicture PictureLibrary::Browse(const char* title) const
{
    return Request({}, PICTURE_BROWSE, title);
}

NamedPicture PictureLibrary::Request(const std::string& name, std::uint32_t flags, const char* title) const
{
    NamedPicture result;
    PictureSourceRecord source{.flags = flags, .name = name};
    PictureTargetRecord target{.picture = &result.picture};
    ImageRequestBlock request{&source, &target, title};
    // SendMessage returns only after the window has handled the request, so the records can live
    // on the stack. The picture arrives through the target's pointer and the name is read back
    // from the source.
    SendMessageA(m_frame, WM_COMMAND, CGCMD_IMAGEREQUEST, LiveRecord{request});
    result.name = source.name;
    return result;
}

void PictureLibrary::Clear()
{
    m_entries.clear();
}

void PictureLibrary::DropStale()
{
    m_entries.remove_if([](const Entry& entry) {
        // The file time comes last, so the disk is asked only about entries that pass the other
        // two tests.
        return !entry.picture || !EqualsNoCase(entry.file, entry.name) || entry.fileTime != FileTimeOf(entry.file);
    });
}

} // namespace cg

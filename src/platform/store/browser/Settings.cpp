/*
 * Reads the store's preferences into a plain Settings value and applies them: to captions and
 * dates when an image is shown, and to title, keywords and volume when one is added. Describe
 * needs the image's path filled in beforehand, as it may take the title and a keyword from it.
 */
#include "platform/store/browser/Settings.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/store/StoreIds.h"
#include "platform/toolkit/PageBindings.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace store {
namespace {

std::string UserName()
{
    char name[MAX_PATH]{};
    DWORD size = sizeof name;
    return GetUserName(name, &size) ? name : "";
}

std::string VolumeLabelOf(const std::string& path)
{
    // Both buffers start zeroed, so a failing call yields an empty label. For C:\stills\a.tga the
    // root is usually C:\.
    char root[MAX_PATH]{};
    char label[MAX_PATH]{};
    if (GetVolumePathName(path.c_str(), root, sizeof root))
        GetVolumeInformation(root, label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0);
    return label;
}

} // namespace

Settings Settings::Read()
{
    const PageRecord general = ReadPageRecord(nullptr, IDD_STORE_PREFERENCES);
    const PageRecord search = ReadPageRecord(nullptr, IDD_STORE_SEARCH_PREFERENCES);
    // Designated initialisers must stay in the order in which Settings declares its members.
    return {.caption = general.Number("Thumbnailtext"),
            .dateFormat = general.Number("DateFormat"),
            .ignoreCase = general.Flag("CaseInsensitiveSearches"),
            .fileNameAsKeyword = general.Flag("AutoUseFileName"),
            .noteVolume = general.Flag("AutoUseVolumeLabel"),
            .showHitStamp = search.Flag("SearchShowStamps"),
            .viewHitsAtOnce = search.Flag("SearchAutoView"),
            .defaultTitle = general.Text("DefaultTitle"),
            .defaultKeywords = general.Text("DefaultKey")};
}

// The result refers into the image, so it is valid only as long as the image is.
const std::string& Settings::CaptionOf(const StoreImageRecord& image) const
{
    if (caption == CAPTION_KEYWORDS)
        return image.keywords;
    return caption == CAPTION_FILE_NAME ? image.fileName : image.title;
}

std::string Settings::DateOf(const StoreImageRecord& image) const
{
    constexpr std::array FORMATS{"%d/%m/%Y %H:%M", "%m/%d/%Y %H:%M", "%Y-%m-%d %H:%M"};
    const std::time_t time = image.date;
    std::tm local{};
    char text[32]{};
    // An out-of-range setting is clamped: 7 uses the last format, -1 the first. A time that cannot
    // be converted leaves the text empty.
    if (localtime_s(&local, &time) == 0)
        std::strftime(text, sizeof text, FORMATS[std::clamp<int>(dateFormat, 0, FORMATS.size() - 1)], &local);
    return text;
}

void Settings::Describe(StoreImageRecord& image) const
{
    constexpr std::size_t MAX_TITLE = 259;
    if (image.title.empty())
        image.title = defaultTitle.empty() ? StemOf(image.path) : defaultTitle;
    image.title.resize(std::min(image.title.size(), MAX_TITLE));
    image.keywords = Trim(image.keywords + ' ' + defaultKeywords);
    if (fileNameAsKeyword)
        image.keywords = Trim(image.keywords + ' ' + StemOf(image.path));
    // A pasted picture has a made-up path, so there is no volume to ask.
    if (noteVolume && FileExists(image.path))
        image.volume = VolumeLabelOf(image.path);
    image.user = UserName();
}

} // namespace store

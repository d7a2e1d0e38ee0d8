/*
 * Names the on-line file of each event, judges whether it still matches the event, and removes
 * files no longer wanted. A path request first makes sure that the event has an id and a usable
 * render name, so it can change the event. StampOnlineFile notes a finished file's time in
 * m_timeRendered, and IsOnlineFileStale later compares that with the disk. Ids of deleted events
 * wait in g_deletedEventIds until their files are deleted or the ids are forgotten.
 */
#include "job/files/OnlineFiles.h"

#include "job/Sites.h"
#include "job/files/JobPaths.h"
#include "job/list/JobEvents.h"
#include "job/list/JobGroups.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGCommands.h"

#include <optional>

namespace {

// Indexed by g_nOnLineOutputFormat, so the order must follow that setting's values.
constexpr std::array FORMAT_EXTENSIONS{"PXS", "BMP", "TGA", "QY", "PCT", ""};
constexpr std::array DELETED_EXTENSIONS{"BMP", "PXS", "PXR", "PXC", "TGA", "TXT"};

std::vector<int> g_deletedEventIds;

struct FileState {
    std::time_t modified;
    bool empty;
};

// Returns nothing for a missing file, and for a folder that bears the name.
std::optional<FileState> StateOnDisk(const std::string& path)
{
    constexpr std::int64_t ticksPerSecond = 10'000'000;
    constexpr std::int64_t secondsFrom1601To1970 = 11'644'473'600;
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file) ||
        (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // Windows counts units of 100 nanoseconds from 1601: 116,444,736,010,000,000 ticks are
    // 11,644,473,601 seconds, which becomes 1 second after 1970. Fractions are dropped, so stored
    // and fresh times compare as whole seconds.
    const ULARGE_INTEGER ticks{{file.ftLastWriteTime.dwLowDateTime, file.ftLastWriteTime.dwHighDateTime}};
    return FileState{static_cast<std::time_t>(ticks.QuadPart / ticksPerSecond) - secondsFrom1601To1970,
                     file.nFileSizeLow == 0 && file.nFileSizeHigh == 0};
}

// A file that the listing lacks is missing; any other is asked for afresh, so its time and size are current.
std::optional<FileState> StateOf(const std::string& path)
{
    return ListingLacks(path) ? std::nullopt : StateOnDisk(path);
}

// Leaves an event alone when it has both an id and a usable name. With a positive id but an
// unusable name, the same id is set again; the remaining cases get a new id.
void EnsureRenderName(CRollEvent& event, CNameField& name)
{
    const bool usable = IsUsableRenderName(name.GetRenderName());
    if (usable && name.m_nId != 0)
        return;
    if (name.m_nId > 0) {
        name.SetId(name.m_nId);
        return;
    }
    // Without an id, an unusable name such as 12-A offers its leading 12 as the id, provided no
    // other event has it. A usable name offers nothing, and the event gets a unique id.
    const int named = name.m_nId == 0 && !usable ? LeadingInt(name.GetRenderName()) : 0;
    if (named > 0 && !IsEventIdInUse(named, &event))
        name.SetId(named);
    else
        AssignUniqueEventId(&event);
    // The id was just chosen, so the event must be saved for it to last.
    name.SetModified();
    event.m_bChanged = true;
}

// The generator has the CG editor lay each page out afresh, or fill it with the next subtitle, before it is judged.
void UpdateLayout(CRollEvent* event)
{
    // The callback event is restored when this function returns; unless subtitles are imported, it
    // is set to the value it already has.
    const ScopedValue callback{g_pCallbackEvent, g_bGeneratorImportsSubtitles ? event : g_pCallbackEvent};
    event->SendCommand(CGCMD_REFRESH, CGREFRESH_RELAYOUT);
    event->SendCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
}

} // namespace

OnlineFolderListing::OnlineFolderListing() : m_listing{BuildOnlineFolderPath()} {}

bool OnlineFileExists(const std::string& path)
{
    // An empty file counts as existing here, though IsOnlineFileStale calls it stale.
    return StateOf(path).has_value();
}

const char* OnlineFormatExtension()
{
    // A setting outside the table falls back on the PXS format.
    const bool known = g_nOnLineOutputFormat >= 0 && g_nOnLineOutputFormat < std::ssize(FORMAT_EXTENSIONS);
    return FORMAT_EXTENSIONS[known ? g_nOnLineOutputFormat : ONLINE_FORMAT_PXS];
}

bool IsUsableRenderName(std::string_view name)
{
    return !name.empty() && name.size() < CNameField::MAX_RENDER_NAME && IsAlphanumeric(name) && IsPlainFileName(name);
}

std::string OnlineFileName(const CRollEvent& event, const std::string& renderName)
{
    // Only pages follow the output format; a DVE event has its own extension and all other kinds
    // share SWI.
    const char* extension = event.IsPage() ? OnlineFormatExtension() : event.m_nKind == EVENT_DVE ? "DVE" : "SWI";
    return JoinPath(BuildOnlineFolderPath(), renderName + "." + extension);
}

std::string GetOnlineFilePath(CRollEvent* event)
{
    CNameField* name = event ? event->NameField() : nullptr;
    if (!name)
        return {};
    EnsureRenderName(*event, *name);
    return OnlineFileName(*event, name->GetRenderName());
}

bool IsOnlineFileStale(CRollEvent* event, std::string* path, bool* exists)
{
    // Done before the file is examined, because updating the layout can alter the event that the
    // file is judged against.
    if (event && g_bOnlineGenerating && g_bGeneratorUpdatesLayouts)
        UpdateLayout(event);
    const std::string file = GetOnlineFilePath(event);
    const std::optional<FileState> state = StateOf(file);
    if (path)
        *path = file;
    if (exists)
        *exists = state.has_value();
    // Any difference in time counts, not just a newer file: with 1000 noted, both 999 and 1001 are
    // stale. Without an event the answer is always true.
    return !event || !state || state->empty || state->modified != event->m_timeRendered;
}

bool StampOnlineFile(const std::string& path, CRollEvent* event)
{
    const std::string file = WithExtension(path, std::string{"."} + OnlineFormatExtension());
    // Asks the disk directly, because the listing may not know a file that was just written.
    const std::optional<FileState> state = StateOnDisk(file);
    if (state)
        AddToListing(file);
    if (!event || !state)
        return false;
    if (state->empty) {
        event->InvalidateRender();
        ShowJobMessage("Error Creating On-Line File (Empty File)");
        return false;
    }
    event->m_timeRendered = state->modified;
    event->m_bChanged = true;
    return true;
}

bool PurgeOnlineFiles(bool withoutAsking)
{
    std::vector<std::string> files;
    // In any other OEM state no files are collected, so nothing is asked and only the folder's
    // removal is tried.
    if (g_nOemState == OEM_NONE) {
        for (CRollEvent* event : AllEvents()) {
            if (std::string path = event->IsHeader() ? "" : GetOnlineFilePath(event); FileExists(path))
                files.push_back(std::move(path));
        }
    }
    // False means that the operator declined; files that could not be deleted do not change the
    // result.
    if (!files.empty() && !withoutAsking &&
        ShowJobMessage("Remove On-line files.", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    for (const std::string& file : files)
        DeleteFileA(file.c_str());
    RemoveOnlineDirIfEmpty();
    return true;
}

void RemoveOnlineDirIfEmpty()
{
    // Windows itself refuses a folder that holds anything.
    RemoveDirectoryA(BuildOnlineFolderPath().c_str());
}

void AddDeletedEventId(int id)
{
    g_deletedEventIds.push_back(id);
}

void ForgetDeletedEventIds()
{
    g_deletedEventIds.clear();
}

void DeleteOnlineFiles()
{
    if (g_deletedEventIds.empty())
        return;
    const std::unordered_set<int> inUse = EventIdsInUse();
    const std::string folder = BuildOnlineFolderPath();
    // The list is emptied before the deletions start, and an id that an event uses again keeps its
    // files.
    for (const int id : std::exchange(g_deletedEventIds, {})) {
        if (inUse.contains(id))
            continue;
        // Tries each extension for the id, 12.BMP, 12.PXS and so on, without checking first; a
        // missing file merely makes the call fail.
        for (const char* extension : DELETED_EXTENSIONS)
            DeleteFileA(JoinPath(folder, Format("%d.%s", id, extension)).c_str());
    }
}

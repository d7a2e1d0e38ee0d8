/*
 * Keeps the recent jobs in the profile under numbered keys, newest first, and shows them in the
 * menus. Entries are stored with their menu prefix, which is cut off again on reading. No copy is
 * held in memory: menus and command lookups both read the profile anew, and a command's offset
 * from the first id is the position in that list. In host mode the list is neither extended nor
 * shown.
 */
#include "shared/RecentJobs.h"

#include "app/TessalyApp.h"
#include "app/frame/MainFrame.h"
#include "job/files/JobPaths.h"
#include "platform/base/Text.h"
#include "shared/Commands.h"
#include "shared/Configuration.h"

#include <vector>

namespace {

constexpr char RECENT_SECTION[] = "Job List";
constexpr std::size_t RECENT_JOB_COUNT = ID_RECENT_JOB_LAST - ID_RECENT_JOB_FIRST + 1;
// Holds for positions of one digit only: "&10 " would be four characters long.
constexpr std::size_t PREFIX_LENGTH = 3; // "&1 "

std::string KeyOf(std::size_t index)
{
    return Format("program%zu", index + 1);
}

std::string Prefixed(std::size_t index, const std::string& path)
{
    return Format("&%zu %s", index + 1, path.c_str());
}

std::vector<std::string> ReadRecentJobs()
{
    std::vector<std::string> paths;
    while (paths.size() < RECENT_JOB_COUNT) {
        const std::string entry = ProfileGetString(RECENT_SECTION, KeyOf(paths.size()), "");
        // A missing key reads as empty and ends the list, so entries behind a gap are not seen.
        if (entry.size() <= PREFIX_LENGTH)
            break;
        paths.push_back(entry.substr(PREFIX_LENGTH));
    }
    return paths;
}

// A menu takes a single "&" for the mark of its key.
std::string MenuTextOf(const std::string& path)
{
    std::string text;
    for (const char character : path)
        text.append(character == '&' ? 2 : 1, character);
    return text;
}

void ReplaceEntries(HMENU menu, const std::vector<std::string>& paths, bool separated)
{
    // An empty list leaves the menu as it is, placeholder included.
    if (!menu || paths.empty())
        return;
    DeleteMenu(menu, ID_RECENT_FILES_PLACEHOLDER, MF_BYCOMMAND);
    // Old entries go by their ids before new ones are added, or they would pile up with every
    // update. The separator's id must lie below those of the jobs.
    for (UINT id = ID_RECENT_JOB_SEPARATOR; id <= ID_RECENT_JOB_LAST; ++id)
        DeleteMenu(menu, id, MF_BYCOMMAND);
    if (separated)
        AppendMenuA(menu, MF_SEPARATOR, ID_RECENT_JOB_SEPARATOR, nullptr);
    for (std::size_t index = 0; index < paths.size(); ++index)
        AppendMenuA(menu, MF_STRING, ID_RECENT_JOB_FIRST + index, Prefixed(index, MenuTextOf(paths[index])).c_str());
}

} // namespace

void AddRecentJob(const std::string& path)
{
    if (IsHostMode() || path.empty() || IsUntitledJobPath(path))
        return;
    const std::string newest = ToUpper(path);
    std::vector<std::string> paths = ReadRecentJobs();
    // A job already listed moves to the front: opening C with A, B, C stored gives C, A, B. A new
    // path can make the list one too long, and the loop below then leaves out the oldest.
    std::erase_if(paths, [&](const std::string& other) { return EqualsNoCase(other, newest); });
    paths.insert(paths.begin(), newest);
    for (std::size_t index = 0; index < std::min(paths.size(), RECENT_JOB_COUNT); ++index)
        ProfileWriteString(RECENT_SECTION, KeyOf(index), Prefixed(index, paths[index]));
    g_pMainFrame->UpdateRecentJobMenus();
}

std::optional<std::string> GetRecentJobName(unsigned command)
{
    const std::vector<std::string> paths = ReadRecentJobs();
    // A command below the first id wraps round to a huge index, so the one comparison below turns
    // it down too.
    const std::size_t index = command - ID_RECENT_JOB_FIRST;
    if (IsHostMode() || index >= paths.size())
        return std::nullopt;
    return paths[index];
}

void CMainFrame::UpdateRecentJobMenus()
{
    if (IsHostMode())
        return;
    const std::vector<std::string> paths = ReadRecentJobs();
    for (const HMENU bar : g_theApp.WorkspaceMenus()) {
        if (const HMENU file = FindSubMenu("&File", nullptr, bar))
            ReplaceEntries(FindSubMenu("Recent Files...", nullptr, file), paths, false);
        ReplaceEntries(FindJobMenu(bar), paths, true);
    }
}

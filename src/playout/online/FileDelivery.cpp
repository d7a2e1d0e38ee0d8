/*
 * Passes freshly rendered files to the program that plays them, chosen by g_nOemState. One kind
 * gets a comma-separated list in a global string and a posted command; the other gets entries
 * appended to an ini file and a posted message. An empty list, or another state, changes nothing.
 */
#include "playout/online/FileDelivery.h"

#include "editors/cg/EditorGlue.h"
#include "job/JobState.h"
#include "job/files/JobPaths.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Frame.h"
#include "shared/HostLink.h"

namespace {

// The name is bare because Corvane looks for the file in the Windows folder.
constexpr char CLIP_LIST_FILE[] = "qy.ini";
constexpr char CLIP_LIST_SECTION[] = "PRN_CLIP_UPDATE";
constexpr char CLIP_COUNT_KEY[] = "COUNT";
constexpr unsigned long CLIP_UNITS_PER_FRAME = 24;
constexpr unsigned long DEFAULT_CLIP_LENGTH = 7200;
constexpr UINT WM_CORVANE_CLIPS_CHANGED = 0x801;

// A roll of 100 frames ends in ",1,2400,0,0". Without an event the entry counts as a still of the
// default length.
std::string ClipEntry(const RenderedFile& file)
{
    const CRollEvent* event = file.event.Get();
    const int type = event && !event->m_pLayout.empty() ? GetLayoutType(&event->m_pLayout) : TITLE_STILL;
    const unsigned long length = event ? event->Value(FIELD_FRAMES) * CLIP_UNITS_PER_FRAME : DEFAULT_CLIP_LENGTH;
    const std::string path = IsAbsolutePath(file.path) ? file.path : MakeProgramPath(file.path);
    return ToUpper(path) + Format(",%d,%lu,0,0", type == TITLE_ROLL || type == TITLE_CRAWL, length);
}

void AddToClipList(const std::vector<RenderedFile>& files)
{
    // Numbering goes on from the stored count, so entries already listed stay. With COUNT at 5,
    // two files become IMAGE0005 and IMAGE0006 and COUNT ends at 7.
    UINT count = GetPrivateProfileIntA(CLIP_LIST_SECTION, CLIP_COUNT_KEY, 0, CLIP_LIST_FILE);
    for (const RenderedFile& file : files) {
        WritePrivateProfileStringA(CLIP_LIST_SECTION, Format("IMAGE%04u", count++).c_str(), ClipEntry(file).c_str(),
                                   CLIP_LIST_FILE);
    }
    // Written after the entries, so the count doesn't cover one that is still to come.
    WritePrivateProfileStringA(CLIP_LIST_SECTION, CLIP_COUNT_KEY, std::to_string(count).c_str(), CLIP_LIST_FILE);

    const HWND studio = FindWindowA("QY_STUDIO", nullptr);
    if (const HWND reader = studio ? studio : FindWindowA("Corvane", nullptr))
        PostMessageA(reader, WM_CORVANE_CLIPS_CHANGED, 0, 0);
}

void HandListToFrame(const std::vector<RenderedFile>& files)
{
    g_pszOnlineFileList = g_szJobPath;
    for (const RenderedFile& file : files)
        g_pszOnlineFileList += ',' + file.path;
    // Posted, so the list is read only after this returns; it has to stay in the global until
    // then.
    frame::Post(WM_COMMAND, ID_HAND_OVER_FILE_LIST);
}

} // namespace

void DeliverOnlineFiles(const std::vector<RenderedFile>& files)
{
    if (files.empty())
        return;
    if (g_nOemState == OEM_HARVEL)
        HandListToFrame(files);
    else if (g_nOemState == OEM_CORVANE)
        AddToClipList(files);
}

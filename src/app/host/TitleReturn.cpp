// Titles on their way back to the host editor.
#include "app/frame/MainFrame.h"
#include "app/host/HostFormats.h"
#include "app/host/SharedBlock.h"
#include "app/host/TitleExchange.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/Sites.h"
#include "job/files/JobPaths.h"
#include "job/list/JobEvents.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/cgeditor/TitleLink.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/PictureLoader.h"
#include "platform/toolkit/MessageBox.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/HostLink.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char STILL_FILE_NAME[] = "TMP.PXS";

void TellOperator(const std::string& text, UINT style)
{
    ToolkitMessageBox(frame::Window(), text, GetProductTitle(), style);
}

void EnableSaveAndNew(bool enable)
{
    const HMENU fileMenu = GetSubMenu(GetMenu(frame::Window()), 0);
    for (const UINT id : {ID_JOB_SAVE, ID_JOB_NEW})
        EnableMenuItem(fileMenu, id, enable ? MF_ENABLED : MF_GRAYED);
}

/// Only the second Velkin host is waited for; the Brontel host asks again once it has a path.
bool ObtainHostPath()
{
    if (!UsesTitleFiles() || !g_pszHostPath.empty())
        return true;
    SendToHost(HostCode::PathWanted, reinterpret_cast<LPARAM>(frame::Window()));
    return g_nOemState == OEM_VELKIN_FILES && !g_pszHostPath.empty();
}

void CommitOpenEditor()
{
    if (!g_pFirstGroup)
        CreateFirstGroup();
    if (g_nWorkspace == WORKSPACE_ANIMATION)
        SendEffectsCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    else
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
}

std::vector<EventRef> ChooseTitles(TitleScope scope)
{
    const CRollEvent* const current = ItemOrFirstPlayable(GetCurrentEvent());
    std::vector<EventRef> titles;
    for (const CRollEvent* event : AllEvents()) {
        const bool inScope =
            scope == TitleScope::Current ? event == current : scope == TitleScope::All || event->IsModified();
        if (event->IsPage() && inScope)
            titles.emplace_back(event);
    }
    return titles;
}

/// The type of the page in the editor, which is changed when it is none that hosts know.
int SettleTitleType(CRollEvent& event)
{
    if (!IsHostTitleType(GetLayoutType(&event.m_pLayout)))
        SetTitleType(&event, IsHostTitleType(g_nHostTitleType) ? g_nHostTitleType : TITLE_STILL);
    return GetLayoutType(&event.m_pLayout);
}

/// The editor's page as a still file. When there is none, `complaint` says why.
Bytes RenderStill(std::string& complaint)
{
    const std::string path = MakeProgramPath(STILL_FILE_NAME);
    // What is left of the title before must never pass for this one.
    DeleteFile(path.c_str());
    if (!SendCGCommand(CGCMD_RENDERFILE, LiveRecord{path}) || !FileExists(path)) {
        complaint = "Can't opaccess the file " + path;
        return {};
    }
    std::optional<Bytes> file = ReadWholeFile(path);
    if (!file)
        complaint = "Can't open the file " + path;
    return std::move(file).value_or(Bytes{});
}

Bytes PackTitle(CRollEvent& event, std::string& complaint)
{
    const ScopedValue workspace{g_nWorkspace, g_nWorkspace == WORKSPACE_ANIMATION ? WORKSPACE_CG : g_nWorkspace};
    const ScopedValue target{g_pCallbackEvent, &event};
    const ScopedValue rendering{g_bRenderInProgress, true};
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_FULL);

    HostTitle title = ReadTitleData(event.m_pHostTitle).value_or(HostTitle{});
    title.type = SettleTitleType(event);
    const Bytes still = title.type == TITLE_ANIMATION ? Bytes{} : RenderStill(complaint);
    const CMainFrame& frame = *g_pMainFrame;
    const Bytes thumbnail =
        LoadAsDib({.dib = event.m_hImage}, frame.m_nThumbDepth, frame.m_nThumbWidth, frame.m_nThumbHeight);
    title.layout = event.m_pLayout;
    title.block1 = event.m_pEditorBlock8;
    title.block2 = event.m_pEditorBlock9;
    title.picture = thumbnail;
    title.still = still;
    return WriteTitleData(title);
}

std::vector<Bytes> PackTitles(TitleScope scope)
{
    std::vector<Bytes> titles;
    std::string complaint;
    {
        const CWaitCursor wait;
        for (const EventRef& title : ChooseTitles(scope)) {
            if (CRollEvent* const event = title.Get())
                titles.push_back(PackTitle(*event, complaint));
        }
        if (scope != TitleScope::Current)
            SendCGCommand(CGCMD_REFRESH, CGREFRESH_FULL);
    }
    if (!complaint.empty())
        TellOperator(complaint, MB_OK);
    return titles;
}

/// The host reads the block while it handles the notification.
bool SendReplyBlock(const std::vector<Bytes>& titles, TitleScope scope)
{
    const SharedBlock block = SharedBlock::Publish(HostBlockName(), WriteHostReply(titles));
    if (block.Data().empty())
        return false;
    SendToHost(scope == TitleScope::Current ? HostCode::CurrentTitleReady : HostCode::TitlesReady,
               LOWORD(titles.size()));
    return true;
}

/// All titles take the same path, so the host reads each file while it handles the notification.
bool SendTitleFile(const Bytes& title)
{
    const TitleLinkInfo info = ExGetRecordData(title);
    const TitleFileHeader header{info.frames, info.titleType == TITLE_CRAWL ? GetCrawlPos(title) : 0, info.titleType};
    std::string path = TitleFilePath();
    if (!WriteFileSafely(path, WriteTitleFile(header, title)))
        return false;
    COPYDATASTRUCT data{0, static_cast<DWORD>(path.size() + 1), path.data()};
    SendMessage(g_pMainFrame->m_hWndHost, WM_COPYDATA, reinterpret_cast<WPARAM>(frame::Window()),
                reinterpret_cast<LPARAM>(&data));
    SendToHost(HostCode::TitleFileReady);
    return true;
}

bool Deliver(const std::vector<Bytes>& titles, TitleScope scope)
{
    if (titles.empty())
        return true;
    if (!IsWindow(g_pMainFrame->m_hWndHost))
        return false;
    return UsesTitleFiles() ? std::ranges::all_of(titles, SendTitleFile) : SendReplyBlock(titles, scope);
}

enum class Outcome {
    Delivered,
    NoPath,
    NoChanges,
    Failed
};

Outcome HandBack(TitleScope scope)
{
    const ScopedValue returning{g_bReturningTitles, true};
    EnableSaveAndNew(false);
    // The two items stay grey until the host has named a path and asked again.
    if (!ObtainHostPath())
        return Outcome::NoPath;
    const ScopeExit enable{[] { EnableSaveAndNew(true); }};

    CommitOpenEditor();
    if (scope == TitleScope::Changed && GetJobModifiedState() == JOB_UNCHANGED)
        return Outcome::NoChanges;
    if (!Deliver(PackTitles(scope), scope))
        return Outcome::Failed;
    if (scope != TitleScope::Current)
        frame::ClearChangeMarks();
    return Outcome::Delivered;
}

/// What the operator hears of a hand-back, if anything.
const char* NewsOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NoChanges:
        return "No Changes Found!";
    case Outcome::Failed:
        return "The titles could not be handed to the host editor. Your changes are still here.";
    default:
        return nullptr;
    }
}

/// Nothing, when a hand-back is already under way.
std::optional<Outcome> ReturnTitles(TitleScope scope)
{
    if (g_bReturningTitles)
        return std::nullopt;
    const Outcome outcome = HandBack(scope);
    HandleWaitingNotifications();
    return outcome;
}

void TellOperatorOf(Outcome outcome)
{
    if (const char* news = NewsOf(outcome))
        TellOperator(news, MB_ICONEXCLAMATION);
}

} // namespace

bool ReturnTitlesToHost(TitleScope scope)
{
    const std::optional<Outcome> outcome = ReturnTitles(scope);
    if (!outcome)
        return false;
    TellOperatorOf(*outcome);
    return outcome == Outcome::Delivered || outcome == Outcome::NoChanges;
}

void ReturnAllTitlesAsTheHostAsks()
{
    const std::optional<Outcome> outcome = ReturnTitles(TitleScope::All);
    if (!outcome || !NewsOf(*outcome))
        return;
    // The host's call waits until its notification has been handled, and a message box would keep it waiting until
    // the operator answers. There is nothing more for the host to read, so it is answered first.
    ReplyMessage(0);
    TellOperatorOf(*outcome);
}

void ForgetHostPath()
{
    g_pszHostPath.clear();
}

LRESULT CMainFrame::OnCopyData(WPARAM, LPARAM data)
{
    const auto* const copy = reinterpret_cast<const COPYDATASTRUCT*>(data);
    if (!copy || copy->cbData == 0 || !copy->lpData)
        return FALSE;
    const std::string_view text{static_cast<const char*>(copy->lpData), std::min<DWORD>(copy->cbData, MAX_PATH)};
    const std::string_view path = text.substr(0, text.find('\0'));
    // The titles are read from and written to this path, which must not lead to a device.
    if (NamesDevice(path))
        return FALSE;
    g_pszHostPath = path;
    return TRUE;
}

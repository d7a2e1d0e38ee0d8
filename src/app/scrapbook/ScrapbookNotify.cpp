// The frame's side of the scrap book: where an entry may be dropped, what a drop does, and what Add adds.
#include "app/frame/MainFrame.h"

#include "app/Messages.h"
#include "app/TessalyApp.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/CGView.h"
#include "editors/data/EditorDataCallbacks.h"
#include "editors/store/StoreTransfers.h"
#include "editors/store/StoreView.h"
#include "job/JobState.h"
#include "job/Sites.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/effects/Effects.h"
#include "platform/framework/LiveRecord.h"
#include "platform/grabber/Grabber.h"
#include "platform/scrapbook/Scrapbook.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/strip/JobList.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/bars/EditorBar.h"

namespace {

// Where a drop landed. Drop turns this into a workspace, and None keeps the current one.
enum class DropTarget {
    None,
    Editor,
    Store,
    Strip,
    Logo
};

// True for the parent itself and for its descendants; false when either side is missing.
bool IsWithin(HWND window, const CWnd* parent)
{
    return window && parent && (window == *parent || IsChild(*parent, window));
}

DropTarget TargetAt(HWND window)
{
    if (IsWithin(window, g_pCGView))
        return DropTarget::Editor;
    if (IsWithin(window, g_pStoreView))
        return DropTarget::Store;
    if (IsWithin(window, &bars::JobList()))
        return DropTarget::Strip;
    const auto& logo = g_apEditorBar[WORKSPACE_LOGO];
    // The logo editor must be hit itself, as its child windows do not count, unlike those of the
    // other targets.
    return logo && window == logo->m_hWndEditor ? DropTarget::Logo : DropTarget::None;
}

// The composer gets the sender's record itself. HitTest ignores the return value and reads
// record.accepted afterwards, so that answer has to be left in the record.
LRESULT NotifyLogoComposer(ScrapbookNotifyCode code, ScrapbookRecord& record)
{
    const auto& logo = g_apEditorBar[WORKSPACE_LOGO];
    return logo ? LC_Dlg(logo->m_hWnd, g_msgScrapbookNotify, code, LiveRecord{record}) : 0;
}

bool HitTest(ScrapbookRecord& record)
{
    switch (TargetAt(record.window)) {
    case DropTarget::None:
        // Over no target, record.accepted keeps the value that the sender gave it.
        break;
    case DropTarget::Logo:
        NotifyLogoComposer(SBN_HITTEST, record);
        break;
    case DropTarget::Strip: {
        const StripDropInfo drop{record.window, record.point};
        record.accepted = bars::JobList().OnJobStripNotify(SNC_QUERYDROP, LiveRecord{drop});
        break;
    }
    default:
        record.accepted = !IsJobBusy();
    }
    // The return value is wider than record.accepted: outside the CG and logo workspaces it is
    // true even when the drop was not accepted.
    return record.accepted || (g_nWorkspace != WORKSPACE_CG && g_nWorkspace != WORKSPACE_LOGO);
}

LRESULT AddPage(ScrapbookRecord& record)
{
    // Edition C stores the page as a picture and so skips the update; the others store it as an
    // editable page.
    const bool asPicture = g_chEdition == 'C';
    if (g_nWorkspace == WORKSPACE_SEQUENCER)
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    if (!asPicture)
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    // The command does not carry the record. It is reached through g_pScrapbookRecord, which
    // AddCurrentObject has set, so the handover must come before SB_Add.
    SendCGCommand(CGCMD_HANDOVER, TRUE);
    record.kind = asPicture ? SCRAP_PICTURE : SCRAP_PAGE;
    return SB_Add(record);
}

LRESULT AddGrab(ScrapbookRecord& record)
{
    // This workspace's puts are refused while a header is current, though a grab has nothing to do with the job.
    const ScopedValue subject{g_pCallbackEvent, ItemOrFirstPlayable(GetCurrentEvent())};
    FG_Dlg(nullptr, WM_COMMAND, CGCMD_HANDOVER, TRUE);
    record.kind = SCRAP_PICTURE;
    return SB_Add(record);
}

LRESULT AddCurrentObject(ScrapbookRecord& record)
{
    // Points to the sender's record for the length of this call only, so whatever fills it must
    // finish before the call returns.
    const ScopedValue filling{g_pScrapbookRecord, &record};
    switch (g_nWorkspace) {
    case WORKSPACE_CG:
    case WORKSPACE_SEQUENCER:
        return AddPage(record);
    case WORKSPACE_STORE:
        CopyStoreSelectionToScrapBook();
        return 0;
    case WORKSPACE_FRAME_GRAB:
        return AddGrab(record);
    case WORKSPACE_LOGO:
        return NotifyLogoComposer(SBN_ADD, record);
    default:
        return 0;
    }
}

// The drag is over before the store asks or tells anything.
void PasteIntoStore(ScrapbookRecord& record)
{
    // A block has its image in data, the other kinds in image. The move empties that field of the
    // sender's record and replaces a picture still waiting here.
    g_hPendingStoreDib = std::move(record.kind == SCRAP_BLOCK ? record.data : record.image);
    if (!g_hPendingStoreDib.empty())
        frame::Post(WM_COMMAND, ID_PASTE_INTO_STORE);
}

void ReplacePage(CRollEvent& page, Bytes layout)
{
    // Without a layout the page keeps its present content.
    if (layout.empty())
        return;
    // Output and image go before the new layout comes in, and the render is invalidated after it,
    // so that nothing drawn from the old layout is kept. The editor is refreshed last, when the
    // page is complete.
    page.ReleaseOutput();
    page.FreeImage();
    page.m_pLayout = std::move(layout);
    page.InvalidateRender();
    page.MarkChanged();
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_FULL);
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
}

// Where on the page a dropped record's picture goes; nothing when the variant has no meaning for its kind.
std::optional<int> PlacementOf(const ScrapbookRecord& record)
{
    switch (record.variant) {
    case SCRAP_DROP_AS_PICTURE:
        return CGPLACE_PICTURE;
    case SCRAP_DROP_AS_BACKGROUND:
        return CGPLACE_BACKGROUND;
    case SCRAP_DROP_AS_INSET:
        // A page cannot be an inset, while a picture or a block can.
        return record.kind == SCRAP_PAGE ? std::nullopt : std::optional{CGPLACE_INSET};
    default:
        // A block becomes the background for each variant not named above. A picture is placed
        // only by default, so dropping it as a page gives nothing.
        if (record.kind == SCRAP_BLOCK)
            return CGPLACE_BACKGROUND;
        return record.variant == SCRAP_DROP_DEFAULT ? std::optional{CGPLACE_PICTURE} : std::nullopt;
    }
}

// The page knows the picture by the name of a temporary entry, which the next save copies into the job.
void PlacePicture(const ScrapbookRecord& record, int placement)
{
    // A block stays a block wherever it goes, and a page becomes one when used as background.
    // Everything else is stored as a picture.
    const bool asBlock = record.kind == SCRAP_BLOCK || (record.kind == SCRAP_PAGE && placement == CGPLACE_BACKGROUND);
    const int entryType = asBlock ? SCRAP_BLOCK : SCRAP_PICTURE;
    const CGPlaceImage request{placement, SB_GetTmpName(entryType)};
    // When the temporary entry cannot be made, the page is left alone, so it never refers to a
    // name without an entry.
    if (!SB_AddTmp(request.name, entryType, &record))
        return;
    SB_TagAsUsed();
    SendCGCommand(CGCMD_PLACEIMAGE, LiveRecord{request});
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
}

void DropOnCurrentPage(ScrapbookRecord& record)
{
    // The current event may be a header, in which case a playable item stands in for it. A drop is
    // ignored when there is none or it is not a page.
    CRollEvent* const page = ItemOrFirstPlayable(GetCurrentEvent());
    if (!page || !page->IsPage())
        return;
    // Only a page dropped by default or as a page replaces the layout, and this empties
    // record.data. A page with another variant is placed as a picture or background.
    if (record.kind == SCRAP_PAGE && (record.variant == SCRAP_DROP_DEFAULT || record.variant == SCRAP_DROP_AS_PAGE))
        ReplacePage(*page, std::move(record.data));
    else if (const std::optional<int> placement = PlacementOf(record))
        PlacePicture(record, *placement);
    bars::JobList().RefreshTiles();
    RedrawEventList();
}

// The job strip has made the tile under a drop current before it passes the drop on.
void Drop(ScrapbookRecord& record)
{
    if (record.kind != SCRAP_PICTURE && record.kind != SCRAP_PAGE && record.kind != SCRAP_BLOCK)
        return;
    const DropTarget target = TargetAt(record.window);
    // The editor and the strip both lead to the CG workspace, so a drop on the strip leaves the
    // sequencer, whereas a drop outside all targets stays there.
    const WorkspaceMode wanted = target == DropTarget::None    ? g_nWorkspace
                                 : target == DropTarget::Store ? WORKSPACE_STORE
                                 : target == DropTarget::Logo  ? WORKSPACE_LOGO
                                                               : WORKSPACE_CG;
    if (wanted != g_nWorkspace)
        g_theApp.SwitchWorkspace(wanted);

    // The workspace now in force decides, not the wanted one. Only the branch that changes a page
    // asks whether the job is busy.
    if (g_nWorkspace == WORKSPACE_STORE)
        PasteIntoStore(record);
    else if (g_nWorkspace == WORKSPACE_LOGO)
        NotifyLogoComposer(SBN_DROP, record);
    else if ((g_nWorkspace == WORKSPACE_CG || g_nWorkspace == WORKSPACE_SEQUENCER) && !IsJobBusy())
        DropOnCurrentPage(record);
}

} // namespace

// The record stays its sender's, but may be emptied.
LRESULT CMainFrame::OnScrapbookNotify(WPARAM code, LPARAM param)
{
    // A param that names no live record is answered with 0 before anything is touched.
    auto* const record = FindLiveRecord<ScrapbookRecord>(param);
    if (!record)
        return 0;
    switch (code) {
    case SBN_HITTEST:
        return HitTest(*record);
    case SBN_ADD:
        return AddCurrentObject(*record);
    case SBN_DROP:
        Drop(*record);
        return 0;
    default:
        return 0;
    }
}

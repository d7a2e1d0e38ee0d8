#include "editors/cg/CGEditorProc.h"

#include "editors/cg/EditorGlue.h"
#include "job/JobState.h"
#include "job/Sites.h"
#include "job/events/RollEvent.h"
#include "job/files/JobPaths.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGEditor.h"
#include "shared/AppState.h"
#include "shared/Configuration.h"
#include "shared/Frame.h"
#include "shared/HostLink.h"
#include "shared/bars/EditorBar.h"

#include <optional>
#include <utility>

bool g_bRenderInProgress = false;
int g_nHostTitleType = -1;

namespace {

bool g_bFirstCGRefresh = true;
// The event whose page the editor holds; unset while that page belongs to none.
std::optional<EventRef> g_pageOwner;

CRollEvent* EditedEvent()
{
    return ItemOrFirstPlayable(g_pCallbackEvent ? g_pCallbackEvent : GetCurrentEvent());
}

LRESULT CallEditor(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto& bar = g_apEditorBar[WORKSPACE_CG];
    return bar ? CG_Dlg(bar->m_hWnd, message, wParam, lParam) : 0;
}

void NotePageOwner()
{
    g_pageOwner.reset();
    if (const CRollEvent* event = EditedEvent())
        g_pageOwner.emplace(event);
}

LRESULT Refresh(LPARAM code)
{
    NotePageOwner();
    const LRESULT result =
        CallEditor(WM_COMMAND, CGCMD_REFRESH, std::exchange(g_bFirstCGRefresh, false) ? CGREFRESH_FULL : code);
    ShowHostPictureOf(EditedEvent());
    if (g_nHostTitleType >= 0)
        SetTitleType(GetCurrentEvent(), g_nHostTitleType);
    const CRollEvent* current = GetCurrentEvent();
    if (g_apEditorBar[WORKSPACE_ANIMATION] || (current && !current->m_pEditorBlock8.empty()))
        SendEffectsCommand(CGCMD_REFRESH);
    return result;
}

LRESULT Update(LPARAM code)
{
    const LRESULT result = CallEditor(WM_COMMAND, CGCMD_UPDATE, code);
    if (g_apEditorBar[WORKSPACE_ANIMATION])
        SendEffectsCommand(CGCMD_UPDATE);
    return result;
}

// Runs, clients and the sequencer move the current item without telling the editor, whose next put would then
// overwrite another event's page. So pending edits go to the page's owner, and the editor catches up.
void FollowCurrentEvent()
{
    if (g_pCallbackEvent || !g_pageOwner || g_pageOwner->Get() == EditedEvent() || !EditedEvent())
        return;
    if (CRollEvent* owner = g_pageOwner->Get(); owner && owner->m_pGroup) {
        const ScopedValue target{g_pCallbackEvent, owner};
        Update(CGUPDATE_IF_EDITED);
    }
    Refresh(CGREFRESH_PLAIN);
}

LRESULT SetBackground(LPARAM picture)
{
    if (picture == 0) {
        frame::StandardBackground() = true;
        LoadBackgroundPattern(false);
        return TRUE;
    }
    // A picture that the editor refuses, or one that nobody vouches for, leaves the background as it was.
    const LRESULT shown = CallEditor(WM_COMMAND, CGCMD_BACKGROUND, picture);
    if (shown)
        frame::StandardBackground() = false;
    return shown;
}

LRESULT RenderToFile(LPARAM path)
{
    const ScopedValue rendering{g_bRenderInProgress, true};
    if (!IsHostMode())
        CreateOnlineFolder(g_szJobPath);
    return CallEditor(WM_COMMAND, CGCMD_RENDERFILE, path);
}

} // namespace

LRESULT CGEditorProc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COMMAND)
        return CallEditor(message, wParam, lParam);

    switch (wParam) {
    case CGCMD_BACKGROUND:
        return SetBackground(lParam);
    case CGCMD_RENDERFLAGS:
        return g_bRelaunchPending ? 0 : CallEditor(message, wParam, lParam);
    case CGCMD_RENDERFILE:
        FollowCurrentEvent();
        return RenderToFile(lParam);
    case CGCMD_REFRESH:
        return Refresh(lParam);
    case CGCMD_UPDATE: {
        FollowCurrentEvent();
        const LRESULT result = Update(lParam);
        // A page without an owner now has one.
        if (!g_pageOwner && !g_pCallbackEvent)
            NotePageOwner();
        return result;
    }
    case CGCMD_IDLE:
        // Idle time also comes inside a walk over the job, which has its own use for the editor.
        if (!IsJobBusy())
            FollowCurrentEvent();
        return CallEditor(message, wParam, lParam);
    default:
        return CallEditor(message, wParam, lParam);
    }
}

LRESULT SendCGCommand(UINT command, LPARAM lParam)
{
    return CGEditorProc(nullptr, WM_COMMAND, command, lParam);
}

void CommitEditorPage()
{
    const CRollEvent* event = GetCurrentEvent();
    const bool stored = event && !event->m_pLayout.empty() && !event->m_bChanged;
    SendCGCommand(CGCMD_UPDATE, stored ? CGUPDATE_IF_EDITED : CGUPDATE_ALWAYS);
}

int SendToCGTabbedDlg(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CG_TabbedDlg(hWnd, message, wParam, lParam);
}

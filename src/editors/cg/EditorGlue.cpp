#include "editors/cg/EditorGlue.h"

#include "editors/bars/CGToolBar.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/data/EditorDataCallbacks.h"
#include "job/Sites.h"
#include "job/events/RollEvent.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/effects/Effects.h"
#include "platform/framework/LiveRecord.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int MILLISECONDS_PER_SECOND = 1000;

bool g_bEditorDllsReady = false;
bool g_bInSetTitleType = false;

bool UsesDveEntries()
{
    return g_chEdition == 'C';
}

int Scale(int value, int multiplier, int divisor)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} * multiplier / divisor, INT_MIN, INT_MAX));
}

void PatchWord(Bytes& block, size_t offset, int value)
{
    block[offset] = LOBYTE(value);
    block[offset + 1] = HIBYTE(value);
}

// The type that the host asked for goes into the stored page, which the editor then loads again.
void ForceHostTitleType(CRollEvent* event, int type)
{
    if (GetLayoutType(nullptr) == type)
        return;
    if (!event || !frame::IsShown()) {
        SetLayoutType(type);
        return;
    }
    const bool editing = g_nWorkspace == WORKSPACE_CG;
    if (editing)
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    SetLayoutRecordType(&event->m_pLayout, type);
    if (editing) {
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    }
}

class TitleEditor final : public TitleEditorSite {
public:
    TitleEditor() { g_pTitleEditorSite = this; }
    ~TitleEditor() { g_pTitleEditorSite = nullptr; }
    TitleEditor(const TitleEditor&) = delete;
    TitleEditor& operator=(const TitleEditor&) = delete;

    LRESULT SendCommand(UINT command, LPARAM parameter) override
    {
        return g_pMainFrame ? SendCGCommand(command, parameter) : 0;
    }

    void ReleasePrerendered(CRollEvent& event) override
    {
        CGTAKEPARAMS release{CGTP_RELEASE_MEMORY, reinterpret_cast<const void*>(event.m_hPrerendered), &event};
        SendCommand(CGCMD_SETUP, LiveRecord{release});
    }

    int LayoutType(ByteView layout) override
    {
        const Bytes record = CopyBytes(layout);
        return GetLayoutType(&record);
    }

    double SpeedFromDuration(int milliseconds) override { return GetSpeedFromDuration(milliseconds); }
    int DurationFromSpeed(double speed) override { return GetDurationFromSpeed(speed); }
} g_titleEditor;

} // namespace

void InitEditorDlls()
{
    if (std::exchange(g_bEditorDllsReady, true))
        return;
    Init_CG_Dll(frame::Window(), g_hInstance, JobEditorCallbacks());
    (UsesDveEntries() ? Init_DVE_Dll : Init_FX_Dll)(frame::Window(), g_hInstance, JobEditorCallbacks());
}

void CloseEditorDlls()
{
    Close_CG_Dll();
    (UsesDveEntries() ? Close_DVE_Dll : Close_FX_Dll)();
}

void SendLayoutParams()
{
    const SIZE thumb = frame::ThumbSize();
    const CGLayoutParams params{thumb.cx, thumb.cy, g_nLayoutWidth, g_nLayoutHeight};
    SendCGCommand(CGCMD_LAYOUTPARAMS, LiveRecord{params});
}

LRESULT CallEffectsDlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    return (UsesDveEntries() ? DVE_Dlg : FX_Dlg)(bar, message, wParam, lParam);
}

LRESULT SendEffectsCommand(UINT command, LPARAM lParam)
{
    const ScopedValue workspace{g_nWorkspace, WORKSPACE_ANIMATION};
    const auto& bar = g_apEditorBar[WORKSPACE_ANIMATION];
    return CallEffectsDlg(bar ? bar->m_hWnd : nullptr, WM_COMMAND, command, lParam);
}

void SetTitleType(CRollEvent* event, int type)
{
    if (g_bInSetTitleType)
        return;
    const ScopedValue guard{g_bInSetTitleType, true};
    if (g_nHostTitleType < 0)
        CGDLL_setLayoutType(event ? &event->m_pLayout : nullptr, type);
    else
        ForceHostTitleType(event, type);
    const int entry = type == TITLE_ANIMATION_FILE ? TITLE_ANIMATION : type;
    SendMessage(bars::CGTools().TitleTypeList(), CB_SETCURSEL, entry, 0);
}

void SetLayoutRecordType(Bytes* layout, int type)
{
    if (!layout || layout->size() < LAYOUT_TITLE_TYPE_OFFSET + sizeof(std::int16_t))
        return;
    ByteReader in{*layout};
    in.Seek(LAYOUT_CHANGE_COUNT_OFFSET);
    PatchWord(*layout, LAYOUT_CHANGE_COUNT_OFFSET, in.UInt16() + 1);
    PatchWord(*layout, LAYOUT_TITLE_TYPE_OFFSET, type);
}

int GetLayoutType(const Bytes* layout)
{
    return CGDLL_getLayoutType(layout);
}

int SetLayoutType(int type)
{
    return CGDLL_setLayoutType(nullptr, type);
}

double GetSpeedFromDuration(int milliseconds)
{
    return CGDLL_getSpeedFromDuration(milliseconds);
}

int GetDurationFromSpeed(double speed)
{
    return CGDLL_getDurationFromSpeed(speed);
}

double SpeedOfFrames(int frames)
{
    return GetSpeedFromDuration(Scale(frames, MILLISECONDS_PER_SECOND, g_nFrameRate));
}

int FramesOfSpeed(double speed)
{
    return Scale(GetDurationFromSpeed(speed), g_nFrameRate, MILLISECONDS_PER_SECOND);
}

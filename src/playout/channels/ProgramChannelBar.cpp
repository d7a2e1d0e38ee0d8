#include "playout/channels/ProgramChannelBar.h"

#include "editors/bars/EditDialogBar.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "editors/store/StoreBars.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/board/Board.h"
#include "platform/board/Zrp.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/store/Store.h"
#include "platform/store/StripNotify.h"
#include "playout/channels/Monitors.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/strip/JobList.h"
#include "shared/Commands.h"
#include "shared/Configuration.h"
#include "shared/Edition.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

#include <algorithm>

namespace {

constexpr int MARGIN = 8;
constexpr int MONITOR_PITCH = MONITOR_SIZE.cx + 2;
constexpr int NARROW_WIDTH = MONITOR_SIZE.cx + 2 * MARGIN;
constexpr int LONE_HEIGHT = 100;

constexpr char RENDERING_FLAGS_KEY[] = "RenderingFlags";
constexpr struct {
    UINT id;
    int flag;
} RENDERING_BUTTONS[] = {{IDC_RENDER_PROGRAM, 0x2}, {IDC_RENDER_PREVIEW, 0x4}, {IDC_RENDER_EFFECTS, 0x8}};

int ChannelCount()
{
    return std::clamp(g_nBoards, 1, CProgramChannelBar::MAX_CHANNELS);
}

int ReadRenderingFlags()
{
    return ProfileGetInt(PREFERENCES_SECTION, RENDERING_FLAGS_KEY, 0);
}

void Show(HWND control, bool show)
{
    ShowWindow(control, show ? SW_SHOWNA : SW_HIDE);
}

// Keeps the control's top and height.
void PlaceInRow(HWND control, int left, int width)
{
    const RECT now = RectInParent(control);
    MoveWindowTo(control, {left, now.top, left + width, now.bottom});
}

} // namespace

const MessageMap& CProgramChannelBar::GetMessageMap() const
{
    static const MessageMap map{CDockingBar::GetMessageMap(),
                                {on::Message(g_nProgramStripNotify, &CProgramChannelBar::OnProgramStripNotify)}};
    return map;
}

bool CProgramChannelBar::HandleCommand(UINT id)
{
    if (id >= IDC_CHANNEL_FIRST && id <= IDC_CHANNEL_LAST)
        SelectChannel(id);
    else if (id >= IDC_CHANNEL_MONITOR_FIRST && id <= IDC_CHANNEL_MONITOR_LAST)
        OnChannelPanel(id);
    else if (id == IDC_RENDER_PROGRAM || id == IDC_RENDER_PREVIEW || id == IDC_RENDER_EFFECTS)
        ToggleRenderingFlag(id);
    else if (id == IDC_CHANNEL_EXPAND || id == IDC_CHANNEL_COLLAPSE)
        SetExpanded(id == IDC_CHANNEL_EXPAND);
    else if (id == IDC_CHANNEL_CLEAR)
        SelectBoardChannel();
    else
        return false;
    return true;
}

// As high as the attribute bars that it stands beside.
SIZE CProgramChannelBar::CalcFixedLayout(bool)
{
    if (!std::exchange(m_bLaidOut, true))
        LayoutControls();
    const CDialogBar* editBar = &bars::EditDialog();
    const CDialogBar* neighbour = g_chEdition == 'C' ? &bars::StoreInfo() : editBar;
    const int height = editBar->HasWindow() ? neighbour->m_sizeDefault.cy : LONE_HEIGHT;
    return {BarWidth(), std::max<int>(height, RectInParent(Item(IDC_CHANNEL_CLEAR)).bottom + 2)};
}

int CProgramChannelBar::BarWidth() const
{
    return NARROW_WIDTH + (m_bExpanded ? (ChannelCount() - 1) * MONITOR_PITCH : 0);
}

void CProgramChannelBar::LayoutControls()
{
    if (!HasWindow())
        return;
    LayoutTopRow();
    // Collapsing shows the first channel's monitor; selecting a channel again brings its own.
    LayoutMonitors(0);
    LayoutRenderingButtons();
}

// The radios and the expand button share what the Program/Preview toggle leaves of a monitor's width.
void CProgramChannelBar::LayoutTopRow() const
{
    const int count = ChannelCount();
    const int toggleWidth = Width(RectInParent(Item(IDC_CHANNEL_PREVIEW)));
    const int width = (MONITOR_SIZE.cx - toggleWidth) / (count + 1);
    PlaceInRow(Item(IDC_CHANNEL_PREVIEW), MARGIN, toggleWidth);
    for (int channel = 0; channel < MAX_CHANNELS; ++channel) {
        const HWND radio = Item(IDC_CHANNEL_FIRST + channel);
        PlaceInRow(radio, MARGIN + toggleWidth + channel * width, width);
        Show(radio, count > 1 && channel < count);
    }
    CheckRadioButton(m_hWnd, IDC_CHANNEL_FIRST, IDC_CHANNEL_LAST, IDC_CHANNEL_FIRST + m_nChannel);
    for (const int id : {IDC_CHANNEL_EXPAND, IDC_CHANNEL_COLLAPSE}) {
        PlaceInRow(Item(id), BarWidth() - MARGIN - width, width);
        Show(Item(id), count > 1 && m_bExpanded == (id == IDC_CHANNEL_COLLAPSE));
    }
}

void CProgramChannelBar::LayoutMonitors(int shownAlone) const
{
    const int top = RectInParent(Monitor(0)).top;
    if (shownAlone >= ChannelCount())
        shownAlone = 0;
    for (int channel = 0; channel < MAX_CHANNELS; ++channel) {
        MoveWindowTo(Monitor(channel),
                     RectAt({MARGIN + (m_bExpanded ? channel * MONITOR_PITCH : 0), top}, MONITOR_SIZE));
        Show(Monitor(channel), m_bExpanded ? channel < ChannelCount() : channel == shownAlone);
    }
}

void CProgramChannelBar::LayoutRenderingButtons() const
{
    const bool offered = !EditionHas(EDITION_TOOLBUND);
    const int top = RectInParent(Monitor(0)).bottom + 2;
    const int height = Height(RectInParent(Item(IDC_CHANNEL_CLEAR)));
    constexpr int WIDTH = MONITOR_SIZE.cx / 4;
    for (const auto& [id, left] : {std::pair{IDC_RENDER_PROGRAM, MARGIN}, std::pair{IDC_RENDER_PREVIEW, MARGIN + WIDTH},
                                   std::pair{IDC_CHANNEL_CLEAR, NARROW_WIDTH - MARGIN - WIDTH}}) {
        MoveWindowTo(Item(id), RectAt({left, top}, {WIDTH, height}));
        EnableWindow(Item(id), offered);
        Show(Item(id), offered);
    }
    const int flags = ReadRenderingFlags();
    for (const auto& button : RENDERING_BUTTONS)
        CheckDlgButton(m_hWnd, static_cast<int>(button.id), (flags & button.flag) != 0);
}

void CProgramChannelBar::SetExpanded(bool expanded)
{
    m_bExpanded = expanded;
    LayoutControls();
    const CControlBar* attributes = bars::Attributes();
    if (IsFloating()) {
        const RECT window = WindowRectOf(GetAncestor(m_hWnd, GA_ROOT));
        frame::FloatBar(*this, {window.left, window.top});
    }
    else if (attributes && attributes->IsDocked()) {
        frame::RedockBottomBars();
    }
    frame::RecalcLayout();
}

void CProgramChannelBar::SelectChannel(UINT id)
{
    if (id < IDC_CHANNEL_FIRST || id > IDC_CHANNEL_LAST)
        return;
    m_nChannel = static_cast<int>(id - IDC_CHANNEL_FIRST);
    m_nChannelMask = 1 << m_nChannel;
    bars::ShotBox().ShowChannel(m_nChannel);
    if (!HasWindow())
        return;
    CheckRadioButton(m_hWnd, IDC_CHANNEL_FIRST, IDC_CHANNEL_LAST, static_cast<int>(id));
    LayoutMonitors(m_nChannel);
}

void CProgramChannelBar::OnChannelPanel(UINT id)
{
    SelectChannel(id - IDC_CHANNEL_MONITOR_FIRST + IDC_CHANNEL_FIRST);
    if (GetCurrentEvent())
        frame::Send(WM_COMMAND, ID_TAKE_TO_VIDEO);
}

namespace {

constexpr UINT_PTR MOVEMENT_TIMER = 1;
constexpr UINT MOVEMENT_LOOK_MS = 200;

bool IsEmptyChannel(int channel)
{
    const Picture shown = board::ReadChannel(channel);
    return std::ranges::all_of(shown.pixels, [](Pixel pixel) { return AlphaOf(pixel) == 0; });
}

} // namespace

void CProgramChannelBar::FollowTake(unsigned channels)
{
    m_nMoving |= channels != 0 ? channels : 1U;
    if (HasWindow())
        SetTimer(m_hWnd, MOVEMENT_TIMER, MOVEMENT_LOOK_MS, nullptr);
}

void CProgramChannelBar::OnTimer(UINT_PTR id)
{
    if (id != MOVEMENT_TIMER) {
        CDockingBar::OnTimer(id);
        return;
    }
    for (int channel = 0; channel < MAX_CHANNELS; ++channel) {
        const unsigned bit = 1U << channel;
        if (!(m_nMoving & bit) || board::IsPlaying(bit))
            continue;
        m_nMoving &= ~bit;
        // On Preview the first monitor shows what is cued, which stays.
        if (!(channel == 0 && IsPreviewing()) && IsEmptyChannel(channel))
            SetCtlBitmap(Monitor(channel), nullptr);
    }
    if (m_nMoving == 0)
        KillTimer(m_hWnd, MOVEMENT_TIMER);
}

int CProgramChannelBar::SelectBoardChannel() const
{
    return ZRP(ZRP_CONTROL, ZRP_CLEAR, m_nChannelMask);
}

void CProgramChannelBar::ToggleRenderingFlag(UINT id) const
{
    const auto* button = std::ranges::find_if(RENDERING_BUTTONS, [id](const auto& entry) { return entry.id == id; });
    if (button == std::end(RENDERING_BUTTONS) || !HasWindow())
        return;
    const int flags = ReadRenderingFlags() ^ button->flag;
    CheckDlgButton(m_hWnd, static_cast<int>(id), (flags & button->flag) != 0);
    ProfileWriteString(PREFERENCES_SECTION, RENDERING_FLAGS_KEY, Format("0x%x", flags));
    SendCGCommand(CGCMD_RENDERFLAGS);
    if (g_apEditorBar[WORKSPACE_ANIMATION])
        SendEffectsCommand(CGCMD_RENDERFLAGS);
}

bool CProgramChannelBar::IsPreviewing() const
{
    return HasWindow() && IsDlgButtonChecked(m_hWnd, IDC_CHANNEL_PREVIEW);
}

LRESULT CProgramChannelBar::OnProgramStripNotify(WPARAM code, LPARAM record)
{
    const auto* drop = FindLiveRecord<const StripDropInfo>(record);
    if (drop && code == SNC_QUERYDROP)
        return ChannelOfDrop(*drop).has_value();
    if (drop && (code == SNC_DROPSTORE || code == SNC_TAKESTORE))
        PlayDroppedImage(*drop);
    return 0;
}

// The channel whose monitor or radio button is the drop's window, or else lies under its point.
std::optional<int> CProgramChannelBar::ChannelOfDrop(const StripDropInfo& drop) const
{
    for (const bool byWindow : {true, false}) {
        for (int channel = 0; channel < MAX_CHANNELS; ++channel) {
            for (const HWND control : {Monitor(channel), Item(IDC_CHANNEL_FIRST + channel)}) {
                const RECT area = WindowRectOf(control);
                if (byWindow ? control == drop.window : IsWindowVisible(control) && PtInRect(&area, drop.point))
                    return channel;
            }
        }
    }
    return std::nullopt;
}

void CProgramChannelBar::PlayDroppedImage(const StripDropInfo& drop)
{
    const std::optional<StoreImageRecord> image = drop.image ? std::optional{*drop.image} : StoreGetFirstSelected();
    if (!image)
        return;
    const int channel = m_bExpanded ? ChannelOfDrop(drop).value_or(m_nChannel) : m_nChannel;
    const ScopedValue target{m_nChannelMask, 1 << channel};
    bars::JobList().PlayStoreImage(IsPreviewing() ? PLAY_STORE_PREVIEW : SNC_TAKESTORE, *image);
}

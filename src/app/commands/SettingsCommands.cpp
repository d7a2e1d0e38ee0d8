// Preferences, Page Setup, the font manager and the Help menu.
#include "app/commands/CommandTable.h"

#include "app/TessalyApp.h"
#include "app/dialogs/AboutDlg.h"
#include "app/preferences/PreferencePages.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/bars/ControlBar.h"
#include "platform/store/Store.h"
#include "platform/toolkit/TabSheet.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/strip/JobList.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Configuration.h"
#include "shared/HostLink.h"

namespace {

// Answers the broadcast from OnPreferences by adding pages to the sheet that lParam refers to. The
// tabs stand in the order of the calls here, with anything the store adds between Sequencer and
// Animation.
Outcome AddPreferencePages(const FrameCommand& command)
{
    auto* const sheet = FindLiveRecord<TabSheet>(command.lParam);
    // The record may not be found, and then there is no sheet to add to.
    if (!sheet)
        return Outcome::Ended;
    sheet->AddPage("General", g_hInstance, IDD_PREFS_GENERAL, GeneralPrefsPageProc);
    // Three conditions must hold: an edition other than 'C', the OEM tab switched on, and no host
    // when the edition is a Toolbund one. A Toolbund edition with g_nOemState at OEM_HOSTED gets
    // no OEM page, while a non-Toolbund one in the same state does.
    if (g_chEdition != 'C' && g_bOemTab && (!EditionHas(EDITION_TOOLBUND) || g_nOemState == OEM_NONE))
        sheet->AddPage("OEM", g_hInstance, IDD_PREFS_OEM);
    if (!IsTitlerEdition())
        sheet->AddPage("Sequencer", g_hInstance, IDD_PREFS_SEQUENCER, SequencerPageProc);
    StoreOnCommand(command.id, command.lParam);
    if (EditionHas(EDITION_ANIMATION) && g_nBoardType != BOARD_TYPE_5200)
        sheet->AddPage("Animation", g_hInstance, IDD_PREFS_ANIMATION, AnimationPageProc);
    return Outcome::Ended;
}

// Both sets of settings are read before the bars and the event list are touched, so that these are
// laid out and drawn from the new values.
void ReloadSettings()
{
    LoadPreferences(true);
    LoadStartupSettings();
    bars::ProgramChannels().LayoutControls();
    bars::JobList().RefreshTiles();
    RedrawEventList();
}

// Only sets the mode and prompts for a choice; the next command is explained elsewhere in the
// frame's handling.
void BeginContextHelp()
{
    g_pMainFrame->m_bContextHelpMode = true;
    g_pMainFrame->SetMessageText("Choose a command to see what it does");
}

constexpr CommandEntry COMMANDS[] = {
    {ID_ADD_PREFERENCE_PAGES, AddPreferencePages},
    {ID_RELOAD_SETTINGS, Run<ReloadSettings, Outcome::Ended>},
    {ID_FONT_MANAGER, RunFrame<&CMainFrame::ToggleFontManager>},
    {ID_CONTEXT_HELP, Run<BeginContextHelp, Outcome::Ended>},
    {ID_PREFERENCES, RunMenuItem<&CMainFrame::OnPreferences>},
    {ID_FILE_PAGE_SETUP, RunMenuItem<&CMainFrame::OnPageSetup>},
    {ID_TOOL_TIPS, RunMenuItem<&CMainFrame::OnToolTips>},
    {ID_ABOUT, RunMenuItem<&CMainFrame::OnAbout>},
    {ID_APP_ABOUT, RunMenuItem<&CMainFrame::OnAbout>},
    {ID_HELP_TOPICS, RunMenuItem<&CMainFrame::OnHelpTopics>},
    {ID_HELP_INDEX, RunMenuItem<&CMainFrame::OnHelpTopics>},
    {ID_HELP_SEARCH, RunMenuItem<&CMainFrame::OnHelpSearch>},
};

} // namespace

CommandTable SettingsCommands()
{
    return COMMANDS;
}

// The sheet starts empty and is filled by a broadcast that AddPreferencePages answers, so this
// must come before Run. It is a local, valid only during this call. OK broadcasts the reload; any
// other result leaves the loaded settings alone.
void CMainFrame::OnPreferences()
{
    TabSheet sheet{m_hWnd, "Tessaly Preferences"};
    SendToAllEditors(WM_COMMAND, ID_ADD_PREFERENCE_PAGES, LiveRecord{sheet});
    if (sheet.Run() == IDOK)
        SendToAllEditors(WM_COMMAND, ID_RELOAD_SETTINGS, 0);
}

// One sheet serves two kinds of print settings: the store has its own title and page, and every
// other workspace gets the CG ones.
void CMainFrame::OnPageSetup()
{
    const bool store = g_nWorkspace == WORKSPACE_STORE;
    TabSheet sheet{m_hWnd, store ? "Store Print Preferences" : "Print Preferences"};
    sheet.AddPage("Print Setup", g_hInstance, store ? IDD_PREFS_STORE_PRINT : IDD_PREFS_CG_PRINT);
    sheet.Run();
}

void CMainFrame::OnToolTips()
{
    g_bToolTips = !g_bToolTips;
    for (const UINT id : {IDW_CG_TOOLBAR, IDW_TOOLBAR, IDW_EDITOR_TOOLBAR, IDW_SEQUENCER_TOOLBAR, IDW_ANIMATION_TOOLBAR,
                          IDW_STORE_FOLIO_BAR}) {
        // The tool tip bit is cleared and then set again if wanted, which leaves the bar's other
        // style bits as they were. Bars that don't exist are skipped.
        if (CControlBar* bar = GetControlBar(id))
            bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_TOOLTIPS) | (g_bToolTips ? CBRS_TOOLTIPS : 0));
    }
    // The controls in the frame have tool tips of their own, apart from the bars' style, and must
    // follow the same flag.
    EnableCtlToolTips(m_hWnd, g_bToolTips);
}

// Under this OEM state the host is asked to show the About box in place of the program's own.
void CMainFrame::OnAbout()
{
    if (g_nOemState == OEM_KESTO)
        AskHostForAboutBox();
    else
        CAboutDlg{this}.DoModal();
}

void CMainFrame::OnHelpTopics()
{
    g_theApp.WinHelp(0, HELP_CONTENTS);
}

// The contents are opened first, and the macro then brings up the search in that help window.
void CMainFrame::OnHelpSearch()
{
    g_theApp.WinHelp(0, HELP_CONTENTS);
    g_theApp.WinHelp(reinterpret_cast<ULONG_PTR>("Search()"), HELP_COMMAND);
}

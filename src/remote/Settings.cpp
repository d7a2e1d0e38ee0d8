#include "remote/Settings.h"

#include "editors/cg/CGView.h"
#include "editors/cg/EditorGlue.h"
#include "editors/store/StoreTransfers.h"
#include "editors/store/StoreView.h"
#include "platform/base/Text.h"
#include "platform/effects/Effects.h"
#include "platform/framework/LiveRecord.h"
#include "platform/grabber/GrabberIds.h"
#include "platform/store/Store.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/list/RollView.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/strip/JobList.h"
#include "remote/JobSettings.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

using Argument = const std::string&;
using Setting = void (*)(Argument);

// A setting, and whether it waits while the job is busy (see WaitingCalls.h): null for one that never does.
struct SettingEntry {
    Setting run;
    std::optional<CallKind> kind;
};

constexpr std::optional<CallKind> EDIT = CallKind::Edit;
constexpr std::optional<CallKind> EXCLUSIVE = CallKind::Exclusive;
constexpr std::optional<CallKind> ANY_TIME = std::nullopt;

constexpr size_t LONGEST_SEARCH_TEXT = MAX_PATH - 1;
constexpr int CHANNEL_COUNT = 3;

constexpr Keyword<int> CHILD_WINDOW_STATES[]{
    {"normal", SW_SHOWNORMAL}, {"maximized", SW_SHOWMAXIMIZED}, {"minimized", SW_MINIMIZE}};

bool IsOn(Argument argument)
{
    return EqualsNoCase(argument, "on");
}

// Only the mark changes; each owner reads its button when it needs it.
void Check(HWND parent, int id, Argument argument)
{
    if (parent)
        CheckDlgButton(parent, id, IsOn(argument) ? BST_CHECKED : BST_UNCHECKED);
}

void SetFrameState(Argument argument)
{
    if (const std::optional<int> state = MatchKeyword(argument, CHILD_WINDOW_STATES)) {
        ShowWindow(frame::Window(), *state);
    }
    else if (argument.starts_with("hide")) {
        ShowWindow(frame::Window(), SW_HIDE);
    }
    else if (argument.starts_with("foreground")) {
        ShowWindow(frame::Window(), SW_SHOWNORMAL);
        SetForegroundWindow(frame::Window());
    }
}

void SetViewState(const CView* view, Argument argument)
{
    if (const std::optional<int> state = MatchKeyword(argument, CHILD_WINDOW_STATES); state && view)
        ShowWindow(GetParent(*view), *state);
}

void SetOpenViewState(const CView* view, UINT workspaceCommand, Argument argument)
{
    if (!view)
        return;
    SendFrameCommand(workspaceCommand);
    SetViewState(view, argument);
}

void SetSequencerState(Argument argument)
{
    SendFrameCommand(ID_WORKSPACE_SEQUENCER);
    SetViewState(g_pRollView, argument);
}

void SetModule(Argument argument)
{
    static constexpr Keyword<UINT> MODULES[]{
        {"store", ID_WORKSPACE_STORE},          {"logo", ID_WORKSPACE_LOGO},      {"cg", ID_WORKSPACE_CG},
        {"sequencer", ID_WORKSPACE_SEQUENCER},  {"roll", ID_WORKSPACE_SEQUENCER}, {"fx", ID_WORKSPACE_ANIMATION},
        {"framegrab", ID_WORKSPACE_FRAME_GRAB},
    };
    for (const auto& [name, command] : MODULES)
        if (EqualsNoCase(argument, name))
            PostFrameCommand(command);
}

void SetOnline(Argument argument)
{
    if (IsOn(argument) != g_bOnLine)
        frame::ToggleOnLine();
}

void SetPreviewButton(Argument argument)
{
    if (!argument.empty())
        Check(BarWindow(IDW_PROGRAM_CHANNEL_BAR), IDC_CHANNEL_PREVIEW, argument);
    else if (const std::optional<StoreImageRecord> image = StoreGetFirstSelected())
        bars::JobList().PlayStoreImage(SNC_SHOWSTORE, *image);
}

void SetProgramChannel(Argument argument)
{
    if (const int channel = LeadingInt(argument); channel >= 1 && channel <= CHANNEL_COUNT)
        bars::ProgramChannels().SelectChannel(IDC_CHANNEL_FIRST + channel - 1);
}

// "345" makes image 345 the first preset, "2 345" the second.
void SetPreset(Argument argument)
{
    const std::optional<int> leading = NumberArgument(argument);
    if (!leading)
        return;
    const size_t blank = argument.rfind(' ');
    bars::ShotBox().EnterPreset(blank == std::string::npos ? 1 : *leading, argument.substr(blank + 1));
}

bool SetFolio(Argument argument)
{
    static constexpr Keyword<int> SCOPES[]{
        {"global", STORE_FOLIO_GLOBAL}, {"system", STORE_FOLIO_SYSTEM}, {"personal", STORE_FOLIO_PERSONAL}};
    std::optional<int> folio = MatchKeyword(argument, SCOPES);
    if (!folio)
        folio = NumberArgument(argument);
    return folio && StoreSetFolio(*folio);
}

void SetSortKey(Argument argument)
{
    static constexpr Keyword<int> KEYS[]{
        {"number", STORE_SORT_NUMBER}, {"keywords", STORE_SORT_KEYWORDS},     {"title", STORE_SORT_TITLE},
        {"date", STORE_SORT_DATE},     {"resolution", STORE_SORT_RESOLUTION}, {"user", STORE_SORT_USER},
    };
    if (const std::optional<int> key = MatchKeyword(ToLower(argument), KEYS))
        StoreSetKey(*key);
}

template <StoreSearchOperation OPERATION>
void Search(Argument argument)
{
    std::string text = argument.substr(0, LONGEST_SEARCH_TEXT);
    StoreSearchQuery(OPERATION, &text, OPERATION == STORE_SEARCH_GO ? TRUE : LeadingInt(argument));
}

void DropSelectionIntoJob(Argument)
{
    bars::JobList().DropStoreSelectionAtCurrentItem();
}

void DropFolioIntoJob(Argument argument)
{
    if (const std::optional<int> folio = NumberArgument(argument); folio && StoreSetFolio(*folio)) {
        StoreOnCommand(ID_STORE_SELECT_ALL, 0);
        DropSelectionIntoJob(argument);
    }
}

void SetFrameGrab(Argument argument)
{
    static constexpr Keyword<UINT> COMMANDS[]{
        {"field1", IDC_GRAB_FIELD_1},
        {"field0", IDC_GRAB_FIELD_0},
        {"frame", IDC_GRAB_FULL_FRAME},
        {"grab", IDC_GRAB_GRAB},
        {"clipboardgrab", IDC_GRAB_TO_CLIPBOARD},
        {"storegrab", IDC_GRAB_TO_STORE},
        {"live", IDC_GRAB_LIVE},
    };
    const std::optional<UINT> command = MatchKeyword(ToLower(argument), COMMANDS);
    const HWND tabs = GetWindow(BarWindow(IDW_FRAME_GRAB_BAR), GW_CHILD);
    const HWND dialog = GetWindow(GetWindow(tabs, GW_CHILD), GW_HWNDNEXT);
    if (!command || !dialog)
        return;
    if (*command >= IDC_GRAB_FULL_FRAME && *command <= IDC_GRAB_FIELD_1) {
        CheckRadioButton(dialog, IDC_GRAB_FULL_FRAME, IDC_GRAB_FIELD_1, *command);
        SendMessage(dialog, WM_COMMAND, *command, 0);
    }
    else {
        PostFrameCommand(*command);
    }
}

// "left top height width", or a word that shows or hides the preview.
void SetAnimationPreview(Argument argument)
{
    if (!NumberArgument(argument)) {
        if (!argument.empty())
            SendEffectsCommand(FXCMD_SHOWPREVIEW, !EqualsNoCase(argument, "off"));
        return;
    }
    const std::vector<std::string> words = Split(argument, " ");
    const auto number = [&](size_t index) {
        return index < words.size() ? std::clamp<int>(LeadingInt(words[index]), SHRT_MIN, SHRT_MAX) : 0;
    };
    const FXPreviewPlace place{
        .top = number(1), .left = number(0), .bottom = number(1) + number(2), .right = number(0) + number(3)};
    SendEffectsCommand(FXCMD_PLACEPREVIEW, LiveRecord{place});
}

constexpr Keyword<SettingEntry> JOB_SETTINGS[]{
    {"in", {[](Argument argument) { SetEventTime(FIELD_IN, argument); }, EDIT}},
    {"out", {[](Argument argument) { SetEventTime(FIELD_OUT, argument); }, EDIT}},
    {"duration", {[](Argument argument) { SetEventTime(FIELD_DURATION, argument); }, EDIT}},
    {"transition", {SetEventTransition, EDIT}},
    {"speedvalue", {SetEventSpeed, EDIT}},
    {"speed", {SetEventFrames, EDIT}},
    {"wait", {SetEventWait, EDIT}},
    {"name", {SetEventName, EDIT}},
    {"background", {SetPageBackground, EXCLUSIVE}},
    {"direction", {SetEventPattern, EDIT}},
    {"rendername", {SetEventRenderName, EDIT}},
    {"text", {SetPageText, EDIT}},
    {"online", {SetOnline, EXCLUSIVE}},
    {"layout", {SetPageTemplate, EXCLUSIVE}},
    {"imagetojob", {DropSelectionIntoJob, EXCLUSIVE}},
    {"jobposition", {SetJobPosition, EDIT}},
    {"trigger", {SetGroupTriggers, EDIT}},
    {"foldertojob", {DropFolioIntoJob, EXCLUSIVE}},
    {"board", {SetEventChannels, EDIT}},
};

constexpr Keyword<SettingEntry> PROGRAM_SETTINGS[]{
    {"module", {SetModule, EXCLUSIVE}},
    {"cycle", {[](Argument argument) { Check(RunPanelWindow(), IDC_RUN_CYCLE, argument); }, ANY_TIME}},
    {"display", {[](Argument argument) { Check(RunPanelWindow(), IDC_RUN_LIVE_UPDATE, argument); }, ANY_TIME}},
    {"learnmode", {[](Argument argument) { bars::ShotBox().CheckLearn(IsOn(argument)); }, ANY_TIME}},
    {"window", {SetFrameState, ANY_TIME}},
    {"predefined", {SetPreset, ANY_TIME}},
    {"program", {SetProgramChannel, ANY_TIME}},
    {"clear", {[](Argument) { bars::ProgramChannels().SelectBoardChannel(); }, ANY_TIME}},
    {"previewwindow", {[](Argument argument) { SetOpenViewState(g_pCGView, ID_WORKSPACE_CG, argument); }, EXCLUSIVE}},
    {"storeclipboard",
     {[](Argument title) { PasteClipboardToStore(title.empty() ? "Automation" : title, true); }, ANY_TIME}},
    {"storewindow",
     {[](Argument argument) { SetOpenViewState(g_pStoreView, ID_WORKSPACE_STORE, argument); }, EXCLUSIVE}},
    {"sort", {SetSortKey, ANY_TIME}},
    {"sequencerwindow", {SetSequencerState, EXCLUSIVE}},
    {"searchchar", {Search<STORE_SEARCH_APPEND>, ANY_TIME}},
    {"searchcancel", {Search<STORE_SEARCH_CANCEL>, ANY_TIME}},
    {"searchgo", {Search<STORE_SEARCH_GO>, ANY_TIME}},
    {"searchstring", {Search<STORE_SEARCH_SET_TEXT>, ANY_TIME}},
    {"searchon", {[](Argument) { PostFrameCommand(ID_STORE_SEARCH); }, EXCLUSIVE}},
    {"searchsort", {Search<STORE_SEARCH_SORT>, ANY_TIME}},
    {"framegrab", {SetFrameGrab, EXCLUSIVE}},
    {"dvewindow", {SetAnimationPreview, ANY_TIME}},
    {"previewbutton", {SetPreviewButton, ANY_TIME}},
};

std::optional<SettingEntry> FindSetting(const std::string& object)
{
    std::optional<SettingEntry> setting = MatchKeyword(object, JOB_SETTINGS);
    return setting ? setting : MatchKeyword(object, PROGRAM_SETTINGS);
}

} // namespace

std::optional<CallKind> SetCallKind(const ControlCommand& command)
{
    if (command.object.starts_with("folio"))
        return ANY_TIME;
    // The first and the last item are reached by commands of the event list, which a save does not serve.
    if (command.object.starts_with("jobposition") &&
        (EqualsNoCase(command.argument, "end") || EqualsNoCase(command.argument, "home")))
        return EXCLUSIVE;
    const std::optional<SettingEntry> setting = FindSetting(command.object);
    return setting ? setting->kind : ANY_TIME;
}

ControlAnswer RunSetVerb(const ControlCommand& command)
{
    if (command.object.starts_with("folio"))
        return {SetFolio(command.argument)};
    if (const std::optional<SettingEntry> setting = FindSetting(command.object))
        setting->run(command.argument);
    return {};
}

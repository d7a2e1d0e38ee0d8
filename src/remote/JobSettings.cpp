/*
 * Changes the current event, its page, the triggers of the job's groups or the place in the job
 * from the text of a remote command. Most event setters go through shared helpers, which find the
 * current event, test that it has the field, store the value, then mark the event changed and
 * redraw it. The page setters work through the CG editor instead, and text and template changes
 * first bring the page into it. Arguments that do not fit mostly leave everything as it was.
 */
#include "platform/framework/LiveRecord.h"
#include "remote/JobSettings.h"

#include "editors/bars/CGToolBar.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGEditor.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/strip/JobList.h"
#include "remote/Language.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Frame.h"

#include <cmath>
#include <cstdlib>

namespace {

// Longer text is cut to this length, not refused.
constexpr size_t LONGEST_PAGE_TEXT = 1039;
constexpr size_t LONGEST_PICTURE_NAME = MAX_PATH - 1;
constexpr int CHANNEL_MASK_COUNT = 8;

constexpr Keyword<int> TRANSITION_WORDS[]{
    {"cut", TRANSITION_CUT},
    {"wipe", TRANSITION_WIPE},
    {"tile", TRANSITION_TILE},
    {"louvre", TRANSITION_LOUVRE},
    {"dissolve", TRANSITION_DISSOLVE},
    {"push", TRANSITION_PUSH},
    {"cg effect", TRANSITION_CG_EFFECT},
    {"hw effect", TRANSITION_HW_EFFECT},
    {"comment", TRANSITION_COMMENT},
};

constexpr Keyword<int> TRIGGER_WORDS[]{
    {"manual", TRIGGER_MANUAL}, {"timed", TRIGGER_TIMED}, {"gpi", TRIGGER_GPI}, {"timecode", TRIGGER_TIME_CODE}};

// Marks the event first, then brings the editor and the list into line with it. Call it after the
// new value is stored, or they show the old one.
void ShowChange(CRollEvent& event)
{
    event.MarkChanged();
    event.ShowInEditor();
    RedrawEventList();
}

// Changes a field of the current event, when there is such an event and it has that field.
template <class Field, class Change>
void ChangeField(Field* (CRollEvent::*find)() const, Change change)
{
    CRollEvent* event = GetCurrentEvent();
    Field* field = event ? (event->*find)() : nullptr;
    if (!field)
        return;
    change(*field);
    field->SetModified();
    ShowChange(*event);
}

// The field is looked up first because not every event has each kind; without it nothing is stored
// or marked.
void ChangeValue(FieldKind kind, int value)
{
    CRollEvent* event = GetCurrentEvent();
    if (!event || !event->FindField(kind))
        return;
    event->SetValue(kind, value);
    ShowChange(*event);
}

// A missing, negative or too large value is dropped, not clamped. With a count of 8, 7 is stored
// and 8 changes nothing.
void ChangeValueBelow(FieldKind kind, std::optional<int> value, int count)
{
    if (value && *value >= 0 && *value < count)
        ChangeValue(kind, *value);
}

// Loads the current event's page into the CG editor, whatever the workspace. False when that event is no page.
bool BringPageIntoEditor()
{
    const CRollEvent* event = GetCurrentEvent();
    if (!event || !event->IsPage())
        return false;
    // The update comes before the refresh, so that pending edits are dealt with before the page is
    // loaded over them.
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    return true;
}

} // namespace

// An empty argument leaves the time as it is; it does not clear it.
void SetEventTime(FieldKind kind, const std::string& argument)
{
    CRollEvent* event = GetCurrentEvent();
    CTimeCodeField* time = event ? event->TimeField(kind) : nullptr;
    if (argument.empty() || !time)
        return;
    time->Set(ParseTimeCode(argument));
    ShowChange(*event);
    ShowStripItemInList();
}

void SetEventTransition(const std::string& argument)
{
    const std::optional<int> number = NumberArgument(argument);
    // A number wins over a word, and both pass the same range check. The argument is lowered
    // because the words in the table are in lower case.
    ChangeValueBelow(FIELD_TRANSITION, number ? number : MatchKeyword(ToLower(argument), TRANSITION_WORDS),
                     TRANSITION_COUNT);
}

void SetEventPattern(const std::string& argument)
{
    ChangeValueBelow(FIELD_PATTERN, NumberArgument(argument), PATTERN_COUNT);
}

void SetEventSpeed(const std::string& argument)
{
    const double given = std::strtod(argument.c_str(), nullptr);
    ChangeField(&CRollEvent::FramesField, [&](CFramesField& length) {
        // strtod gives 0 for text that is no number but also accepts "inf" and "nan", which must
        // not reach the frame calculation. Speed and frames describe one length, so each setter
        // derives the other value from the one it was given.
        length.m_dSpeed = std::isfinite(given) ? given : 0.0;
        length.m_nFrames = FramesOfSpeed(length.m_dSpeed);
    });
}

void SetEventFrames(const std::string& argument)
{
    ChangeField(&CRollEvent::FramesField, [&](CFramesField& length) {
        length.m_nFrames = LeadingInt(argument);
        length.m_dSpeed = SpeedOfFrames(length.m_nFrames);
    });
}

void SetEventWait(const std::string& argument)
{
    ChangeValue(FIELD_WAIT, LeadingInt(argument));
}

void SetEventName(const std::string& argument)
{
    ChangeField(&CRollEvent::NameField, [&](CNameField& name) {
        name.SetName(argument);
        // Otherwise the editor's next put would name the page after its first line again.
        name.m_bNamedByUser = true;
    });
    bars::JobList().RefreshTiles();
}

void SetEventRenderName(const std::string& argument)
{
    ChangeField(&CRollEvent::NameField, [&](CNameField& name) {
        name.SetRenderName(argument);
        // The render is invalidated along with the name, so that one made earlier no longer counts
        // as current.
        name.Event().InvalidateRender();
    });
    bars::JobList().RefreshTiles();
}

void SetEventChannels(const std::string& argument)
{
    ChangeValueBelow(FIELD_CHANNELS, LeadingInt(argument), CHANNEL_MASK_COUNT);
}

void SetPageText(const std::string& argument)
{
    // Nothing is redrawn when the current event is no page or the editor does not take the text.
    if (BringPageIntoEditor() && CGDLL_setLayoutText(nullptr, argument.substr(0, LONGEST_PAGE_TEXT)))
        SendCGCommand(CGCMD_REDRAW);
}

void SetPageTemplate(const std::string& argument)
{
    const HWND list = bars::CGTools().TemplateList();
    const std::optional<int> entry = NumberArgument(argument);
    if (!entry || *entry >= SendMessage(list, CB_GETCOUNT, 0, 0))
        return;
    BringPageIntoEditor();
    SendMessage(list, CB_SETCURSEL, *entry, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the frame is notified by hand; without this the list
    // would show the template but nothing would apply it.
    frame::Send(WM_COMMAND, MAKEWPARAM(CGID_TEMPLATE_LIST, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
}

void SetPageBackground(const std::string& argument)
{
    if (argument.empty())
        return;
    SendFrameCommand(ID_WORKSPACE_CG);
    frame::FocusEditor();
    g_szImageRequestName = argument.substr(0, LONGEST_PICTURE_NAME);
    // The command gets its own copy of the name, which stays the same even if the global changes
    // while it runs.
    const std::string name = g_szImageRequestName;
    SendCGCommand(CGCMD_SETBACKGROUND, LiveRecord{name});
}

void SetGroupTriggers(const std::string& argument)
{
    const std::optional<int> trigger = MatchKeyword(ToLower(argument), TRIGGER_WORDS);
    if (!trigger)
        return;
    // Only the first event of each group gets the trigger; the events after it keep theirs.
    for (const CEventGroup* group : AllGroups()) {
        group->m_pFirstEvent->SetValue(FIELD_TRIGGER, *trigger);
        group->m_pFirstEvent->MarkChanged();
    }
    // The editor goes on showing the event that its controls are read back into.
    if (CRollEvent* shown = GetCurrentRollEvent())
        shown->ShowInEditor();
    bars::JobList().RefreshTiles();
    RedrawEventList();
}

// The words are posted as frame commands, while a number jumps at once. Zero and negative
// positions are ignored.
void SetJobPosition(const std::string& argument)
{
    if (EqualsNoCase(argument, "end"))
        PostFrameCommand(ID_LAST_EVENT);
    else if (EqualsNoCase(argument, "home"))
        PostFrameCommand(ID_FIRST_EVENT);
    else if (const int position = LeadingInt(argument); position > 0)
        GoToItem(position);
}

// What the shot box does with its number: recall, learn, find and step.
#include "playout/shotbox/ShotBoxBar.h"

#include "editors/cg/CGEditorProc.h"
#include "job/JobState.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/WindowTools.h"
#include "platform/store/Store.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/shotbox/ShotBoxIds.h"
#include "playout/strip/JobList.h"
#include "playout/take/Take.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

#include <algorithm>

namespace {

constexpr int NUMBERS_PER_GROUP = 1000;
constexpr char NOT_FOUND[] = "Image Not Found!";

// Thousands choose the group and the rest the item, both counted from 0 in the number and from 1
// in FindEvent: 2005 is item 6 of group 3. Zero and negative numbers find nothing.
CRollEvent* FindItemByNumber(int number)
{
    return number > 0 ? FindEvent(number / NUMBERS_PER_GROUP + 1, number % NUMBERS_PER_GROUP + 1) : nullptr;
}

// A null layout would stand for the page in the editor.
std::string BackgroundOf(const CRollEvent& item)
{
    return item.IsPage() && !item.m_pLayout.empty() ? getLayoutBackground(&item.m_pLayout) : "";
}

// The first match in job order wins, whatever its case. Items without a page or layout compare as
// an empty path, so the path given must not be empty.
CRollEvent* FindItemByBackground(const std::string& path)
{
    for (const CEventGroup* group = g_pFirstGroup; group; group = group->m_pNext) {
        for (CRollEvent* item : group->Items()) {
            if (EqualsNoCase(BackgroundOf(*item), path))
                return item;
        }
    }
    return nullptr;
}

// The edits in the CG editor are sent for before MakeEventCurrent, while the edited item is still
// the current one. The strip and the list are redrawn last, from the new state.
void GoToItem(CRollEvent& item)
{
    if (g_nWorkspace == WORKSPACE_CG)
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    // In a collapsed group the header would become current, and a take would put another page on air.
    if (!item.IsHeader())
        item.m_pGroup->SetExpanded(true);
    MakeEventCurrent(&item);
    bars::JobList().RefreshTiles();
    RedrawEventList();
}

bool IsStoreWorkspaceOpen()
{
    return g_apEditorBar[WORKSPACE_STORE] != nullptr;
}

// The image may be empty, as when FindItem looks up a background that the store does not hold;
// then the store stays where it is.
void ShowInStore(const std::optional<StoreImageRecord>& image)
{
    if (!image || !IsStoreWorkspaceOpen())
        return;
    const CWaitCursor wait;
    StoreOnCommand(ID_STORE_FIND, image->number);
}

// The two settings are independent. With both off, typing a number only moves the current item.
void FollowTypedItem(CRollEvent* item)
{
    if (g_bLiveView)
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    if (g_bLivePreview)
        SetupEvent(item, TAKE_MODE_PLAIN);
}

// The run panel does the work when there is one, after its line has been moved to the item.
// Otherwise a take cuts straight to the item, and a preview refreshes the editor before setting
// the item up.
void PlayItem(CRollEvent* item, bool take)
{
    // A comment has no tile, so the run panel would take the page beside it.
    if (g_pRunPanel && item->m_nKind != EVENT_COMMENT) {
        g_pRunPanel->SelectLineOf(item);
        return take ? g_pRunPanel->OnTake() : g_pRunPanel->OnPreview();
    }
    if (take)
        return TakeEvent(item, TAKE_MODE_CUT);
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    SetupEvent(item, TAKE_MODE_PLAIN);
}

} // namespace

void CShotBoxBar::RecallNumber(Recall how)
{
    // The bar's own changes to the field or the current item would otherwise come back as typed
    // numbers and start another recall.
    if (m_bSettingNumber)
        return;
    if (IsPlayListSource())
        RecallItem(how);
    else
        RecallStill(how, true);
}

void CShotBoxBar::RecallStill(Recall how, bool mayLearn)
{
    const int number = Number();
    if (number == 0)
        return;
    const std::optional<StoreImageRecord> image = StoreGetRecord(number);
    // Only Enter complains. An unknown number is normal while typing, since 12 passes through 1,
    // and Take and Preview just do nothing.
    if (!image)
        return how == Recall::Enter ? ReportNotFound(NOT_FOUND) : void();

    CJobList& strip = bars::JobList();
    if (how == Recall::Take || how == Recall::Enter) {
        strip.PlayStoreImage(SNC_TAKESTORE, *image);
        // The button is read even when learning is not allowed, so that m_bLearnFirst keeps up
        // with it on preset takes too.
        ReadLearnButton();
        if (mayLearn && m_bLearn)
            Learn(*image);
    }
    else if (how == Recall::Preview || g_bLivePreview) {
        // A typed number is previewed only under live preview; Preview itself does it regardless.
        strip.PlayStoreImage(PLAY_STORE_PREVIEW, *image);
    }
    // After typing, the text must not be selected, or the next digit would replace the number
    // instead of extending it.
    FocusNumber(how != Recall::Typed);
}

// Without a number it is the current item that is meant.
void CShotBoxBar::RecallItem(Recall how)
{
    const int number = Number();
    CRollEvent* item = number == 0 ? GetCurrentEvent() : FindItemByNumber(number);
    if (number != 0 && item) {
        // Held just for the move, during which showing the new item's number must not recall it
        // again. It is released before anything is played.
        const ScopedValue setting{m_bSettingNumber, true};
        GoToItem(*item);
    }
    // Typing ends here, before the focus call that selects the text, and an unknown number passes
    // silently.
    if (how == Recall::Typed)
        return item ? FollowTypedItem(item) : void();

    if (item)
        PlayItem(item, how != Recall::Preview);
    else if (number != 0 && how == Recall::Enter)
        ReportNotFound(NOT_FOUND);
    FocusNumber(true);
}

// Automation ticks the button without a click, so it is read before every use.
void CShotBoxBar::ReadLearnButton()
{
    // This needs the old m_bLearn, so it comes before the new reading. The first read after the
    // button was off sets the flag; later reads with it ticked leave the flag as Learn left it.
    m_bLearnFirst |= !m_bLearn;
    m_bLearn = IsDlgButtonChecked(m_hWnd, IDC_SHOT_LEARN);
}

void CShotBoxBar::Learn(const StoreImageRecord& image)
{
    if (g_nBoardType == BOARD_TYPE_5200 && g_bOnLine)
        frame::ToggleOnLine();
    CRollEvent* const previous = GetCurrentEvent();
    // Leaving here keeps m_bLearnFirst, so the next still that can be learnt still goes into the
    // current item.
    if (!previous || IsJobBusy())
        return;
    const CWaitCursor wait;
    const ScopedValue internalEdit{frame::QuietLoad(), true};
    CJobList& strip = bars::JobList();
    // The item is current already, but this also sends for the editor's edits and opens its group
    // before another page is added after it.
    GoToItem(*previous);
    // The flag is used up by one still. With learning just switched on, taking 5 and then 8 puts 5
    // into the current item and 8 into a new one after it.
    if (!std::exchange(m_bLearnFirst, false)) {
        strip.GoToNextItem(true, false);
        // With no room for another item, the one before must keep its still.
        if (GetCurrentEvent() == previous)
            return;
    }
    strip.FillCurrentEventFromStore(image, true);
    ShowStripItemInList();
    strip.RefreshTiles();
    RedrawEventList();
    frame::RefreshRunPanel();
}

void CShotBoxBar::FindStill(bool silently)
{
    const int number = Number();
    if (number == 0)
        return;
    const std::optional<StoreImageRecord> image = StoreGetRecord(number);
    if (!image)
        return ReportNotFound("Image Not Found in Store!", silently);
    // An item that uses the still becomes current if there is one; the store goes to the image
    // either way.
    if (CRollEvent* item = FindItemByBackground(image->path))
        GoToItem(*item);
    ShowInStore(image);
}

// Typing the number has already made its item current.
void CShotBoxBar::FindItem()
{
    // Kept as a reference because the message box below handles other messages while it is open,
    // and the item may be gone when it closes. Hence the second Get and its null test.
    const EventRef current{GetCurrentEvent()};
    if (!current.Get())
        return;
    // The message does not end the search: the current item's background is still shown in the
    // store.
    if (Number() != 0 && !FindItemByNumber(Number()))
        ReportNotFound("Image Not Found in Play List!");
    CRollEvent* const item = current.Get();
    if (const std::string background = item ? BackgroundOf(*item) : ""; !background.empty()) {
        GoToItem(*item);
        ShowInStore(StoreGetRecord(background));
    }
}

void CShotBoxBar::Step(int direction, bool wholePage) const
{
    // The play list goes one event at a time, so only the sign of the direction counts and
    // wholePage is ignored.
    if (IsPlayListSource())
        return direction < 0 ? g_pSeqEventEdit->SelectPreviousEvent() : g_pSeqEventEdit->SelectNextEvent();
    // A page is the whole grid: with 5 columns and 4 rows, direction -1 moves 20 images back.
    if (const SIZE grid = StoreGetParams(); IsStoreWorkspaceOpen())
        StoreGetNFromOffset(direction * (wholePage ? grid.cx * grid.cy : 1));
}

void CShotBoxBar::MoveStoreLines(int lines) const
{
    const int most = StoreGetFolioSize();
    // Lines become images by the column count, so 3 lines of 5 columns move 15. The count is
    // limited before multiplying, so that an extreme value is not multiplied into an overflow.
    if (lines != 0 && IsStoreWorkspaceOpen())
        StoreGetNFromOffset(std::clamp(lines, -most, most) * StoreGetParams().cx);
}

void CShotBoxBar::ReportNotFound(const char* text, bool silently) const
{
    // The beep sounds even when the message is held back.
    MessageBeep(MB_ICONWARNING);
    if (!g_bQuiet && !silently)
        ToolkitMessageBox(m_hWnd, text, MESSAGE_CAPTION, MB_ICONEXCLAMATION);
}

/*
 * Dresses the effect buttons of a dialog for one page of patterns. ContentsOf turns the page into
 * a first pattern and two counts, and LoadPatternButtons walks all positions with them, so buttons
 * beyond a count are reset too.
 */
#include "shared/PatternButtons.h"

#include "job/ControlIds.h"
#include "job/pictures/CellPictures.h"
#include "platform/controls/KTButton.h"

namespace {

// Which patterns a page shows, and how many of its buttons can be pressed.
struct PageContents {
    int firstPattern;
    int pictures;
    int buttons;
};

PageContents ContentsOf(int page)
{
    switch (page) {
    case PATTERN_PAGE_CUTS:
        return {PATTERN_KEYED_CUT, 2, 2};
    case PATTERN_PAGE_SINGLE:
        return {0, 0, 1};
    case PATTERN_PAGE_REVEALS:
        return {PATTERN_FIRST_REVEAL, 2, 2};
    default:
        return {PatternPageBase(page), PATTERNS_PER_PAGE, PATTERNS_PER_PAGE};
    }
}

} // namespace

int PatternPageBase(int page)
{
    // The page's own value is the multiplier, so renumbering these two constants would shift every
    // pattern number on their pages.
    return page == PATTERN_PAGE_SECOND || page == PATTERN_PAGE_DVE ? page * PATTERNS_PER_PAGE : 0;
}

void LoadPatternButtons(HWND dialog, int page, EventKindClass kindClass)
{
    const PageContents contents = ContentsOf(page);
    const bool showsWipes = page == PATTERN_PAGE_FIRST || page == PATTERN_PAGE_SECOND;
    for (int position = 0; position < PATTERNS_PER_PAGE; ++position) {
        const HWND button = GetDlgItem(dialog, IDC_EVENT_PATTERN_FIRST + position);
        const int pattern = contents.firstPattern + position;
        SetCtlBitmap(button, position < contents.pictures ? GetCellBitmap(pattern) : nullptr);
        // Wipe pages ask the event class about each pattern, other pages go by position, and the
        // reset page leaves the enabled state as it was.
        if (page != PATTERN_PAGE_RESET)
            EnableWindow(button, showsWipes ? IsPatternAvailable(kindClass, pattern) : position < contents.buttons);
    }
    const char* turn = showsWipes ? "More patterns" : page == PATTERN_PAGE_DVE ? "Choose from the registry" : "";
    SetCtlToolTip(GetDlgItem(dialog, IDC_EVENT_PATTERN_LAST), turn);
}

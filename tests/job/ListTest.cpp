// Counting and rearranging the job, and the clipboard.
#include "job/fields/TimeCodeField.h"
#include "tests/job/JobFixture.h"

#include <set>

namespace {

// Jobs are built from a short outline and mostly checked by reading the outline back. A letter is
// a page, * a DVE cue, % a comment, | parts two groups, a leading - collapses a group, and _ is a
// page without a label. A group also starts with a header that the outline leaves out, so in "abc"
// event 1 is the header, 2 is a and 4 is c.
class List : public JobFixture {
protected:
    // Goes by the render name, which falls back to the id when no usable name is set, and so
    // covers both. Events that are not playable are passed over.
    static bool IdsAreUnique()
    {
        // The empty name is in the set from the start, so a playable event without any render name
        // counts as a duplicate and fails the check.
        std::set<std::string> names{""};
        return std::ranges::all_of(AllEvents(), [&](const CRollEvent* event) {
            return !event->IsPlayable() || names.insert(event->NameField()->GetRenderName()).second;
        });
    }
};

TEST_F(List, EachNumberingCountsItsOwnWay)
{
    // No job has been built yet, so the counts and the current event must cope with an empty list.
    EXPECT_EQ(CountAllEvents() + CountJobLines(), 0);
    EXPECT_EQ(GetCurrentEvent(), nullptr);

    // Ten events with the headers: header, a, % and b, then header, c and d, then header, % and e.
    // The collapsed second group hides c and d, which leaves 8 visible rows, and its header takes
    // one strip position for both: a 1, b 2, the header 3, e 4.
    Build("a%b|-cd|%e");
    EXPECT_EQ((std::array{CountAllEvents(), CountVisibleRows(), CountJobLines(), CountStripPositions(),
                          CountRenderableLines(), CountRenderableEvents()}),
              (std::array{10, 8, 6, 4, 4, 5}));
    CRollEvent* collapsed = FindEvent(2, 1);
    EXPECT_EQ(
        (std::array{StripPosToEvent(-1), StripPosToEvent(0), StripPosToEvent(2), StripPosToEvent(3), StripPosToEvent(4),
                    StripPosToEvent(5), ListLineToEvent(5), GetEventByIndex(7)}),
        (std::array<CRollEvent*, 8>{nullptr, nullptr, Page('b'), collapsed, Page('e'), nullptr, collapsed, Page('d')}));

    std::vector<int> positions;
    std::vector<int> lines;
    for (const CRollEvent* event : AllEvents()) {
        positions.push_back(EventToStripPos(event));
        lines.push_back(EventToListLine(event));
    }
    // In the order of the events, headers included. The hidden c and d still get a position, 3 and
    // 4, and a list line, 8, although neither has a row of its own.
    EXPECT_EQ(positions, (std::vector{1, 1, 1, 2, 3, 3, 4, 4, 4, 4}));
    EXPECT_EQ(lines, (std::vector{1, 2, 3, 4, 5, 8, 8, 6, 7, 8}));
    EXPECT_EQ(EventIndexToListLine(7), 5);
    EXPECT_EQ(FindRenderableLine(2, 3), 4);
    EXPECT_EQ(FindRenderableLine(3, 3), 4);
    EXPECT_EQ(FindRenderableLine(4, 2), 0);
}

TEST_F(List, AnInsertGoesByTheSelection)
{
    // Selected counts the header: 3 is b, 1 is the header itself, and 9 lies past the four events
    // of the group. Nothing can go in front of a header, so that row expects the outline
    // unchanged.
    const struct {
        int selected, position;
        const char* expected;
    } cases[] = {{3, INSERT_AFTER, "ab_c"}, {3, INSERT_BEFORE, "a_bc"}, {3, INSERT_AT_END, "abc_"},
                 {1, INSERT_BEFORE, "abc"}, {9, INSERT_BEFORE, "abc_"}, {9, INSERT_AFTER, "a_bc"}};
    for (const auto& each : cases) {
        Build("abc");
        SelectEvent(1, each.selected);
        // The result has to agree with the modified state below: an insert that is refused must
        // not leave the job marked as changed.
        const bool inserted = InsertEvent(each.position, EVENT_LAYOUT, nullptr, false);
        EXPECT_EQ(Outline(), each.expected);
        EXPECT_EQ(GetJobModifiedState(), inserted ? JOB_CHANGED : JOB_UNCHANGED);
        EXPECT_TRUE(IdsAreUnique());
    }
}

TEST_F(List, GroupsKeepTheirNumbersInOrder)
{
    Build("a|b|c%d");
    // Position 4 is d. With the new DVE group in the row, the pages and cues run a, *, b, c, so
    // the fourth place falls to c, and that is the event found selected.
    GoTo(4);
    InsertGroupAfter("", 1, GROUP_TYPE_DVE);
    EXPECT_EQ(FirstSelectedEvent(), Page('c'));
    // Place 0 is in front of the first group. The last group serves as the source, so its c%d now
    // stands at both ends, and the copies need ids of their own.
    InsertGroupAfter("", 0, GROUP_TYPE_PAGE, LastGroup());
    EXPECT_EQ(Outline(), "c%d|a|*|b|c%d");
    EXPECT_TRUE(IdsAreUnique());

    // The inserts above have marked the job. Without clearing that, the check after the delete
    // would prove nothing.
    ClearModifiedMarks();
    // Takes the c%d at the end. From here on c and d are the copies in the first group.
    DeleteGroup(5);
    EXPECT_EQ(GetJobModifiedState(), JOB_CHANGED);
    const int id = Page('d')->NameField()->m_nId;
    // c is the first page of its group, so a split there would leave nothing in front of it, and
    // none is made.
    EXPECT_EQ(SplitGroupAt(Page('c')), nullptr);
    // The outline goes from "c%d|a|*|b" to "c%|d|a|*|b" by the split, to "c%|da|*|b" by joining
    // group 3 to group 2, and to "c%|da|*|_" when the new group takes the place of group 4.
    SplitGroupAt(Page('d'));
    JoinWithPreviousGroup(FindGroup(3));
    CreateGroup("Last", 4, GROUP_TYPE_PAGE);
    EXPECT_EQ(Outline(), "c%|da|*|_");
    // d has changed its group twice and must keep its id, because its render name, and with it the
    // name of its on-line file, can come from that id.
    EXPECT_EQ(Page('d')->NameField()->m_nId, id);
    EXPECT_EQ(FirstSelectedEvent()->Label(), "Last");
}

TEST_F(List, DrawingARowBringsItsValuesIntoRange)
{
    Build("ab");
    CRollEvent& header = *g_pFirstGroup->m_pFirstEvent;
    // The values are written straight into the fields and not through SetValue, so that drawing is
    // what meets them out of range.
    header.ValueField(FIELD_TRIGGER)->m_nValue = 9;
    Page('a')->ValueField(FIELD_TRANSITION)->m_nValue = -2;
    Page('a')->ValueField(FIELD_PATTERN)->m_nValue = 5;
    Page('b')->ValueField(FIELD_TRANSITION)->m_nValue = TRANSITION_WIPE;
    Page('b')->ValueField(FIELD_PATTERN)->m_nValue = PATTERN_KEYED_CUT + 5;
    const MemoryDC dc;
    for (CRollEvent* event : AllEvents())
        event->DrawFields(dc, 0, 0, 600, false);
    EXPECT_EQ(header.Value(FIELD_TRIGGER), TRIGGER_MANUAL);
    EXPECT_EQ(Page('a')->Value(FIELD_TRANSITION), TRANSITION_CUT);
    // Which patterns are valid depends on the transition after its own correction. Page a has
    // become a cut, so its pattern 5 moves up to PATTERN_KEYED_CUT + 5, while the wipe of page b
    // brings the same offset down to plain 5.
    EXPECT_EQ(Page('a')->Value(FIELD_PATTERN), PATTERN_KEYED_CUT + 5);
    EXPECT_EQ(Page('b')->Value(FIELD_PATTERN), 5);
}

TEST_F(List, NothingGoesPastTheLimitsOfTheKeys)
{
    // One transaction spans the whole test and is not committed in it, so what is written
    // meanwhile does not pay for a commit each time.
    const DbTransaction unflushed{g_hJobDb};
    // An event's key is group * 1'000'000 + event * 1'000, which leaves room for the events 1 to
    // 999. The header and 997 pages make 998, so the two pages of the last group would reach 1000,
    // by the paste as well as by the join, and both are refused whole.
    Build(std::string(997, 'a') + "|bc");
    const std::string before = Outline();
    g_EventClipboard.CopyGroup(LastGroup());
    EXPECT_FALSE(g_EventClipboard.PasteEvents(Page('a')));
    EXPECT_EQ(JoinWithPreviousGroup(LastGroup()), nullptr);
    EXPECT_EQ(Outline(), before);
    // One more event still fits. It is number 999 of group 1, hence the key 1'999'000, and the
    // next one gets nothing.
    EXPECT_EQ(g_pFirstGroup->AddEvent(INSERT_AT_END, EVENT_LAYOUT)->GetKey(), 1'999'000);
    EXPECT_EQ(g_pFirstGroup->AddEvent(INSERT_AT_END, EVENT_LAYOUT), nullptr);

    // Appends empty groups until one is refused; the loop needs no body because the condition does
    // the work. The highest key of group 2146 is 2'146'999'999, and those of a group 2147 would
    // run past INT_MAX, 2'147'483'647.
    while (LinkGroup(CountGroups(), std::make_unique<CEventGroup>("", GROUP_TYPE_PAGE))) {
    }
    EXPECT_EQ(CountGroups(), 2146);
    EXPECT_FALSE(g_EventClipboard.PasteGroups(g_pFirstGroup));
    // One message for each refusal: the paste of events, the join, the second AddEvent, the last
    // LinkGroup and the paste of groups. The count is asserted because the next line reads the
    // first element.
    ASSERT_EQ(messages.size(), 5U);
    EXPECT_TRUE(messages[0].starts_with("You cannot have more than 1000 items"));
}

TEST_F(List, APasteBringsBackAllThatTheCutDeleted)
{
    // Cut and paste places are strip positions. In "x|%a%|y" the cut at 2 takes a with the
    // comments on both sides, and its emptied group goes too. In "-abc|xy" position 1 is a
    // collapsed header, so the whole group goes.
    const struct {
        const char* job;
        int cutAt;
        const char* afterCut;
        char current;
        int pasteAt;
        const char* afterPaste;
    } cases[] = {
        {"abc", 2, "ac", 'c', 2, "acb"},          {"abc", 3, "ab", 'b', 1, "acb"},
        {"x|%a%|y", 2, "x|y", 'y', 2, "x|y|%a%"}, {"-abc|xy", 1, "xy", 'x', 1, "xy|abc"},
        {"-abc|xy", 1, "xy", 'x', 2, "abcxy"},    {"a%", 1, "_", 0, 1, "_|a%"},
    };
    for (const auto& each : cases) {
        Build(each.job);
        GoTo(each.cutAt);
        CutCurrentEvent();
        EXPECT_EQ(Outline(), each.afterCut);
        EXPECT_EQ(GetJobModifiedState(), JOB_CHANGED) << each.job;
        EXPECT_EQ(FirstSelectedEvent(), GetCurrentEvent());
        // When "a%" loses its page and its comment, a page without a label takes their place. The
        // first character of its empty label is the terminating zero, which is the 0 in that row.
        EXPECT_EQ(GetCurrentEvent()->Label()[0], each.current);
        GoTo(each.pasteAt);
        PasteAtCurrentEvent();
        EXPECT_EQ(Outline(), each.afterPaste);
        EXPECT_TRUE(IdsAreUnique());
    }

    // A job of a single page and nothing else refuses the cut with a message, unlike "a%" above,
    // where the page is not the only item.
    Build("a");
    GoTo(1);
    CutCurrentEvent();
    EXPECT_EQ(Outline(), "a");
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot delete last item!"});
}

TEST_F(List, CopiesOutliveTheirJobAndStartUnprepared)
{
    Build("ab|cd");
    Page('a')->m_pLayout = {1, 2, 3};
    // Any pointer will do as a handle here, as the test only checks that it is released once and
    // not copied.
    Page('a')->m_hPrerendered = this;
    Page('a')->m_nOnlineState = ONLINE_RENDERED;
    g_EventClipboard.AppendGroup(g_pFirstGroup);
    g_EventClipboard.AppendEvent(Page('d'));
    // Replaces the job whose events the clipboard was filled from. The one release belongs to the
    // source page; a copy that shared its handle would release it again.
    Build("x|y");
    EXPECT_EQ(released, 1);

    EXPECT_TRUE(g_EventClipboard.PasteGroups(g_pFirstGroup));
    // Only the second paste happens on-line. The commands below are therefore two for each of the
    // three pasted pages, with none for the groups that were pasted before.
    const ScopedValue online{g_bOnLine, true};
    EXPECT_TRUE(g_EventClipboard.PasteEvents(Page('y')));
    // As groups, the copies land behind x, with the single d in a group of its own. As events, all
    // three follow y inside its group.
    EXPECT_EQ(Outline(), "x|ab|d|yabd");
    EXPECT_EQ(commands, (std::vector<std::string>{"997 a", "999 a", "997 b", "999 b", "997 d", "999 d"}));
    EXPECT_EQ(Page('a')->m_pLayout, (Bytes{1, 2, 3}));
    EXPECT_EQ(Page('a')->m_hPrerendered, nullptr);
    EXPECT_EQ(Page('a')->m_nOnlineState, ONLINE_UNPREPARED);

    // A copy is of its source's kind and class, whatever kind the caller names.
    Build("a*");
    // A braced list is evaluated from left to right, so the DVE cue is appended before the page,
    // as the outline a**a expects. EVENT_DVE in the second call has to give way to the kind of its
    // source.
    const CRollEvent* copies[] = {g_pFirstGroup->InsertEventCopy(INSERT_AT_END, FindEvent(1, 3)),
                                  g_pFirstGroup->InsertNewEvent(Page('a'), INSERT_AT_END, EVENT_DVE)};
    EXPECT_EQ(Outline(), "a**a");
    EXPECT_TRUE(copies[0]->FindField(FIELD_SPACER));
    EXPECT_TRUE(copies[1]->FindField(FIELD_SIZE));
}

TEST_F(List, ANameIsGivenByTheEventsKindWhenNoneIsGiven)
{
    const std::pair<int, const char*> kinds[] = {
        {EVENT_DVE, "DVE (Unlabelled)"}, {EVENT_SWITCHER, "SWITCHER (Unlabelled)"}, {EVENT_COMMENT, ""}};
    for (const auto& [kind, name] : kinds) {
        const std::unique_ptr<CRollEvent> event = MakeEvent(kind);
        // A name field built without a name makes up a label from the kind of its event, and a
        // comment gets an empty one.
        EXPECT_EQ(CNameField(*event, nullptr).GetName(), name) << kind;
    }
    // The effect cues themselves always start with their stock names.
    EXPECT_EQ(MakeEvent(EVENT_DVE, "Squeeze")->NameField()->GetName(), "Stock DVE");
    EXPECT_EQ(MakeEvent(EVENT_SWITCHER)->NameField()->GetName(), "Stock SW");
}

// A client's time leaves the other end of the page where it is, and the page before then ends where it starts. A start
// past the end keeps the wait and moves the end, and an end before the start drops the wait, as typing them does.
TEST_F(List, ATimeSetByAClientLeavesTheOtherEndWhereItIs)
{
    using Setting = std::pair<FieldKind, const char*>;
    // At 25 frames a second the 50 frames and the wait of 10 make a duration of 00:00:02:10. Page
    // b starts from zero although a is set to end at two seconds, and each row expects the end of
    // a at the new start of b.
    const struct {
        std::vector<Setting> settings;
        std::array<const char*, 4> times; // in, out and duration of b, out of a
    } cases[] = {
        {{{FIELD_IN, "10:00:00:00"}, {FIELD_OUT, "10:00:10:00"}},
         {"10:00:00:00", "10:00:10:00", "00:00:10:00", "10:00:00:00"}},
        {{{FIELD_OUT, "10:00:10:00"}, {FIELD_IN, "10:00:00:00"}, {FIELD_DURATION, "00:00:05:00"}},
         {"10:00:00:00", "10:00:05:00", "00:00:05:00", "10:00:00:00"}},
        {{{FIELD_IN, "10:00:00:00"}}, {"10:00:00:00", "10:00:02:10", "00:00:02:10", "10:00:00:00"}},
        {{{FIELD_DURATION, "00:00:03:00"}}, {"00:00:00:00", "00:00:03:00", "00:00:03:00", "00:00:00:00"}},
        {{{FIELD_IN, "00:00:05:00"}}, {"00:00:05:00", "00:00:07:10", "00:00:02:10", "00:00:05:00"}},
        {{{FIELD_IN, "10:00:00:00"}, {FIELD_OUT, "09:00:00:00"}},
         {"10:00:00:00", "10:00:02:00", "00:00:02:00", "10:00:00:00"}},
    };
    for (const auto& [settings, times] : cases) {
        Build("ab");
        Page('a')->TimeField(FIELD_OUT)->Set(ParseTimeCode("00:00:02:00"));
        Page('b')->SetValue(FIELD_FRAMES, 50);
        Page('b')->SetValue(FIELD_WAIT, 10);
        // The settings go in one after the other, and each works on what the last one left. In the
        // second row the duration of five seconds comes last, so it keeps the start and pulls the
        // end back from 10:00:10:00 to 10:00:05:00.
        for (const auto& [kind, time] : settings)
            Page('b')->TimeField(kind)->Set(ParseTimeCode(time));
        const auto shown = [](FieldKind kind, char page) { return FormatTimeCode(Page(page)->Value(kind)); };
        EXPECT_EQ((std::array{shown(FIELD_IN, 'b'), shown(FIELD_OUT, 'b'), shown(FIELD_DURATION, 'b'),
                              shown(FIELD_OUT, 'a')}),
                  (std::array<std::string, 4>{times[0], times[1], times[2], times[3]}))
            << settings.front().second;
        // Wait and frames together have to fill the duration exactly. In the last row the wait is
        // dropped, and the 50 frames alone give 00:00:02:00.
        EXPECT_EQ(Page('b')->Value(FIELD_WAIT) + Page('b')->Value(FIELD_FRAMES),
                  TimeCodeToFrames(Page('b')->Value(FIELD_DURATION)));
    }
}

} // namespace

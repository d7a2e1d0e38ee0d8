// The fields' values into the event editor's controls and back.
#include "job/export/JobExport.h"
#include "job/fields/EditorControls.h"
#include "job/list/JobTimes.h"
#include "platform/controls/ControlMessages.h"
#include "tests/job/JobFixture.h"

namespace {

// Writes its value into the edit with the next id, as the real spinner does.
LRESULT CALLBACK SpinnerProc(HWND window, UINT message, WPARAM code, LPARAM value)
{
    if (message == WM_POS_SET && (code == POS_VALUE_AT_LONG || code == POS_VALUE_AT_FLOAT)) {
        const std::string text = code == POS_VALUE_AT_LONG ? std::to_string(*reinterpret_cast<const int*>(value))
                                                           : Format("%.2f", *reinterpret_cast<const float*>(value));
        SetDlgItemTextA(GetParent(window), GetDlgCtrlID(window) + 1, text.c_str());
    }
    return DefWindowProcA(window, message, code, value);
}

class EditorExchange : public JobFixture, protected EventEditorSite {
protected:
    EditorExchange()
    {
        for (const int id : {IDC_EVENT_NAME, IDC_EVENT_IN, IDC_EVENT_OUT, IDC_EVENT_DURATION, IDC_EVENT_FRAMES,
                             IDC_EVENT_WAIT, IDC_EVENT_SIZE})
            Add("EDIT", ES_AUTOHSCROLL, id);
        for (const int id : {IDC_EVENT_FRAMES_SPIN, IDC_EVENT_WAIT_SPIN, IDC_EVENT_SIZE_SPIN})
            SetWindowLongPtrA(Add("STATIC", 0, id), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SpinnerProc));
        for (const auto& [first, last] : {std::pair{IDC_EVENT_PATTERN_FIRST, IDC_EVENT_PATTERN_LAST},
                                          {IDC_EVENT_CHANNEL_1, IDC_EVENT_SOURCE_REMOTE},
                                          {IDC_EVENT_FRAMES_TOGGLE, IDC_EVENT_FRAMES_TOGGLE}}) {
            for (int id = first; id <= last; ++id)
                Add("BUTTON", BS_CHECKBOX, id);
        }
        AddCombo(IDC_EVENT_TRANSITION, g_aszTransitionNames);
        AddCombo(IDC_EVENT_TRIGGER, g_aszTriggerNames);
        m_nTriggerIndex = TRIGGER_TIME_CODE;
    }
    ~EditorExchange() override { DestroyWindow(m_page); }

    static void Type(CRollEvent* event, int id, const std::string& text)
    {
        event->ShowInEditor();
        SetControlText(id, text);
        event->ReadFromEditor();
    }

    static std::string Times(const CRollEvent* event)
    {
        return FormatTimeCode(event->Value(FIELD_IN), TIMECODE_SECONDS) + " " +
               FormatTimeCode(event->Value(FIELD_OUT), TIMECODE_SECONDS) + " wait " +
               std::to_string(event->Value(FIELD_WAIT));
    }

    HWND EditorWindow() const override { return m_page; }

private:
    HWND Add(const char* windowClass, DWORD style, int id)
    {
        return CreateWindowA(windowClass, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 80, 20, m_page,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    void AddCombo(int id, std::span<const char* const> entries)
    {
        const HWND combo = Add("COMBOBOX", CBS_DROPDOWNLIST, id);
        for (const char* entry : entries)
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }

    void SetPatternPage(int page, EventKindClass) override
    {
        m_nPatternPageBase = page <= PATTERN_PAGE_DVE ? page * PATTERNS_PER_PAGE : 0;
    }
    void SetDvePatternPage(int) override { m_nPatternPageBase = PATTERN_FIRST_DVE; }
    void RecalcTimes() override { RecalcJobTimes(); }

    HWND m_page = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr);
    ScopedValue<EventEditorSite*> m_site{g_pEventEditorSite, this};
    ScopedValue<WorkspaceMode> m_workspace{g_nWorkspace, WORKSPACE_SEQUENCER};
    ScopedValue<bool> m_created{g_bEventPageCreated, true};
};

TEST_F(EditorExchange, LookingAtAnEventChangesNothing)
{
    Build("abcd%*");
    Page('b')->SetValue(FIELD_TRANSITION, TRANSITION_WIPE);
    Page('b')->SetValue(FIELD_PATTERN, 63);
    Page('b')->SetValue(FIELD_WAIT, -3);
    Page('c')->SetValue(FIELD_CHANNELS, 6);
    Page('c')->SetValue(FIELD_SOURCE, SOURCE_REMOTE);
    Page('d')->SetValue(FIELD_FRAMES, 547);
    Page('d')->FramesField()->m_dSpeed = 0.329;
    Page('d')->FramesField()->m_bSpeedMode = true;
    ClearModifiedMarks();
    for (CRollEvent* event : AllEvents()) {
        event->ShowInEditor();
        // The times move while the editor still shows the old ones.
        RecalcJobTimes();
        event->ReadFromEditor();
        EXPECT_FALSE(event->IsModified()) << event->NumberText();
    }
}

TEST_F(EditorExchange, TypedTimesOutlastTheRecalculation)
{
    const struct {
        int control;
        const char *typed, *first, *second;
    } cases[] = {
        {IDC_EVENT_IN, "00:00:10:00", "01:00 10:00 wait 200", "10:00 11:00 wait 0"},
        {IDC_EVENT_IN, "00:00:01:20", "01:00 01:20 wait -5", "01:20 02:20 wait 0"},
        {IDC_EVENT_OUT, "00:00:05:00", "01:00 02:00 wait 0", "02:00 05:00 wait 50"},
        {IDC_EVENT_OUT, "00:00:01:00", "01:00 02:00 wait 0", "02:00 03:00 wait 0"},
        {IDC_EVENT_DURATION, "00:00:04:00", "01:00 02:00 wait 0", "02:00 06:00 wait 75"},
        {IDC_EVENT_FRAMES, "50", "01:00 02:00 wait 0", "02:00 04:00 wait 0"},
        {IDC_EVENT_WAIT, "-10", "01:00 02:00 wait 0", "02:00 02:15 wait -10"},
    };
    for (const auto& each : cases) {
        Build("a|b");
        Page('a')->SetValue(FIELD_IN, 0x100);
        Page('a')->SetValue(FIELD_FRAMES, 25);
        Page('b')->SetValue(FIELD_FRAMES, 25);
        RecalcJobTimes();
        Type(Page('b'), each.control, each.typed);
        RecalcJobTimes();
        EXPECT_EQ(Times(Page('a')), each.first) << each.typed;
        EXPECT_EQ(Times(Page('b')), each.second) << each.typed;
        EXPECT_EQ(ControlText(IDC_EVENT_OUT), FormatTimeCode(Page('b')->Value(FIELD_OUT)));
    }

    LastGroup()->m_pFirstEvent->SetValue(FIELD_TRIGGER, TRIGGER_GPI);
    EXPECT_TRUE(IsWindowEnabled(Control(IDC_EVENT_IN)));
    Page('b')->ShowInEditor();
    EXPECT_FALSE(IsWindowEnabled(Control(IDC_EVENT_IN)));
}

TEST_F(EditorExchange, TypedNumbersAreHeldToWhatTheFieldAllows)
{
    Build("a");
    CRollEvent* page = Page('a');
    CFramesField& length = *page->FramesField();
    Type(page, IDC_EVENT_SIZE, "6");
    EXPECT_EQ(page->Value(FIELD_SIZE), 1);
    Type(page, IDC_EVENT_FRAMES, "2000000000");
    EXPECT_GT(length.m_dSpeed, 0);

    length.m_nAgreedFrames = 25;
    for (const auto& [typed, frames] : {std::pair{"60", "50"}, {"10", "25"}}) {
        Type(page, IDC_EVENT_FRAMES, typed);
        EXPECT_EQ(ControlText(IDC_EVENT_FRAMES), frames);
    }
    length.m_bSpeedMode = true;
    Type(page, IDC_EVENT_FRAMES, "2");
    EXPECT_EQ(length.m_nFrames, 90);
}

TEST_F(EditorExchange, ATransitionThatNeedsAConversionIsNotTaken)
{
    const struct {
        int index, chosen, expected;
        std::size_t messages;
    } cases[] = {{2, TRANSITION_PUSH, TRANSITION_PUSH, 0},       {2, TRANSITION_CG_EFFECT, TRANSITION_WIPE, 0},
                 {2, TRANSITION_HW_EFFECT, TRANSITION_CUT, 1},   {2, TRANSITION_COMMENT, TRANSITION_CUT, 1},
                 {3, TRANSITION_COMMENT, TRANSITION_COMMENT, 0}, {4, TRANSITION_CUT, TRANSITION_HW_EFFECT, 0}};
    for (const auto& each : cases) {
        Build("ab*");
        messages.clear();
        CRollEvent* event = FindEvent(1, each.index);
        event->SetValue(FIELD_TRANSITION, TRANSITION_WIPE);
        event->ShowInEditor();
        SetComboChoice(IDC_EVENT_TRANSITION, each.chosen);
        event->ReadFromEditor();
        EXPECT_EQ(event->Value(FIELD_TRANSITION), each.expected);
        EXPECT_EQ(messages, std::vector<std::string>(each.messages, "Invalid Conversion"));
    }

    g_pFirstGroup->m_pFirstEvent->ShowInEditor();
    SetComboChoice(IDC_EVENT_TRIGGER, -1);
    g_pFirstGroup->m_pFirstEvent->ReadFromEditor();
    EXPECT_EQ(g_pFirstGroup->Trigger(), TRIGGER_TIME_CODE);
}

// Each page's name column in the sequence text, in the job's order.
std::vector<std::string> ExportedNames(const std::string& path)
{
    EXPECT_TRUE(ExportSequenceTextFile(path, "Product", [] {}));
    std::vector<std::string> names;
    for (const std::string& line : Split(std::string{AsText(ReadWholeFile(path).value_or(Bytes{}))}, "\r\n")) {
        constexpr size_t NAME_COLUMN = 6;
        if (const std::vector<std::string> columns = Split(line, ",");
            !line.starts_with('%') && columns.size() > NAME_COLUMN)
            names.push_back(columns[NAME_COLUMN]);
    }
    return names;
}

TEST_F(EditorExchange, ALabelTypedForAPageNamesItAsAClientsLabelDoes)
{
    for (const std::string label : {"Tonight's Headlines", ""}) {
        SCOPED_TRACE(label);
        Build("ab");
        CNameField& typed = *Page('a')->NameField();
        CNameField& set = *Page('b')->NameField();
        for (CNameField* name : {&typed, &set})
            name->SetName("C:\\STILLS\\00000001.PXS");
        Type(&typed.Event(), IDC_EVENT_NAME, label);
        set.SetName(label);
        set.m_bNamedByUser = !label.empty();

        const std::string quoted = '"' + label + '"';
        EXPECT_EQ(ExportedNames(folder.File("roll.txt")), (std::vector<std::string>{quoted, quoted}));
        EXPECT_EQ(typed.m_bNamedByUser, set.m_bNamedByUser);
    }
}

TEST_F(EditorExchange, WhatWasTypedReachesTheEventItWasTypedForAndNoOther)
{
    const auto readAll = [] {
        for (CRollEvent* event : AllEvents())
            event->ReadFromEditor();
    };
    Build("abc");
    Page('b')->ShowInEditor();
    SetControlText(IDC_EVENT_NAME, "B");
    g_pFirstGroup->InsertAt(2, MakeEvent(EVENT_LAYOUT));
    ShowWindow(EditorWindow(), SW_HIDE);
    readAll();
    EXPECT_EQ(Outline(), "_abc");
    m_bForceRead = true;
    readAll();
    EXPECT_EQ(Outline(), "_aBc");

    // A hidden page keeps the old values, and so does one whose event is gone.
    Page('a')->ShowInEditor();
    readAll();
    ShowWindow(EditorWindow(), SW_SHOWNA);
    Page('B')->ShowInEditor();
    UnlinkEvent(Page('B'));
    readAll();
    EXPECT_EQ(Outline(), "_ac");
}

} // namespace

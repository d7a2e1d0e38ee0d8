#include "playout/sequencer/time/TimeCodeEdit.h"

#include <gtest/gtest.h>

namespace {

class TimeCodeEdit : public testing::Test {
protected:
    void SetUp() override
    {
        m_parent = CreateWindowA("Static", "", WS_POPUP, 0, 0, 200, 40, nullptr, nullptr, nullptr, nullptr);
        CreateWindowA("Edit", "", WS_CHILD, 0, 0, 200, 20, m_parent, reinterpret_cast<HMENU>(1), nullptr, nullptr);
        m_edit.SubclassDlgItem(1, m_parent);
        m_edit.SetTime(0, 0, 0, 0);
    }

    void TearDown() override { DestroyWindow(m_parent); }

    // '<' and '>' are the cursor keys and 'D' is Delete; anything else is typed.
    void Type(std::string_view keys)
    {
        for (const char key : keys) {
            const WPARAM code = key == '<' ? VK_LEFT : key == '>' ? VK_RIGHT : key == 'D' ? VK_DELETE : 0;
            m_edit.Send(WM_KEYDOWN, code ? code : LOBYTE(VkKeyScanA(key)));
            if (!code)
                m_edit.Send(WM_CHAR, key);
        }
    }

    HWND m_parent = nullptr;
    CTimeCodeEdit m_edit{25};
};

TEST_F(TimeCodeEdit, KeysOverwriteDigitsAndStepOverColons)
{
    const struct {
        int start, end;
        const char* keys;
        const char* text;
        int caret;
    } cases[] = {
        {1, 1, "9", "19:22:33:11", 3},    {0, 0, "012345678", "01:23:45:67", 11}, {2, 2, "5", "11:52:33:11", 4},
        {3, 3, "\b", "10:22:33:11", 1},   {0, 0, "\b", "01:22:33:11", 0},         {4, 4, "D", "11:20:33:11", 6},
        {11, 11, "D", "11:22:33:11", 11}, {0, 0, "a.-: ", "11:22:33:11", 0},      {6, 6, "<<>", "11:22:33:11", 4},
        {1, 7, "7", "17:00:03:11", 3},    {0, 11, "D", "00:00:00:00", 11},        {2, 5, "D", "11:00:33:11", 6},
    };
    for (const auto& [start, end, keys, text, caret] : cases) {
        SCOPED_TRACE(testing::Message() << keys << " at " << start);
        m_edit.SetTime(11, 22, 33, 11);
        m_edit.Send(EM_SETSEL, start, end);
        Type(keys);
        EXPECT_EQ(m_edit.Text(), text);
        EXPECT_EQ(m_edit.Send(EM_GETSEL), MAKELONG(caret, caret));
    }
}

TEST_F(TimeCodeEdit, LeavingCarriesAnOverflow)
{
    m_edit.Send(EM_SETSEL, 9, 9);
    Type("9");
    EXPECT_EQ(m_edit.Text(), "00:00:00:90");
    m_edit.Send(WM_KILLFOCUS);
    EXPECT_EQ(m_edit.Text(), "00:00:03:15");
    EXPECT_TRUE(m_edit.Send(EM_GETMODIFY));
}

TEST_F(TimeCodeEdit, TakesOnlyTimesWithinADay)
{
    const std::pair<const char*, const char*> cases[] = {{"01:02:03:04", "01:02:03:04"},
                                                         {"1:2:3:4", "01:02:03:04"},
                                                         {"00:00:00:000", "01:02:03:04"},
                                                         {"00:00:75:00", "00:01:15:00"},
                                                         {"25:00:00:00", "23:59:59:24"}};
    for (const auto& [given, shown] : cases) {
        SetWindowTextA(m_edit, given);
        EXPECT_EQ(m_edit.Text(), shown) << given;
    }
    m_edit.SetTime(1, 2, 3, -1);
    EXPECT_EQ(m_edit.Text(), "00:00:00:00");
}

} // namespace

// The template registry: its file, and its manager with an owner window in this process.

#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/controls/ControlLibraries.h"
#include "platform/recorddb/RecordDb.h"
#include "registry/RegistryIds.h"
#include "registry/RegistryList.h"
#include "registry/RegistryManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <windowsx.h>

#include <deque>

namespace {

using Lines = std::vector<std::string>;

// The file refuses every write to this position, as a full disk would.
constexpr WORD UNWRITABLE = 666;

std::string RegistryPath()
{
    return JoinPath(ProgramFolder(), "tessal.reg");
}

std::string ItemText(HWND dialog, int id)
{
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The registry is initialised once for the process, so all tests share one file. It starts with a cut version record.
class Registry : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static const bool prepared = [] {
            DbRemoveFile(RegistryPath());
            sqlite3* connection = nullptr;
            sqlite3_open(RegistryPath().c_str(), &connection);
            const std::string table =
                Format("CREATE TABLE records(key INTEGER PRIMARY KEY CHECK(key <> %d), name, data, crc)",
                       RegistryKey(REGCAT_DVE, UNWRITABLE));
            sqlite3_exec(connection, table.c_str(), nullptr, nullptr, nullptr);
            sqlite3_close(connection);
            return DbWrite(UniqueDb{DbOpen(RegistryPath())}.get(), 1, Bytes(11)) && LoadCustomControlDlls();
        }();
        ASSERT_TRUE(prepared && RegistryInit());
    }

    void TearDown() override
    {
        for (const RegistryEntry& entry : RegistryListItems(REGCAT_DVE))
            EXPECT_TRUE(RegistryDeleteItem(REGCAT_DVE, entry.position));
        EXPECT_EQ(RegistryOpen(), 1) << "a use of the file was not given up";
        RegistryClose();
    }

    // Item n is named "item n" and holds "data n".
    static void Fill(std::initializer_list<WORD> positions)
    {
        for (const WORD position : positions)
            ASSERT_TRUE(RegistryWriteItem(REGCAT_DVE, position, Format("item %d", position),
                                          AsBytes(Format("data %d", position))));
    }

    static Lines Contents()
    {
        Lines lines;
        for (const RegistryEntry& entry : RegistryListItems(REGCAT_DVE)) {
            const std::string data{AsText(RegistryReadItem(REGCAT_DVE, entry.position).value().data)};
            lines.push_back(Format("%d, %s, %s", entry.position, entry.name.c_str(), data.c_str()));
        }
        return lines;
    }

    static DbName StoredName(WORD category, WORD position)
    {
        DbName name{};
        EXPECT_TRUE(DbRead(UniqueDb{DbOpenToRead(RegistryPath())}.get(), RegistryKey(category, position), &name));
        return name;
    }
};

TEST_F(Registry, StartsWithItsVersionAndItsCategories)
{
    const RegistryItem version = RegistryReadItem(REGCAT_GENERAL, 1).value();
    EXPECT_EQ(version.name, "VersionInfo");
    EXPECT_EQ(version.data, (Bytes{0x0C, 0, 0, 0, 0x6A, 0, 0x10, 0x01, 0, 0, 0, 0}));
    EXPECT_EQ(StoredName(REGCAT_GENERAL, 1)[0], '\xFF');

    Lines categories;
    for (WORD position = 2; const auto item = RegistryReadItem(REGCAT_GENERAL, position); ++position) {
        EXPECT_EQ(item->data.size(), 64u);
        categories.push_back(item->name + ": " + AsText(item->data).data());
    }
    EXPECT_EQ(categories, (Lines{"Title Templates: Template", "Digital Video Effects: DVE", "Switcher Effects: Effect",
                                 "Digital Store Folios: Folio", "News Edit Tables: Table"}));
}

TEST_F(Registry, TheFileIsOpenOnlyWhileItIsInUse)
{
    EXPECT_EQ(RegistryOpen(), 1);
    EXPECT_EQ(RegistryOpen(), 2);
    EXPECT_EQ(RegistryClose(), 1);
    EXPECT_FALSE(UniqueDb{DbOpen(RegistryPath())});
    EXPECT_EQ(RegistryClose(), 0);

    const UniqueDb otherProgram{DbOpen(RegistryPath())};
    ASSERT_TRUE(otherProgram);
    EXPECT_EQ(RegistryOpen(), 0);
    EXPECT_FALSE(RegistryWriteItem(REGCAT_DVE, 1, "name", {}));
    EXPECT_EQ(RegistryShowDialog(nullptr, REGCAT_DVE, 0, nullptr), REGISTRY_ERROR_NO_FILE);
}

TEST_F(Registry, ALongNameIsCutAndTerminated)
{
    ASSERT_TRUE(RegistryWriteItem(REGCAT_DVE, 1, std::string(80, 'n'), {}));
    EXPECT_EQ(RegistryReadItem(REGCAT_DVE, 1).value().name, std::string(62, 'n'));
    EXPECT_EQ(StoredName(REGCAT_DVE, 1).front(), 2);
    EXPECT_EQ(StoredName(REGCAT_DVE, 1).back(), 0);
}

TEST_F(Registry, AFreePositionIsTheKeyAfterAnUnbrokenRun)
{
    Fill({2, 3, 5, 65534, 65535});
    const auto from = [](WORD position) { return RegistryFindFreePosition(RegistryKey(REGCAT_DVE, position)); };
    EXPECT_EQ(from(1), RegistryKey(REGCAT_DVE, 1));
    EXPECT_EQ(from(2), RegistryKey(REGCAT_DVE, 4));
    // The run does not end with its category: the key after the last position is the next category's first.
    EXPECT_EQ(from(65534), RegistryKey(REGCAT_SWITCHER, 0));
    ASSERT_TRUE(RegistryWriteItem(REGCAT_SWITCHER, 0, "next category", {}));
    EXPECT_EQ(from(65534), RegistryKey(REGCAT_SWITCHER, 1));
}

TEST_F(Registry, AMoveNeverLosesTheItem)
{
    Fill({1});
    const auto move = [](WORD from, WORD to) {
        return RegistryMoveRecord(RegistryKey(REGCAT_DVE, from), RegistryKey(REGCAT_DVE, to));
    };
    EXPECT_TRUE(move(1, 1));
    EXPECT_FALSE(move(1, UNWRITABLE));
    EXPECT_FALSE(move(9, 1));
    EXPECT_TRUE(move(1, 4));
    EXPECT_EQ(Contents(), Lines{"4, item 1, data 1"});
}

// Plays the owner, who supplies the data and hears what happened, and the operator, who answers each dialog.
class Manager : public Registry {
protected:
    using Reply = std::function<void(HWND dialog)>;

    void SetUp() override
    {
        s_current = this;
        m_owner = CreateWindowA("Static", "Owner", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandle(nullptr), 0);
        SubclassWindow(m_owner, OwnerProc);
        SetTimer(m_owner, 1, USER_TIMER_MINIMUM, nullptr);
    }

    void TearDown() override
    {
        DestroyWindow(m_owner);
        EXPECT_TRUE(m_replies.empty()) << "a dialog did not come";
        Registry::TearDown();
    }

    void Open(DWORD flags = 0)
    {
        auto* block = new (std::malloc(sizeof(RegistryDialogBlock)))
            RegistryDialogBlock{nullptr, flags | RDF_MODELESS, m_owner, REGCAT_DVE};
        m_manager = CreateDialogParamA(nullptr, "REG_MAIN", m_owner, RegistryDlg, reinterpret_cast<LPARAM>(block));
        ASSERT_TRUE(m_manager);
    }

    // Selects the position's line, presses a button, and gives the dialogs that follow these replies.
    void Press(int button, WORD position, std::deque<Reply> replies = {})
    {
        m_replies = std::move(replies);
        RegistryListSelect(GetDlgItem(m_manager, IDC_REG_LIST), position);
        SendMessage(m_manager, WM_COMMAND, button, 0);
        EXPECT_TRUE(m_replies.empty()) << "a dialog did not come";
    }

    static Reply Button(int id)
    {
        return [id](HWND dialog) { SendMessage(dialog, WM_COMMAND, id, 0); };
    }

    static Reply Enter(const char* position, const std::string& name)
    {
        return [=](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_REG_POSITION, position);
            SetDlgItemTextA(dialog, IDC_REG_NAME, name.c_str());
            Button(IDOK)(dialog);
        };
    }

    // The reply, once the control has been seen to show that text.
    static Reply Seeing(int id, const std::string& text, const Reply& reply)
    {
        return [=](HWND dialog) {
            EXPECT_EQ(ItemText(dialog, id), text);
            reply(dialog);
        };
    }

    // The list's lines, the selected one marked with a star.
    Lines Listed() const
    {
        const HWND list = GetDlgItem(m_manager, IDC_REG_LIST);
        Lines lines;
        for (int index = 0; index < ListBox_GetCount(list); ++index) {
            char text[128] = {};
            ListBox_GetText(list, index, text);
            lines.push_back(std::string{Trim(text)} + (index == ListBox_GetCurSel(list) ? "*" : ""));
        }
        return lines;
    }

    HWND m_owner = nullptr;
    HWND m_manager = nullptr;
    HGLOBAL m_supplied = nullptr;
    std::deque<Reply> m_replies;
    std::vector<std::pair<WPARAM, int>> m_heard; // the outcomes and their positions
    std::string m_loaded;
    bool m_keepOpen = false;

private:
    LRESULT OnNotify(WPARAM code, RegistryRequest& request)
    {
        if (code == RNC_SUPPLYDATA) {
            m_supplied = GlobalAlloc(GMEM_MOVEABLE, sizeof "new");
            std::strcpy(static_cast<char*>(GlobalLock(m_supplied)), "new");
            GlobalUnlock(m_supplied);
            request.data = m_supplied;
            request.size = 3;
            request.dataFlags = RRF_GLOBAL | RRF_FREE;
        }
        else if (code == RNC_LOADED) {
            m_loaded.assign(static_cast<const char*>(request.data), request.size);
            RegistryReleaseData(request);
        }
        else if (code >= RNC_ADDED) {
            m_heard.emplace_back(code, request.position);
        }
        return code != RNC_CLOSING || m_keepOpen;
    }

    // A dialog that nobody expected is turned down, so that the test fails and does not hang.
    void ReplyToDialog()
    {
        HWND waiting = nullptr;
        const auto find = [](HWND window, LPARAM found) -> BOOL {
            if (IsWindowVisible(window) && IsWindowEnabled(window) && window != s_current->m_manager &&
                GetWindow(window, GW_OWNER))
                *reinterpret_cast<HWND*>(found) = window;
            return TRUE;
        };
        EnumThreadWindows(GetCurrentThreadId(), find, reinterpret_cast<LPARAM>(&waiting));
        if (!waiting)
            return;
        if (m_replies.empty()) {
            ADD_FAILURE() << "an unexpected dialog";
            m_replies.push_back(Button(GetDlgItem(waiting, IDNO) ? IDNO : IDCANCEL));
        }
        const Reply reply = m_replies.front();
        m_replies.pop_front();
        reply(waiting);
    }

    static LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_REGISTRY_NOTIFY)
            return s_current->OnNotify(wParam, *reinterpret_cast<RegistryRequest*>(lParam));
        if (message == WM_TIMER)
            s_current->ReplyToDialog();
        return DefWindowProcA(window, message, wParam, lParam);
    }

    static inline Manager* s_current = nullptr;
};

TEST_F(Manager, AddProposesTheFirstFreePositionAndMakesRoomAtATakenOne)
{
    Fill({1, 7});
    Open();
    Press(IDC_REG_ADD, 0, {Seeing(IDC_REG_POSITION, "2", Seeing(IDC_REG_NAME, "new DVE", Button(IDOK)))});
    EXPECT_EQ(StoredName(REGCAT_DVE, 2)[0], '2');
    Press(IDC_REG_ADD, 0,
          {Enter("7", "first try"), Button(IDC_REG_RESOLVE_CANCEL), Enter("7", "swapped"),
           Seeing(IDC_REG_CONFLICT_TEXT, "A Registry Item already exists at position 7.",
                  Seeing(IDC_REG_SWAP_TEXT, "to move item 7 to item 3 and to place the new item at position 7.",
                         Button(IDC_REG_SWAP)))});
    Press(IDC_REG_ADD, 0, {Enter("1", "replaced"), Button(IDC_REG_OVERWRITE)});

    EXPECT_EQ(Contents(), (Lines{"1, replaced, new", "2, new DVE, new", "3, item 7, data 7", "7, swapped, new"}));
    EXPECT_EQ(Listed(), (Lines{"1\treplaced*", "2\tnew DVE", "3\titem 7", "7\tswapped"}));
    EXPECT_EQ(m_heard, (decltype(m_heard){{RNC_ADDED, 2}, {RNC_ADDED, 7}, {RNC_ADDED, 1}}));
}

TEST_F(Manager, AddRefusesImpossiblePositionsAndReleasesTheDataWhenGivenUp)
{
    Open();
    Press(IDC_REG_ADD, 0, {Enter("65537", "wraps"), Enter("0", "zero"), Button(IDCANCEL)});
    EXPECT_EQ(GlobalFlags(m_supplied), UINT{GMEM_INVALID_HANDLE});
    EXPECT_EQ(Contents(), Lines{});

    Press(IDC_REG_ADD, 0, {Enter("65535", std::string(63, 'n'))});
    EXPECT_EQ(Contents(), Lines{"65535, " + std::string(62, 'n') + ", new"});
}

TEST_F(Manager, RenameMovesSwapsAndOverwrites)
{
    Fill({1, 2, 3, 9});
    Open();
    Press(IDC_REG_RENAME, 1, {Enter("5", "moved")});
    EXPECT_EQ(m_heard, (decltype(m_heard){{RNC_RENAME_OLD, 1}, {RNC_RENAME_NEW, 5}}));
    Press(IDC_REG_RENAME, 2, {Enter("3", "swapped"), Button(IDC_REG_SWAP)});
    Press(IDC_REG_RENAME, 5, {Enter("9", "on top"), Button(IDC_REG_OVERWRITE)});
    Press(IDC_REG_RENAME, 2, {Enter("2", "in place")});

    EXPECT_EQ(Contents(), (Lines{"2, in place, data 3", "3, swapped, data 2", "9, on top, data 1"}));
    EXPECT_EQ(Listed(), (Lines{"2\tin place*", "3\tswapped", "9\ton top"}));
}

TEST_F(Manager, ARenameThatCannotBeWrittenChangesNothing)
{
    Fill({1});
    Open();
    Press(IDC_REG_RENAME, 1, {Enter("666", "lost")});
    EXPECT_EQ(Contents(), Lines{"1, item 1, data 1"});
    EXPECT_EQ(Listed(), Lines{"1\titem 1*"});
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(Manager, UpdateAndDeleteAskFirstAndSparePositionZero)
{
    Fill({0, 1, 2});
    Open();
    Press(IDC_REG_UPDATE, 2, {Button(IDNO)});
    Press(IDC_REG_DELETE, 1, {Button(IDNO)});
    Press(IDC_REG_DELETE, 0);
    EXPECT_EQ(Contents(), (Lines{"0, item 0, data 0", "1, item 1, data 1", "2, item 2, data 2"}));

    Press(IDC_REG_UPDATE, 1, {Button(IDYES)});
    Press(IDC_REG_DELETE, 2, {Button(IDYES)});
    EXPECT_EQ(Contents(), (Lines{"0, item 0, data 0", "1, item 1, new"}));
    EXPECT_EQ(Listed(), (Lines{"0\titem 0", "1\titem 1*"}));
    EXPECT_EQ(m_heard, (decltype(m_heard){{RNC_UPDATED, 1}, {RNC_DELETED, 2}}));
}

TEST_F(Manager, TheOwnerGetsTheLoadedItemAndMayKeepTheDialogOpen)
{
    Fill({4});
    Open(RDF_LOAD_ON_OK);
    m_keepOpen = true;
    Press(IDOK, 4);
    EXPECT_EQ(m_loaded, "data 4");
    EXPECT_TRUE(IsWindow(m_manager));
    m_keepOpen = false;
    Press(IDCANCEL, 4);
    EXPECT_FALSE(IsWindow(m_manager));
}

TEST_F(Manager, ThePickerOffersOnlyLoadAndCancelAndReturnsTheItem)
{
    Fill({4, 12});
    m_replies = {[](HWND dialog) {
        for (const int id : {IDC_REG_ADD, IDC_REG_UPDATE, IDC_REG_RENAME, IDC_REG_DELETE, IDC_REG_LOAD, IDOK, IDCANCEL})
            EXPECT_EQ(IsWindowVisible(GetDlgItem(dialog, id)), id == IDC_REG_LOAD || id == IDCANCEL) << id;
        RegistryListSelect(GetDlgItem(dialog, IDC_REG_LIST), 12);
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDC_REG_LIST, LBN_DBLCLK), 0);
    }};
    RegistryRequest request;
    ASSERT_EQ(RegistryShowDialog(m_owner, REGCAT_DVE, 0x1CF, &request), 1);
    EXPECT_EQ(request.position, 12);
    EXPECT_STREQ(request.name, "item 12");
    EXPECT_EQ(std::string(static_cast<const char*>(request.data), request.size), "data 12");
    RegistryReleaseData(request);

    m_replies = {Button(IDCANCEL)};
    EXPECT_EQ(RegistryShowDialog(m_owner, REGCAT_DVE, 0x1CF, &request), 0);
    EXPECT_EQ(RegistryShowDialog(m_owner, REGCAT_DVE, 0x1CF, nullptr), REGISTRY_ERROR_NO_REQUEST);
}

} // namespace

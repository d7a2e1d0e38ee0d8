// The programs that take the on-line files, a second instance, and the font manager.

#include "tests/system/support/StandInHost.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT COMMAND_FONT_MANAGER = 196;
constexpr UINT CLIP_LIST_CHANGED = 0x801;

// The codes that the font manager and the titler exchange.
enum PartnerCode : WPARAM {
    TITLER_HERE = 0x1,
    PARTNER_ENDED = 0x400,
    PARTNER_HERE = 0x800,
    PARTNER_SHOWN = 0x1000,
};

// Answers the font manager's registration as the titler does.
class StandInTitler : public PeerWindow {
public:
    StandInTitler() : PeerWindow("Titler") {}

    // Every process that registers the same string gets the same number, so this matches the font
    // manager's messages without a shared constant.
    const UINT notify = RegisterWindowMessage("EDITOR_NOTIFY");
    // Null until PARTNER_HERE has been handled; the close at the end of the last test is posted to
    // it.
    HWND partner = nullptr;

    int Heard(WPARAM code) const
    {
        return static_cast<int>(std::ranges::count(Received(notify), code, &Message::wParam));
    }

private:
    // Answers the registration alone. The other codes need no handling here, because Heard counts
    // them from the received messages.
    void OnMessage(const Message& message) override
    {
        if (message.id != notify || message.wParam != PARTNER_HERE)
            return;
        partner = reinterpret_cast<HWND>(message.lParam);
        // The partner's window came in lParam, and the answer carries this window the same way, so
        // that the partner knows where to report its end.
        SendMessage(partner, notify, TITLER_HERE, reinterpret_cast<LPARAM>(Window()));
    }
};

std::string ClipListEntry(const std::string& key)
{
    char value[2 * MAX_PATH]{};
    // The file name has no folder, so the profile functions use the Windows directory and not the
    // program's folder. The list therefore outlives a test, which must set COUNT itself.
    GetPrivateProfileString("PRN_CLIP_UPDATE", key.c_str(), "", value, sizeof value, "qy.ini");
    return value;
}

// Returns when the second instance has ended.
void StartSecondInstance(const Program& program, const std::string& file)
{
    // Both paths are quoted because either may contain blanks; without an application name,
    // CreateProcess takes the program from the first quoted part.
    std::string line = '"' + program.File("tessaly.exe") + "\" \"" + file + "\" -O";
    STARTUPINFO startup{sizeof startup};
    PROCESS_INFORMATION started{};
    // CreateProcess may write to the command line, so it gets the string's own buffer. The ASSERT
    // needs a function that returns void, and a failure leaves this function only.
    ASSERT_TRUE(CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
    const UniqueHandle process{started.hProcess}, thread{started.hThread};
    // A timeout of 0 only asks whether the process has ended, which leaves the length of the wait
    // to Await.
    Await("the second instance to end", [&] { return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0; });
}

// Programs that open the registry's dialogs find their procedures by the names that a 32-bit compiler gives them.
TEST(OtherPrograms, FindTheRegistryDialogProceduresByTheirDecoratedNames)
{
    const std::string program = JoinPath(BuildPath("TESSALY_DIST"), "tessaly.exe");
    // With this flag the image is mapped without loading its imports or running its entry point,
    // so its exports can be looked up without starting the program.
    const UniqueModule image{LoadLibraryExA(program.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES)};
    ASSERT_TRUE(image);
    // The number after the @ is the size of the arguments in bytes: a dialog procedure's four
    // arguments of 4 bytes make 16.
    for (const char* name : {"_RegistryDlg@16", "_RegEditDlg@16", "_ResolveDlg@16"})
        EXPECT_TRUE(GetProcAddress(image.get(), name)) << name;
}

TEST(OtherPrograms, TheAtomsNameTheJobAndEachRenderedFileOnce)
{
    const UINT saved = RegisterWindowMessage("ORISKA_SAVE_NOTIFY");
    const PeerWindow receiver{"Tamrik 3"};
    Program program;
    program.Setting("Preferences", "OemType", "1");
    program.Start();
    program.MakePages({"1", "2", "3", "4", "5", "6", "7", "8"});
    program.Control("file", "saveas", program.File("NEWS.TLJ"));

    std::vector<std::string> expected{ToUpper(program.File("NEWS.TLJ"))};
    for (const std::string& name : ListFiles(program.File("NEWS"), "*.*"))
        expected.push_back(ToUpper(program.File("NEWS\\" + name)));
    // One job file and eight rendered pages. A folder with files missing would otherwise shorten
    // the expected list unnoticed.
    ASSERT_EQ(expected.size(), 9U);

    // Gathers the names from all messages so far, so it can be polled while more arrive. One atom
    // may hold several names: "A,B" and then "C" give A, B and C. Sorting ignores the order of
    // arrival but keeps duplicates, so a file named twice fails the comparison.
    const auto named = [&] {
        std::vector<std::string> names;
        for (const PeerWindow::Message& message : receiver.Received(saved)) {
            EXPECT_EQ(message.wParam, reinterpret_cast<WPARAM>(program.Frame()));
            EXPECT_EQ(HIWORD(message.lParam), 2);
            // An atom's name has at most 255 characters, which leaves one byte for the terminator.
            char text[256]{};
            GlobalGetAtomName(LOWORD(message.lParam), text, sizeof text);
            std::ranges::copy(Split(ToUpper(text), ","), std::back_inserter(names));
        }
        std::ranges::sort(names);
        return names;
    };
    std::ranges::sort(expected);
    EXPECT_EVENTUALLY(named(), expected);
    program.Exit();
    // The atoms must still give their names after the program has ended, and ending must not
    // announce a file again.
    EXPECT_EQ(named(), expected);
    EXPECT_GT(receiver.Received(saved).size(), 1U);
}

TEST(OtherPrograms, TheClipListOnlyGrows)
{
    const PeerWindow studio{"", "QY_STUDIO"};
    // Entries count from 0, so with 3 already there the two pages become IMAGE0003 and IMAGE0004,
    // and COUNT becomes 5.
    WritePrivateProfileString("PRN_CLIP_UPDATE", "COUNT", "3", "qy.ini");
    Program program;
    program.Setting("Preferences", "OemType", "2");
    program.Start();
    program.MakePages({"One", "Two"});
    program.Set("rendername", "SECOND");
    program.Set("speed", "10");
    program.Control("file", "saveas", program.File("NEWS.TLJ"));

    EXPECT_EVENTUALLY(studio.Received(CLIP_LIST_CHANGED).size(), 1U);
    EXPECT_EQ(ClipListEntry("COUNT"), "5");
    const std::string second = ClipListEntry("IMAGE0004");
    // The path ends at the first comma; the fields after it are compared as a whole below.
    const std::string file = second.substr(0, second.find(','));
    EXPECT_EQ(WithExtension(file, ""), ToUpper(program.File("NEWS\\SECOND")));
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(second, file + ",0,240,0,0");

    // Save As opens the job again at its first item, so the second page must be chosen before it is edited.
    program.Set("jobposition", "2");
    program.Set("text", "Changed");
    program.Control("file", "save");
    EXPECT_EVENTUALLY(studio.Received(CLIP_LIST_CHANGED).size(), 2U);
    const int count = LeadingInt(ClipListEntry("COUNT"));
    EXPECT_GT(count, 5);
    EXPECT_EQ(ClipListEntry("IMAGE0004"), second);
    // The newest entry is COUNT - 1, so a COUNT of 6 would mean IMAGE0005. How many entries a save
    // adds is left open, but the last must name the second page's file.
    EXPECT_TRUE(ClipListEntry(Format("IMAGE%04d", count - 1)).starts_with(file));
}

TEST(OtherPrograms, ASecondInstanceOpensItsJobInTheFirstAndAStillSelectsItsEvent)
{
    Program program;
    program.Start();
    program.MakePages({"One", "Two", "Three"});
    // MakePages leaves the third page current, so 12 names page 3 and 77 names page 2. Neither
    // name equals its position, so a still selected by its number alone would give the wrong page.
    program.Set("rendername", "12");
    program.Set("jobposition", "2");
    program.Set("rendername", "77");
    program.Control("file", "saveas", program.File("NEWS.TLJ"));
    // With another job open, the second instance must make the first one change jobs and not only
    // the selection.
    program.Control("file", "new");
    program.MakePages({"Other"});
    program.Control("file", "saveas", program.File("OTHER.TLJ"));

    StartSecondInstance(program, program.File("news\\12.pxs"));
    EXPECT_EVENTUALLY(program.Get("jobposition"), "3");
    EXPECT_TRUE(IsSamePath(program.Get("jobname"), program.File("NEWS.TLJ")));
    StartSecondInstance(program, program.File("news\\77.pxs"));
    EXPECT_EVENTUALLY(program.Get("jobposition"), "2");

    // Another process's pointer is not read.
    SendMessage(program.Frame(), RegisterWindowMessage("ORISKA_LOAD_NOTIFY"), 0, 0x1234);
    EXPECT_EQ(program.Get("total"), "3");
    StartSecondInstance(program, program.File("other.tlj"));
    EXPECT_EVENTUALLY(program.Get("total"), "1");
    EXPECT_TRUE(IsSamePath(program.Get("jobname"), program.File("OTHER.TLJ")));
}

TEST(OtherPrograms, TheFontManagerComesAndGoesWithItsMenuItemAndEndsWithTheProgram)
{
    Program program;
    program.Start();
    // Looked up at each call, because a restarted font manager has a new window.
    const auto manager = [] { return FindWindow(nullptr, "Font Manager"); };
    const auto open = [&] {
        program.Command(COMMAND_FONT_MANAGER);
        Await("the font manager", [&] { return IsWindowVisible(manager()) && Answers(manager()); });
        // Its registration was posted before it showed, and so is served before this call.
        program.Get("total");
    };
    open();
    const HWND list = FindDescendant(manager(), [](HWND child) { return EqualsNoCase(WindowClass(child), "ListBox"); });
    EXPECT_NE(SendMessage(list, LB_FINDSTRING, -1, reinterpret_cast<LPARAM>("Liberation Sans")), LB_ERR);
    program.Command(COMMAND_FONT_MANAGER);
    EXPECT_EVENTUALLY(manager(), nullptr);

    ASSERT_TRUE(WaitUntil([&] { return MoveFile(program.File("ZFMMGR.EXE").c_str(), program.File("away").c_str()); }));
    // Posted, because a call would not return before the error box is answered, and the answer
    // comes from this same thread.
    program.Post(COMMAND_FONT_MANAGER);
    program.Answer("Error launching the font manager", IDOK);
    MoveFile(program.File("away").c_str(), program.File("ZFMMGR.EXE").c_str());

    open();
    program.Exit();
    EXPECT_EVENTUALLY(manager(), nullptr);
}

// Applied preferences reach the font manager through its library, and it reads what it keeps in the settings again.
TEST(OtherPrograms, TheFontManagerTakesUpItsKeptFaceWhenThePreferencesAreApplied)
{
    constexpr UINT COMMAND_PREFERENCES = 122;
    Program program;
    program.Start();
    program.Command(COMMAND_FONT_MANAGER);
    HWND manager = nullptr;
    Await("the font manager", [&] {
        manager = FindWindow(nullptr, "Font Manager");
        return IsWindowVisible(manager) && Answers(manager);
    });
    const HWND list = FindDescendant(manager, [](HWND child) { return EqualsNoCase(WindowClass(child), "ListBox"); });
    // The list box is a window of the other program's Unicode kind, so its text comes in wide characters.
    const auto face = [list](LRESULT index) {
        wchar_t text[LF_FACESIZE]{};
        SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
        char narrow[LF_FACESIZE]{};
        WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
        return std::string{narrow};
    };
    const auto chosen = [&] { return face(SendMessage(list, LB_GETCURSEL, 0, 0)); };
    const std::string last = face(SendMessage(list, LB_GETCOUNT, 0, 0) - 1);
    // If the last face were chosen already, the final check would pass without any change.
    ASSERT_NE(chosen(), last);

    // Written directly to the file, so neither process hears of it until the preferences are
    // applied.
    WritePrivateProfileString("Font Manager", "Face", last.c_str(), program.File("tessal.ini").c_str());
    program.Post(COMMAND_PREFERENCES);
    program.Answer("Tessaly Preferences", IDOK);
    EXPECT_EVENTUALLY(chosen(), last);
}

// The titler asks it to close as the operator would, and hears that it has gone.
TEST(OtherPrograms, TheFontManagerRegistersAndReportsItsEndToTheTitlerThatAnswered)
{
    const Program program;
    const StandInTitler titler;
    std::string line = "ZFMMGR.EXE -L QVT";
    STARTUPINFO startup{sizeof startup};
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcess(program.File("ZFMMGR.EXE").c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              program.Folder().c_str(), &startup, &started));
    const UniqueHandle process{started.hProcess}, thread{started.hThread};

    Await("the registration", [&] { return titler.Heard(PARTNER_SHOWN) == 1; });
    // This is what the close button in a title bar sends, so the window goes through its ordinary
    // closing.
    PostMessage(titler.partner, WM_SYSCOMMAND, SC_CLOSE, 0);
    Await("the font manager to end", [&] { return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0; });
    EXPECT_EVENTUALLY(titler.Heard(PARTNER_ENDED), 1);
}

} // namespace

#pragma once

#include "platform/base/Handles.h"
#include "platform/image/Picture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/system/support/AutomationClient.h"
#include "tests/system/support/Desktop.h"
#include "tests/system/support/Waiting.h"

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The codes of the automation method GetWindow.
enum class ProgramWindow {
    Frame = 0,
    JobStrip = 1,
    ScrapBookBar = 2,
    CgEditor = 3,
    EditDialogBar = 4,
    Sequencer = 5,
    AnimationEditor = 7,
    AnimationBar = 8,
    FrameGrabber = 9,
    FrameGrabBar = 10,
    LogoEditor = 11,
    LogoBar = 12,
    ChannelBar = 13,
    Store = 14,
    StoreInfoBar = 15,
};

// A private copy of the program folder, with remote access on, and the program started from it.
// Whatever can't be done throws, which fails the test.
//
//   Program program;
//   program.Setting("Board", "Channels", "3");
//   program.Start();
//   program.MakePages({"One", "Two"});
//   EXPECT_EQ(program.Get("total"), "2");
class Program {
public:
    Program();
    ~Program();

    std::string File(std::string_view name) const { return m_folder.File(name); }
    const std::string& Folder() const { return m_folder.Path(); }
    // An entry of tessal.ini.
    void Setting(const std::string& section, const std::string& key, const std::string& value) const;
    std::string Setting(const std::string& section, const std::string& key) const;

    // Starts the process and waits for nothing.
    void Launch(const std::string& arguments = {});
    // Waits until the launched program serves automation and its CG editor is up.
    void Connect();
    // Launch and Connect; then waits until the splash is gone and the frame is in front, if it is shown.
    void Start(const std::string& arguments = {});
    // Launch and Connect, for a test that drives the program only through automation: it need not wait for the
    // splash, which stays three seconds after an unclean end.
    void StartForAutomation(const std::string& arguments = {});
    // Releases the automation object, which would keep a closed program alive.
    void Disconnect();
    // File Exit, which must end the program without a question.
    void Exit();
    void AwaitEnd();
    void Kill();
    bool IsRunning() const;
    DWORD ProcessId() const { return m_processId; }
    HANDLE Process() const { return m_process.get(); }

    AutomationClient& Remote();
    // The control language. Posted commands are served in order with these calls.
    long Control(const std::string& verb, const std::string& object = {}, const std::string& argument = {});
    std::string Get(const std::string& object, const std::string& argument = {});
    long Set(const std::string& object, const std::string& argument = {});
    // A command of the frame: Command returns when it is done; use Post for one that opens a dialog or waits.
    void Command(UINT id);
    void Post(UINT id);
    // Fills the job, from its current page on, with one page for each text.
    void MakePages(const std::vector<std::string>& texts);

    HWND Frame() const { return m_frame; }
    HWND Window(ProgramWindow which);
    // The control with this id in the frame or a floating bar; waits until it is visible.
    HWND Item(int id) const;
    void BringToFront() const;

    // The visible dialog or message box that shows this text anywhere (any dialog, for no text), or null.
    HWND FindDialog(const std::string& text = {}) const;
    HWND AwaitDialog(const std::string& text) const;
    // Waits for that dialog, gives it the command (IDOK, IDYES...) and waits until it is gone.
    void Answer(const std::string& text, int button) const;
    // Waits for the system's file dialog, enters the path and accepts it.
    void AnswerFileDialog(const std::string& path) const;
    // Waits for the system's file dialog and answers the name that it offers at first.
    std::string OfferedFileName() const;

    // An output window by its title ("Program 1", "Preview"), lifted above the others so that it can be read.
    HWND Output(const std::string& title = "Program 1") const;
    Picture OutputPicture(const std::string& title = "Program 1") const { return ScreenPicture(Output(title)); }

private:
    void RequireRunning() const;
    // The file dialog and its name box.
    std::pair<HWND, HWND> AwaitFileDialog() const;

    ScratchFolder m_folder;
    UniqueHandle m_process;
    DWORD m_processId = 0;
    DWORD m_threadId = 0;
    HWND m_frame = nullptr;
    std::unique_ptr<AutomationClient> m_client;
};

#pragma once

#include "tests/system/support/JobFiles.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

// The running program and a job that it has saved, with the pages "One" and "Two".
class JobFileFixture : public testing::Test {
protected:
    using Texts = std::vector<std::string>;
    static constexpr UINT COMMAND_SAVE = 103;
    static constexpr UINT COMMAND_NEWEST_RECENT_JOB = 230;

    void SetUp() override
    {
        program.Start();
        program.MakePages({"One", "Two"});
        program.Control("file", "saveas", job);
    }

    void CloseJob() { program.Control("file", "new"); }
    int Total() { return LeadingInt(program.Get("total")); }

    // Posts a command and says OK to each message until the program is done with it; returns their texts.
    Texts Run(UINT command)
    {
        program.Post(command);
        return Settle();
    }

    // Says OK to each message until the program is done with the command that it runs; returns their texts.
    Texts Settle()
    {
        Texts shown;
        // This comes back only after the command has begun, and while it runs the frame is disabled.
        program.Get("jobname");
        Await("the command's end", [&] {
            AnswerMessage(shown);
            program.Get("jobname");
            return IsWindowEnabled(program.Frame()) && !program.FindDialog();
        });
        return shown;
    }

    // Calls the automation object from a thread of its own and says OK to each message until the call returns;
    // returns their texts. A call that does not return in time ends the program, to free the call, and the test.
    Texts CallAnswering(const std::string& member, const std::vector<AutomationClient::Argument>& arguments)
    {
        std::atomic<bool> returned = false;
        std::jthread client{[&] {
            CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            // A program that is gone fails the wait below.
            try {
                AutomationClient{}.TryCall(member, arguments);
                returned = true;
            }
            catch (const std::exception&) {
            }
            CoUninitialize();
        }};
        Texts shown;
        if (!WaitUntil([&] {
                AnswerMessage(shown);
                return returned.load();
            })) {
            program.Kill();
            throw std::runtime_error(member + " did not return");
        }
        return shown;
    }

    Texts ReopenJob() { return Run(COMMAND_NEWEST_RECENT_JOB); }

    // Runs a script of tests/system/support on Linux for the program of this Wine prefix, and waits for its end: the
    // script makes the marker that it is given after the argument when it is done.
    void RunSupportScript(const std::string& script, const std::string& argument)
    {
        const std::string marker = script + "-" + argument;
        // A marker left by an earlier run with the same argument would end the wait before this one is done.
        DeleteFileA(program.File(marker).c_str());
        std::string line = Format("sh \"%s/tests/system/support/%s\" %s %s", std::getenv("TESSALY_SOURCE"),
                                  script.c_str(), argument.c_str(), marker.c_str());
        STARTUPINFOA startup{sizeof startup};
        PROCESS_INFORMATION started{};
        CreateProcessA("Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, program.Folder().c_str(),
                       &startup, &started);
        Await(script, [&] { return FileExists(program.File(marker)); });
    }

    // Ends the program as Linux ends a process, which no Windows code sees coming.
    void KillFromLinux()
    {
        RunSupportScript("kill-program.sh", "KILL");
        Await("the program's end", [&] { return !program.IsRunning(); });
        // Frees what Wine still keeps of the program.
        program.Kill();
    }

    // Whether a file that was set aside as faulty has these bytes.
    bool IsKeptAside(const Bytes& content) const
    {
        return std::ranges::any_of(ListFiles(program.Folder(), "*.BAD"), [&](const std::string& name) {
            return ReadWholeFile(program.File(name)) == content;
        });
    }

    Program program;
    const std::string job = ToUpper(program.File("NEWS.TLJ"));
    const std::string backup = WithExtension(job, ".BAK");

private:
    void AnswerMessage(Texts& shown) const
    {
        if (const HWND box = MessageShown()) {
            shown.push_back(AllText(box));
            PostMessage(box, WM_COMMAND, IDOK, 0);
            Await("the message to close", [&] { return !IsWindowVisible(box); });
        }
    }

    HWND MessageShown() const
    {
        for (const HWND window : TopWindowsOf(program.ProcessId())) {
            if (IsWindowVisible(window) && WindowClass(window) == "#32770" && GetDlgItem(window, IDOK))
                return window;
        }
        return nullptr;
    }
};

#pragma once

#include "tests/support/ScratchFolder.h"

#include <optional>

// The name by which the system under Wine knows a file.
inline std::string HostPath(const std::string& path)
{
    using Convert = char* (*)(const wchar_t*);
    const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
    char* name = convert ? convert(Widen(path).c_str()) : nullptr;
    const std::string hostPath = name ? name : "";
    HeapFree(GetProcessHeap(), 0, name);
    return hostPath;
}

// Runs a shell command on the system under Wine, to have an independent program read what we wrote. Gives all that it
// printed. Wine can't wait for such a process, so its output takes its final name only when it has ended.
inline std::string RunHostTool(const std::string& command)
{
    constexpr int POLL_MILLISECONDS = 20;
    constexpr int LONGEST_RUN_MILLISECONDS = 120'000;
    const ScratchFolder folder;
    const std::string script =
        "cd '" + HostPath(folder.Path()) + "'\n(" + command + ") >printing 2>&1\nmv printing printed\n";
    std::string line = "Z:\\bin\\sh \"" + HostPath(folder.File("run")) + '"';
    STARTUPINFOA startup{sizeof startup};
    PROCESS_INFORMATION started{};
    if (!WriteWholeFile(folder.File("run"), AsBytes(script)) ||
        !CreateProcessA("Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        throw std::runtime_error{"can't run " + command};
    for (int waited = 0; waited < LONGEST_RUN_MILLISECONDS; waited += POLL_MILLISECONDS) {
        if (const std::optional<Bytes> printed = ReadWholeFile(folder.File("printed")))
            return std::string{AsText(*printed)};
        Sleep(POLL_MILLISECONDS);
    }
    throw std::runtime_error{"no end of " + command};
}

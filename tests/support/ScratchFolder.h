/*
 * Gives a test a folder under the temporary folder for the life of one object, named by process id
 * and a running count so that objects alive together don't share one.
 */
#pragma once

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// A new, empty folder with a blank in its name, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder()
    {
        static int count = 0;
        char temporary[MAX_PATH]{};
        GetTempPathA(MAX_PATH, temporary);
        m_path = JoinPath(temporary, Format("tessaly test %lu-%d", GetCurrentProcessId(), ++count));
        // Windows reuses process ids, so a run that was cut short may have left a folder of this
        // name.
        Remove();
        if (!MakeFolders(m_path))
            throw std::runtime_error{"can't create " + m_path};
    }
    ~ScratchFolder() { Remove(); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(std::string_view name) const { return JoinPath(m_path, name); }

private:
    void Remove() const
    {
        // With an error code remove_all doesn't throw for a file it can't delete, which matters in
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(ToFilesystemPath(m_path), ignored);
    }

    std::string m_path;
};

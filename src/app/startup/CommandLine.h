#pragma once

#include <string>
#include <string_view>

/// What the program's arguments ask for.
struct CommandLine {
    bool embedded = false; ///< started by an automation client
    bool hidden = false;   ///< started by a host editor, which will show the frame
    std::string file;      ///< a job, or one of a job's on-line stills; may be relative
};

/// A switch begins a word. What is left without switches and quotes is the file name, blanks included.
CommandLine ParseCommandLine(std::string_view arguments);

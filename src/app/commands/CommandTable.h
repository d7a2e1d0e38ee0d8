// The commands that the frame carries out itself, a table for each topic. See Dispatcher.cpp.
#pragma once

#include "app/frame/MainFrame.h"

#include <optional>
#include <span>
#include <type_traits>

/// A WM_COMMAND. Any process can send one, so lParam is a pointer only when a LiveRecord vouches for it.
struct FrameCommand {
    UINT id;
    UINT code; ///< a control's notification; 0 for a menu or a click, 1 for a key
    LPARAM lParam;

    WPARAM WParam() const { return MAKEWPARAM(id, code); }
};

/// Automation clients see whether a command was Done.
enum class Outcome {
    PassOn, ///< the active workspace's editor gets the command too
    Done,
    Ended, ///< it goes no further, and the answer is FALSE
};

inline Outcome DoneIf(bool done)
{
    return done ? Outcome::Done : Outcome::Ended;
}

struct CommandEntry {
    UINT id;
    Outcome (*run)(const FrameCommand&);
};

using CommandTable = std::span<const CommandEntry>;

/// An entry's handler for an action that needs nothing of the command.
template <void (*action)(), Outcome outcome = Outcome::PassOn>
Outcome Run(const FrameCommand&)
{
    action();
    return outcome;
}

/// The same for a method of the frame.
template <auto method, auto... arguments>
Outcome RunFrame(const FrameCommand&)
{
    (g_pMainFrame->*method)(arguments...);
    return Outcome::Ended;
}

/// A method of the frame, run as the framework runs a menu command: not for a control's notification, nor from a menu
/// or a key while its item is greyed. The active editor gets the command too.
template <auto method>
Outcome RunMenuItem(const FrameCommand& command)
{
    CMainFrame& frame = *g_pMainFrame;
    if (command.lParam != 0 ? command.code != 0 : !frame.IsCommandEnabled(command.id))
        return Outcome::PassOn;
    if constexpr (std::is_invocable_v<decltype(method), CMainFrame&, UINT>)
        (frame.*method)(command.id);
    else
        (frame.*method)();
    return Outcome::PassOn;
}

CommandTable FileCommands();
CommandTable EditingCommands();
CommandTable PlayoutCommands();
CommandTable WorkspaceCommands();
CommandTable StoreCommands();
CommandTable SettingsCommands();

/// An id that two entries of the tables share, of which only one would ever run; nothing when there is none.
std::optional<UINT> CommandServedTwice();

/// The routes of the two workspaces that have no editor library.
void RouteToSequencer(const FrameCommand& command);
void RouteToStore(const FrameCommand& command);
/// The CG editor's route, with what the program adds to its two lists.
LRESULT RouteToCGEditor(const FrameCommand& command);

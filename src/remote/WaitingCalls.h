#pragma once

// Clients' calls that can't be carried out while the job is being saved or opened wait here, and go on in the order
// they came as soon as the job is free again. A client's calls keep their order: once one waits, every later call
// that changes the job or the air waits behind it.

#include <functional>
#include <string>

enum class CallKind {
    Edit,      ///< changes fields, pages or the current item, as the operator may during a save
    Exclusive, ///< needs the job to itself: adds, removes or replaces events, runs it, goes on-line, switches the
               ///< workspace
    Play,      ///< a take or a cue, which a save serves between its records
};

/// Whether a call of this kind has to wait now.
bool MustWait(CallKind kind);
/// Keeps the call until the job is free and the calls before it have run.
void Defer(std::function<void()> call);
/// What a client is told of a call that waits.
std::string WaitingAnswer();
/// Lets the calls that wait go on, one after the other from the message loop, while the job is free. A call that makes
/// the job busy again leaves the rest waiting for its end.
void RunWaitingCalls();

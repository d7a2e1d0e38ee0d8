// The play-out engine: takes events to air and cues them. A take may wait for triggers and serves messages
// meanwhile, so any event pointer that the caller holds may be stale afterwards (see EventRef).
#pragma once

class CRollEvent;

// Automation clients pass these numbers, and any other: those take without waiting and without monitors.
enum TakeMode : int {
    TAKE_MODE_PLAIN = 0,   // the CG editor's own page, once
    TAKE_MODE_COMMAND = 1, // as TAKE_MODE_TAKE
    TAKE_MODE_PREVIEW = 2, // the mode of a cue; as a take, the editor's own page without waiting
    TAKE_MODE_TAKE = 3,    // the first event at once, any further one on its trigger
    TAKE_MODE_WAITALL = 4, // every event on its trigger
    TAKE_MODE_RUNJOB = 5,  // the same, with the status texts of a run
    TAKE_MODE_CUT = 8,     // never waits; off-line, without the transition
};

// Puts an event to air. Null takes the CG editor's own page; on-line, a header takes its whole group; during a Run
// Job the take goes on to the end of the job. Beside a host editor it hands the titles back instead.
void TakeEvent(CRollEvent* event, int mode);

// Cues an event, or a header's first. Null only forgets what was cued last.
void SetupEvent(CRollEvent* event, int mode);

// A TakeEvent has not returned yet.
bool IsTakeInProgress();

// Esc: ends the take in progress, and stops the board unless a Run Job, which stops it itself, is going.
void AbortTake();

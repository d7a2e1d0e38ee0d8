// The state of the play-out: what is taking, what a run is doing and how the operator set it to run. The run panel
// owns it and hands it to the engine for as long as it lives; without it the engine keeps a state of its own.
#pragma once

#include "job/Environment.h"
#include "job/ValueTables.h"

struct RunState {
    bool taking = false;        // a TakeEvent has not returned
    bool playingRun = false;    // one of the takes in progress is that of a Run Job
    bool abortTake = false;     // a stop was asked for: the take in progress ends, and the next starts by clearing it
    bool remoteRunning = false; // an automation client started the run
    bool panelEnabled = false;  // on-line as of the run panel's last enabling: only then does a take wait
    bool runJobActive = false;  // the run panel's Run Job has not returned
    bool running = false;       // a Run Job is going
    bool stopRequest = false;   // the run was told to stop from outside the run panel
    bool storeHeld = false;     // the run holds the store's background work

    // The run options
    bool cycle = false;
    bool liveUpdate = true;
    int defaultTrigger = g_nDefaultTriggerType; // for a header without a trigger
    int trigger = TRIGGER_MANUAL;               // of the event being waited for
};

// Null gives the engine back its own state.
void SetRunState(RunState* state);
RunState& CurrentRunState();

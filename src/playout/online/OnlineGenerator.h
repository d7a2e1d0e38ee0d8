// The on-line generator: a modal walk over the job that brings every event's on-line file up to date.
#pragma once

enum class GeneratorMode {
    Render,          // going on-line, or Save As; the operator can cancel
    RenderForSave,   // the same without a Cancel button
    UpdateLayouts,   // the CG editor lays every page out afresh
    ImportSubtitles, // ... and fills page after page from the current one on, until StopOnlineGenerator
};

// Runs the generator, with g_bSaving and g_bOnlineGenerating set meanwhile. With `restoreView` the current event is
// shown again afterwards. False when the operator stopped it, which also clears g_bOnLine, or when it could not run.
bool RunOnlineGenerator(GeneratorMode mode, bool restoreView = true);

// The subtitle text has run out: the walk ends at the end of the job. Does nothing while no generator runs.
void StopOnlineGenerator();

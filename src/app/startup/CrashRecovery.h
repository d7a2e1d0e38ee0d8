// BOOT.DAT lies in the program folder while the program runs, so a start that finds it follows a crash.
#pragma once

/// Clears the working files after a crash, sets g_bRecovered and g_nRunCount, and marks this run as begun.
void BeginRun();
/// Deletes the untitled working job and marks the run as cleanly ended.
void EndRun();

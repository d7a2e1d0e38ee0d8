#pragma once

// Starts and closes the editor libraries, and wraps the calls whose entry depends on the edition.

#include "platform/base/Bytes.h"

#include <windows.h>

class CRollEvent;

// Only the first call does anything.
void InitEditorDlls();
void CloseEditorDlls();

// Tells the CG editor the sizes of the thumbnail and of the title frame.
void SendLayoutParams();

// The animation editor's entry.
LRESULT CallEffectsDlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);
// A command to the animation editor, during which the data callbacks act as in its workspace.
LRESULT SendEffectsCommand(UINT command, LPARAM lParam = 0);

// Sets the title type of the event's page, or of the editor's for no event, and shows it in the CG tool bar.
void SetTitleType(CRollEvent* event, int type);
void SetLayoutRecordType(Bytes* layout, int type);
// A null or empty record means the page in the editor.
int GetLayoutType(const Bytes* layout);
int SetLayoutType(int type);

double GetSpeedFromDuration(int milliseconds);
int GetDurationFromSpeed(double speed);
// The same conversions for a length in frames.
double SpeedOfFrames(int frames);
int FramesOfSpeed(double speed);

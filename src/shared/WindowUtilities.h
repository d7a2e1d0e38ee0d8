// Small window helpers that the frame, the dialogs and the play-out share.
#pragma once

#include <windows.h>

#include <functional>

void CenterWindowOnScreen(HWND window);
/// Centres the window over the parent, or over the first of its ancestors that is larger both ways, or the screen.
void CenterWindowOverParent(HWND window, HWND parent);

/// Sends a control's notification as the control would. Either the control or its id may be left out.
void SendCommandToWindow(HWND window, HWND control, int id, UINT code);

/// Lays the frame out and paints whatever is waiting to be painted.
void PumpPaintMessages();
/// Dispatches every waiting message, without translation. WM_QUIT ends it and is posted again.
void PumpAllMessages();
/// Serves every waiting message as the main loop would, keys and accelerators too. Inside a take the keys stay queued
/// for its waits.
void ServeWaitingMessages();
/// Serves this thread's messages as the main loop would until the handle is signalled, and between them runs
/// `meanwhile`, at least a few times a second.
void ServeMessagesUntil(HANDLE signalled, const std::function<void()>& meanwhile = {});

/// The dialog class "K7:DLG".
void RegisterDialogClass(HINSTANCE instance);
void UnregisterDialogClass(HINSTANCE instance);

/// Makes a CG editor window inside a host editor's window, and returns it.
HWND AttachCGPlugIn(HWND parent);

#pragma once

// Another process's windows, and the mouse and the keyboard.

#include "platform/image/Picture.h"

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Starts a process in the folder (the current one, for none); throws, naming what the system reported, if it can't.
PROCESS_INFORMATION StartProcess(std::string line, const std::string& folder = {});

std::vector<HWND> TopWindowsOf(DWORD processId);
std::vector<HWND> DescendantsOf(HWND parent);
HWND FindDescendant(HWND parent, const std::function<bool(HWND)>& matches);
// The descendant with this id; a visible one before a hidden one.
HWND FindControl(HWND parent, int id);

std::string WindowText(HWND window);
std::string WindowClass(HWND window);
// The lines of a list box that holds texts.
std::vector<std::string> ListBoxLines(HWND list);
// The texts of the window and of all its descendants, a line each.
std::string AllText(HWND window);
void SetText(HWND window, const std::string& text);
bool IsChecked(HWND button);
// The window that has the keyboard focus in the thread of this one.
HWND FocusBeside(HWND window);
// Whether the window's thread serves messages.
bool Answers(HWND window);

RECT ScreenRect(HWND window);
POINT CentreOf(HWND window);
POINT ScreenPoint(HWND window, int clientX, int clientY);
// What the screen shows of the window's client area.
Picture ScreenPicture(HWND window);

// Input goes through the system's queue as the operator's does, so wait for its effect afterwards.
using Keys = std::initializer_list<WORD>;
void MoveMouse(POINT to);
void PressMouse();
void ReleaseMouse();
void Click(POINT at, Keys held = {});
void Click(HWND window, Keys held = {});
void DoubleClick(POINT at);
void RightClick(POINT at);
// `window` is any window of the thread that must see each stage of the drag.
void Drag(HWND window, POINT from, POINT to, Keys held = {});
void PressKey(WORD key, Keys held = {});
void PressKeypadEnter();
void TypeText(const std::string& text);

#pragma once

#include "job/Environment.h"

#include <windows.h>

#include <array>
#include <memory>

/// Binds a workspace's editor to one of the frame's bars. It owns neither window.
struct CEditorBar {
    explicit CEditorBar(HWND bar, HWND editor = nullptr) : m_hWnd(bar), m_hWndEditor(editor) {}

    HWND m_hWnd;       ///< the bar's window, which the editor's dialog procedure is called with
    HWND m_hWndEditor; ///< the editor's own window
};

/// By WorkspaceMode. A slot is empty until that workspace's editor has started.
inline std::array<std::unique_ptr<CEditorBar>, WORKSPACE_LOGO + 1> g_apEditorBar;

#pragma once

#include "platform/board/BoardSettings.h"
#include "platform/board/playback/Movements.h"

#include <mutex>

namespace board {

// The window of one output. It keeps the raster's shape, remembers its place and never takes the focus.
// Maximised, it fills its monitor without a border; a double click toggles that.
class OutputWindow {
public:
    // `slot` counts the outputs from 0, and picks the place of a window that has none stored.
    OutputWindow(std::string title, int slot, Frame frame);
    ~OutputWindow();
    OutputWindow(const OutputWindow&) = delete;
    OutputWindow& operator=(const OutputWindow&) = delete;

    // The one call that any thread may make.
    void Show(Frame frame);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    Frame CurrentFrame();
    void Paint(HDC dc);
    void KeepShape(WPARAM edge, RECT& window);
    void NotePlace();
    void SetFullScreen(bool fullScreen);
    void ApplyPlacement();

    const std::string m_title;
    HWND m_window = nullptr;
    Placement m_placement;
    bool m_placing = true; // we move the window ourselves, so its moves are not the operator's
    std::mutex m_mutex;    // guards the two below
    Frame m_frame;
    bool m_paintPosted = false;
};

} // namespace board

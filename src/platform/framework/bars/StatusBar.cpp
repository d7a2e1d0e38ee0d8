#include "platform/framework/bars/StatusBar.h"

#include "platform/framework/FrameWnd.h"
#include "platform/framework/WindowTools.h"

#include <commctrl.h>

#include <array>

namespace {

struct LockKey {
    int key;
    const char* label;
};

// A leading tab centres the text.
constexpr std::array<LockKey, 3> LOCK_KEYS{{{VK_CAPITAL, "\tCAP"}, {VK_NUMLOCK, "\tNUM"}, {VK_SCROLL, "\tSCRL"}}};
constexpr int INDICATOR_WIDTH = 44;

} // namespace

bool CStatusBar::Create(CFrameWnd* frame)
{
    if (!CWnd::Create(STATUSCLASSNAMEA, "", 0, {}, *frame, IDW_STATUS_BAR))
        return false;
    // Left to itself the control takes the height of its font; from then on the frame places it.
    Send(WM_SIZE);
    m_height = Height(WindowRect());
    SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) | CCS_NORESIZE | CCS_NOPARENTALIGN);
    InitBar(*frame, CBRS_ALIGN_BOTTOM, IDW_STATUS_BAR);
    frame->ShowCommandPrompt(0);
    return true;
}

SIZE CStatusBar::CalcFixedLayout(bool)
{
    return {0, m_height};
}

void CStatusBar::OnSize(UINT type, int cx, int cy)
{
    CControlBar::OnSize(type, cx, cy);
    // The control may just have sized itself, which makes `cx` stale.
    const int width = Width(ClientRect());
    const std::array edges{width - 3 * INDICATOR_WIDTH, width - 2 * INDICATOR_WIDTH, width - INDICATOR_WIDTH, -1};
    Send(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void CStatusBar::OnUpdateCmdUI()
{
    for (size_t index = 0; index < LOCK_KEYS.size(); ++index) {
        const unsigned bit = 1U << index;
        const bool locked = GetKeyState(LOCK_KEYS[index].key) & 1;
        if (locked == ((m_locksShown & bit) != 0))
            continue;
        m_locksShown ^= bit;
        Send(SB_SETTEXTA, index + 1, reinterpret_cast<LPARAM>(locked ? LOCK_KEYS[index].label : ""));
    }
}

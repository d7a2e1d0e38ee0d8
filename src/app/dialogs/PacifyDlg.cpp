#include "shared/PacifyDlg.h"

#include "app/dialogs/DialogIds.h"
#include "platform/base/Text.h"
#include "platform/controls/KTButton.h"
#include "shared/Edition.h"
#include "shared/Frame.h"
#include "shared/WindowUtilities.h"

#include <algorithm>
#include <chrono>
#include <utility>

CPacifyDlg* g_pPacifyDlg = nullptr;

namespace {

constexpr COLORREF METER_COLOUR = RGB(128, 128, 128);
// The eye follows a meter no better at a higher rate, and in a long job a new figure for every step costs the operation
// more than the rest of its progress display.
constexpr auto LEAST_PAINT_INTERVAL = std::chrono::milliseconds{50};

void ShowProgressPercent(HWND meter, int percent, COLORREF colour)
{
    SetCtlBarLevel(meter, colour, CTL_ALL_STATES, CtlLevelWord(percent));
    SetWindowText(meter, Format("%d%%", percent).c_str());
}

} // namespace

CPacifyDlg::CPacifyDlg(HWND parent, const std::string& text, int total) : m_outer{std::exchange(g_pPacifyDlg, this)}
{
    if (!Create("PACIFY", parent))
        return;
    // It takes the activation from the frame. That leaves the video board open, which only another program's
    // activation closes, and the frame gives the focus back to where it was once it is active again.
    ShowWindow(m_hWnd, SW_SHOW);
    SetActiveWindow(m_hWnd);
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SetProgress(0, total);
    SetFocus(m_hWnd);
    SetMessage(text);
}

CPacifyDlg::~CPacifyDlg()
{
    g_pPacifyDlg = m_outer;
}

bool CPacifyDlg::PreTranslateMessage(MSG* message)
{
    return g_pMainFrame ? PreTranslateAfterFrame(message, frame::Window()) : CDialog::PreTranslateMessage(message);
}

bool CPacifyDlg::OnInitDialog()
{
    CenterWindowOverParent(m_hWnd, frame::Window());
    SetWindowText(m_hWnd, GetProductTitle().c_str());
    return false;
}

void CPacifyDlg::SetMessage(const std::string& text)
{
    SetDlgItemText(m_hWnd, IDC_PACIFY_MESSAGE, text.c_str());
    UpdateWindow(Item(IDC_PACIFY_MESSAGE));
}

void CPacifyDlg::SetProgress(int position, int total)
{
    m_position = position;
    m_total = total;
    ShowPosition();
}

void CPacifyDlg::StepIt()
{
    if (++m_position <= m_total)
        ShowPosition();
}

void CPacifyDlg::ShowPosition()
{
    const long long percent = std::clamp(m_position * 100LL / std::max(m_total, 1), 0LL, 100LL);
    if (percent == m_shownPercent)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_painted < LEAST_PAINT_INTERVAL)
        return;
    m_shownPercent = percent;
    m_painted = now;
    const HWND meter = Item(IDC_PACIFY_METER);
    ShowProgressPercent(meter, static_cast<int>(percent), METER_COLOUR);
    UpdateWindow(meter);
}

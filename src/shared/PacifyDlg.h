#pragma once

#include "platform/framework/Dialog.h"

#include <chrono>
#include <string>

// The progress window of a long operation: a line of text and a meter. It is on screen, and is g_pPacifyDlg, for as
// long as the object lives.
class CPacifyDlg : public CDialog {
public:
    CPacifyDlg(HWND parent, const std::string& text, int total);
    ~CPacifyDlg() override;

    void SetMessage(const std::string& text);
    void SetProgress(int position, int total);
    // One more item is done. Cheap: the meter is painted only when its figure changes, and at most twenty times a
    // second.
    void StepIt();

    bool OnInitDialog() override;
    // The frame's keys come first, so that a take, a cue or Esc reaches the board while the progress is shown.
    bool PreTranslateMessage(MSG* message) override;
    // The operator cannot close it.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void ShowPosition();

    CPacifyDlg* m_outer;
    int m_position = 0;
    int m_total = 0;
    long long m_shownPercent = -1;
    std::chrono::steady_clock::time_point m_painted{};
};

// The progress window that is on screen, or null.
extern CPacifyDlg* g_pPacifyDlg;

#pragma once

#include "platform/framework/Dialog.h"

#include <string>

// The progress window of a long operation: a line of text and a meter. It is on screen, and is g_pPacifyDlg, for as
// long as the object lives.
class CPacifyDlg : public CDialog {
public:
    CPacifyDlg(HWND parent, const std::string& text, int total);
    ~CPacifyDlg() override;

    void SetMessage(const std::string& text);
    void SetProgress(int position, int total);
    // One more item is done.
    void StepIt();
};

// The progress window that is on screen, or null.
extern CPacifyDlg* g_pPacifyDlg;

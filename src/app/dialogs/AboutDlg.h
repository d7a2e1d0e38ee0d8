#pragma once

#include "platform/framework/Dialog.h"

// The About box: the edition's title and picture.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(const CWnd* parent) : CDialog{"I_ABOUT", parent ? parent->m_hWnd : nullptr} {}

    bool OnInitDialog() override;
};

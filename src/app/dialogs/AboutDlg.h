#pragma once

#include "platform/framework/Dialog.h"

// The About box: the edition's title and picture.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* parent);
};

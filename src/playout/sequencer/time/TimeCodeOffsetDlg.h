#pragma once

#include "platform/framework/Dialog.h"
#include "playout/sequencer/time/TimeCodeEdit.h"

// Edits the offset that play-out applies to the job's time-code triggers. OK stores it in the job.
class CTimeCodeOffsetDlg : public CDialog {
public:
    explicit CTimeCodeOffsetDlg(HWND owner = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    CTimeCodeEdit m_edit;
};

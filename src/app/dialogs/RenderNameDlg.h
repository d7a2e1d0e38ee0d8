#pragma once

#include "platform/framework/Dialog.h"

#include <string>

// Asks for another name for an event's on-line file.
class CRenderNameDlg : public CDialog {
public:
    explicit CRenderNameDlg(std::string currentName);

    const std::string& NewName() const { return m_newName; }

    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_currentName;
    std::string m_newName;
};

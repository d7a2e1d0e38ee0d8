#pragma once

#include "platform/framework/bars/DialogBar.h"
#include "playout/shotbox/ShotBoxIds.h"

// The keypad that recalls a still or a job item by its number. Drive it with WM_COMMAND and the ids of ShotBoxIds.h.
class CShotBoxBar : public CDialogBar {
public:
    // Stores the number field as the preset of that button.
    void SavePreset(int buttonId);
    long LoadPreset(int buttonId);
    void UpdateControls();
};

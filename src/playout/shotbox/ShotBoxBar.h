#pragma once

#include "app/docking/DockingBar.h"
#include "playout/shotbox/ShotBoxIds.h"

#include <string>

struct StoreImageRecord;
struct StripDropInfo;

// The keypad that recalls a still or a job item by its number. Drive it with WM_COMMAND and the ids of ShotBoxIds.h.
class CShotBoxBar : public CDockingBar {
public:
    CShotBoxBar() : CDockingBar(Relayout::RightSide) {}

    // ---- The keypad: ShotBoxBar.cpp

    // Makes the learn button and the tool tips follow the source.
    void UpdateControls();
    // WM_KEYDOWN answers 1 for a key that must not reach the number field.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG* message) override;
    // No command goes on to the frame, where some of these ids mean other things.
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnUpdateCmdUI() override;

    // ---- Presets: ShotBoxPresets.cpp

    // Stores the number field as the preset of that button.
    void SavePreset(int buttonId);
    // 0 for a preset that was never made.
    int LoadPreset(int buttonId);

private:
    static constexpr char MESSAGE_CAPTION[] = "Pictavo";

    // What is done with the number in the field.
    enum class Recall {
        Typed,
        Preview,
        Take,
        Enter, // a take that complains of an unknown number
    };

    void OnInitDialog();
    bool OnKey(WPARAM key);
    void OnButton(UINT id, LPARAM lParam);
    void SelectChannel(UINT id);
    void SetSource(bool playList);
    bool IsPlayListSource() const;
    int Number() const;
    void WriteNumber(const std::string& text);
    void ShowNumber(LPARAM imageNumber);
    void FocusNumber(bool selectAll) const;

    void OnPreset(int buttonId, UINT code);
    void AskToSavePreset(int buttonId, const StoreImageRecord* image);
    LRESULT OnShotBoxStripNotify(WPARAM code, LPARAM record);
    int PresetAt(const StripDropInfo& drop) const;

    // ---- Recalling, learning, finding and stepping: ShotBoxRecall.cpp

    void RecallNumber(Recall how);
    void RecallStill(Recall how, bool mayLearn);
    void RecallItem(Recall how);
    void ReadLearnButton();
    void Learn(const StoreImageRecord& image);
    void FindStill(bool silently);
    void FindItem();
    void Step(int direction, bool wholePage) const;
    void MoveStoreLines(int lines) const;
    void ReportNotFound(const char* text, bool silently = false) const;

    bool m_bLearn = false;
    bool m_bLearnFirst = false;    // the next learnt still fills the current item instead of a new one
    bool m_bSettingNumber = false; // the bar itself is changing the field or the current item
};

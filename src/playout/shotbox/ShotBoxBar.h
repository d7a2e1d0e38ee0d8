#pragma once

#include "shared/bars/DockingBar.h"

#include <string>

struct StoreImageRecord;
struct StripDropInfo;

// The keypad that recalls a still or a job item by its number. Its controls are its own: the rest of the program and
// automation ask it through the methods below.
class CShotBoxBar : public CDockingBar {
public:
    CShotBoxBar() : CDockingBar(Relayout::RightSide) {}

    // ---- What others ask of it: ShotBoxBar.cpp. Without a window each of these does nothing.

    // The dialog template that the bar is made from.
    static UINT TemplateId();
    // Writes the number field as typing does, so that the number is recalled as typed. False without a window.
    bool EnterNumber(const std::string& text);
    // Preset buttons count from 1. Writes the number as EnterNumber does and stores it as that preset.
    // False for a preset that has no button, or without a window.
    bool EnterPreset(int preset, const std::string& text);
    // These act once the messages before them have been handled, as a click on the button would.
    bool PostTake();
    bool PostPreview();
    // Automation's presses are not held to the presets: the ids after them are the bar's other commands.
    void PostPresetPress(UINT preset);
    // By one image or item, or by a page of the store or of the play list.
    void PostStep(int direction, bool wholePage);
    void PostMoveStoreLines(int lines);
    // Finds the still of the field's number, or with the play list as the source, the current item's still. No
    // message when the store has no such image.
    void FindNumberSilently();
    // Shows an image's number in the field, or with the play list as the source, the current item's.
    void ShowImageNumber(int number = 0);
    // Takes the play list as the source in the sequencer and the store elsewhere.
    void FollowWorkspace();
    // Makes the number read as a still's. Only the button changes, as automation has always done it.
    void CheckStoreSource();
    [[nodiscard]] bool IsLearnChecked() const;
    // Learning itself starts when the bar next reads the button.
    void CheckLearn(bool learn);
    // Shows the channel that the program-channel bar chose, counting from 0.
    void ShowChannel(int channel);
    [[nodiscard]] bool HasNumberFocus() const;
    // Gives the field the keys, when the bar shows, with its text selected to be typed over.
    void FocusNumberForTyping() const;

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

private:
    // Stores the number field as the preset of that button.
    void SavePreset(int buttonId);
    // 0 for a preset that was never made.
    int LoadPreset(int buttonId);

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

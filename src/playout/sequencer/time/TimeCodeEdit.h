#pragma once

#include "platform/framework/Wnd.h"

#include <string>

// An edit control for one time code; attach it with SubclassDlgItem. Its text always has the form 00:00:00:00: digits
// overwrite, the caret steps over the colons, and leaving the control carries an overflow into the next part.
class CTimeCodeEdit : public CWnd {
public:
    explicit CTimeCodeEdit(int frameRate) : m_nFrameRate(frameRate) {}

    // A negative part gives 00:00:00:00.
    void SetTime(int hours, int minutes, int seconds, int frames);
    void GetTime(int* hours, int* minutes, int* seconds, int* frames);
    // Carries what was typed into the proper form.
    void UpdateFromWindow();

    // Refuses any text that is not a time code.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnKillFocus(HWND next) override;
    void OnRButtonDown(UINT flags, POINT point) override;

private:
    struct Selection {
        int start;
        int end;
    };

    Selection GetSelection() const;
    void PutCaret(int position) const;
    void ShowText();
    void Overwrite(int start, int end, char digit);
    void OnKeyOverSelection(UINT key, Selection selection);
    void OnKeyAtCaret(UINT key, UINT flags, int caret);

    int m_nFrameRate;
    std::string m_pszText = "00:00:00:00";
    bool m_bSettingText = false;
};

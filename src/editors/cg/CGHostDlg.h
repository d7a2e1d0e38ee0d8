#pragma once

#include "platform/framework/Dialog.h"

// Fills the CG view. It starts the CG editor with its first message, keeps the editor's window over the video raster
// and routes the keyboard to the frame's accelerators or to the editor.
class CGHostDlg : public CDialog {
public:
    explicit CGHostDlg(HWND view);

    // Starts the CG editor unless that has been done.
    void StartEditor();

    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    bool PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnEnterSizeMove() override;
    void OnExitSizeMove() override;
    void OnShowWindow(bool show, UINT status) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC) override { return true; }
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;

private:
    static bool HasEditorWindow();
    bool RouteKey(MSG& message);
    LRESULT OnStartEditor(WPARAM, LPARAM);
    bool CreateEditorWindow();
    void PlaceEditor();

    bool m_bEditorStarted = false;
    bool m_bInSizeMove = false;
};

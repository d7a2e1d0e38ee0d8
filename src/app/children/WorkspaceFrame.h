#pragma once

#include "platform/framework/views/MDIChildWnd.h"

/// False while the CG frame, the frame-grab frame or the job strip's floating frame is being moved or sized.
extern bool g_bNotInSizeMove;

/// What the six workspaces' child frames share: each remembers its place, all are maximised together, and closing one
/// switches to another workspace. The frame places itself, so a view need not move it in Create.
class CWorkspaceFrame : public CMDIChildWnd {
public:
    /// `viewKey` begins the names of the frame's settings.
    CWorkspaceFrame(int workspace, const char* viewKey) : m_nWorkspace(workspace), m_viewKey(viewKey) {}

protected:
    /// Where the frame opens when no place is stored.
    virtual RECT DefaultPlacement() const;
    /// May change a size that the frame is about to take while it is not maximised.
    virtual void AdjustSize(int& cx, int& cy) const;

    bool PreCreateWindow(CREATESTRUCT& create) override;
    int OnCreate(CREATESTRUCT& create) override;
    void OnDestroy() override;
    void OnWindowPosChanging(WINDOWPOS& position) override;
    void OnSysCommand(UINT command, LPARAM lParam) override;
    void OnNcLButtonDblClk(UINT hitTest, POINT screenPoint) override;

private:
    const int m_nWorkspace;
    const char* const m_viewKey;
};

#pragma once

#include "job/Environment.h"
#include "platform/framework/views/MDIChildWnd.h"

/// What the six workspaces' child frames share: each remembers its place, all are maximised together, and closing one
/// switches to another workspace. The frame places itself, so a view need not move it in Create.
class CWorkspaceFrame : public CMDIChildWnd {
public:
    /// `viewKey` begins the names of the frame's settings.
    CWorkspaceFrame(WorkspaceMode workspace, const char* viewKey) : m_nWorkspace(workspace), m_viewKey(viewKey) {}

    void ActivateFrame(bool maximized) override;
    bool OpensMaximized() const override;

protected:
    /// Where the frame opens when no place is stored: by default over the whole free area.
    virtual RECT DefaultPlacement(const RECT& freeArea) const;
    /// May change the size that the client area is about to take while the frame is not maximised.
    virtual void AdjustClientSize(SIZE& size) const;
    /// The frame is being destroyed, and its editor had been started.
    virtual void EndEditor() {}
    /// Has the view fit its editor anew.
    static void RefitView(CView* view);

    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& create) override;
    int OnCreate(CREATESTRUCT& create) override;
    void OnDestroy() override;
    /// Hides the frame and switches to the workspace behind it.
    void OnClose() override;
    void OnWindowPosChanging(WINDOWPOS& position) override;
    void OnEnterSizeMove() override;
    void OnExitSizeMove() override;
    void OnSysCommand(UINT command, LPARAM lParam) override;
    void OnNcLButtonDblClk(UINT hitTest, POINT screenPoint) override;

private:
    /// The workspace that the others return to cannot be closed.
    bool IsHomeWorkspace() const;
    bool IsRestored() const;
    void RememberPlacement();
    LRESULT OnWindowPosChanged(WPARAM wParam, LPARAM lParam);

    const WorkspaceMode m_nWorkspace;
    const char* const m_viewKey;
    RECT m_rcPlacement{};
};

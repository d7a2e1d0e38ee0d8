#pragma once

#include "platform/framework/StandardIds.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/bars/BarStyles.h"

#include <memory>
#include <string>
#include <vector>

class CControlBar;
class CDockBar;
class CMiniDockFrameWnd;
class CView;

/// A top-level window with a menu, accelerators, control bars around its edges and one pane (IDW_PANE) between them.
/// A command's string-table entry, "prompt\ntool tip", supplies its status-bar prompt and its tool tip.
class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    /// Creates the frame, hidden, with the menu, icon, accelerators and title string of one resource id.
    virtual bool LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW);

    CView* GetActiveView() const { return m_pActiveView; }
    /// With `notify`, the old and the new view get OnActivateView.
    virtual void SetActiveView(CView* view, bool notify = true);

    /// Makes the dock bars of the given CBRS_ALIGN_ sides.
    void EnableDocking(DWORD sides);
    /// By its IDW_DOCKBAR_ id; null when docking is not enabled there.
    CDockBar* GetDockBar(UINT dockBarId) const;
    /// Null when the frame has no such bar.
    CControlBar* GetControlBar(UINT id) const;
    /// Docks on a side (0: the bar's own) at a screen rectangle, or else in a new row. The layout is delayed.
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0, const RECT* screenRect = nullptr);
    /// Floats the bar in a small frame whose top-left corner is the screen point.
    void FloatControlBar(CControlBar* bar, POINT screenPoint, DWORD alignment = CBRS_ALIGN_TOP);
    /// With `delay` the window changes at the next layout; CControlBar::IsVisible changes at once. Null is ignored.
    void ShowControlBar(CControlBar* bar, bool show, bool delay);
    /// Places the bars and the pane.
    void RecalcLayout();
    /// The same, at the next idle time.
    void DelayRecalcLayout() { m_bLayoutDelayed = true; }
    /// What the bars leave for the pane, in client coordinates, as of the last layout.
    RECT PaneRect() const { return m_paneRect; }

    /// Writes the place and visibility of the given bars to a section of the application's INI file.
    void SaveBarState(const char* section, const std::vector<UINT>& barIds) const;
    /// Puts the bars of that section back; without the section nothing changes.
    void LoadBarState(const char* section);

    /// Command handler: toggles the bar with this id; false when there is none. Bound already for the status bar.
    bool OnBarCheck(UINT id);
    /// Update handler: checked while the bar with this id is visible; declines when there is none.
    void OnUpdateControlBarMenu(CCmdUI& ui);

    /// Shows a text in the status bar.
    void SetMessageText(const std::string& text);
    /// Shows a command's prompt there; 0 shows the idle text.
    void ShowCommandPrompt(UINT id);
    /// Whether the status bar shows this command's prompt still; 0 asks for the idle text.
    bool ShowsCommandPrompt(UINT id) const;
    /// One line of a command's string-table entry: 0 the prompt, 1 the tool tip. A frame may name a command its own
    /// way.
    virtual std::string CommandString(UINT id, int line) const { return ResourceStringLine(id, line); }
    /// Idle work: a delayed layout, and the state of the bars' buttons.
    void OnIdleUpdate();

    bool OnCmdMsg(const CommandMessage& command) override;
    /// Translates m_hAccelTable.
    bool PreTranslateMessage(MSG* message) override;

    /// The frame's accelerators; may be replaced, or null.
    HACCEL m_hAccelTable = nullptr;

protected:
    const MessageMap& GetMessageMap() const override;
    /// Creates the pane.
    virtual bool OnCreateClient(CREATESTRUCT& create);
    int OnCreate(CREATESTRUCT& create) override;
    /// Ends the message loop when this is the main window.
    void PostNcDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnActivate(UINT state, HWND other, bool minimized) override;
    /// Passes the focus to the active view.
    void OnSetFocus(HWND previous) override;
    /// Shows the item's prompt.
    void OnMenuSelect(UINT item, UINT flags, HMENU menu) override;

private:
    friend class CControlBar;
    void AddControlBar(CControlBar& bar);
    void RemoveControlBar(CControlBar& bar);
    CMiniDockFrameWnd& FloatingFrameFor(CControlBar& bar);
    void PlaceFixedBars(RECT& free);
    LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnable(WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowPosChanged(WPARAM wParam, LPARAM lParam);

    CView* m_pActiveView = nullptr;
    std::vector<CControlBar*> m_bars;
    std::vector<std::unique_ptr<CDockBar>> m_dockBars;
    std::vector<std::unique_ptr<CMiniDockFrameWnd>> m_floatingFrames;
    RECT m_paneRect{};
    bool m_bLayoutDelayed = false;
    bool m_bInLayout = false;
};

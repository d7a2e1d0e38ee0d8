#pragma once

#include "platform/framework/Dialog.h"
#include "platform/framework/views/Document.h"
#include "platform/framework/views/View.h"

#include <memory>

class CEventListPanel;

// The sequencer's document. The job is not kept in it.
class RollDoc : public CDocument {
public:
    bool OnNewDocument() override;
};

// Fills the sequencer's view and owns the event list. The main frame keeps the one there is.
class CRollContainerDlg : public CDialog {
public:
    explicit CRollContainerDlg(HWND view);
    ~CRollContainerDlg() override;

    void OnOK() override {}
    void OnCancel() override {}

protected:
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    bool OnEraseBkgnd(HDC dc) override;

private:
    std::unique_ptr<CEventListPanel> m_panel;
};

// The sequencer's view. It draws nothing itself.
class RollView : public CView {
public:
    void OnInitialUpdate() override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    bool OnEraseBkgnd(HDC dc) override;
};

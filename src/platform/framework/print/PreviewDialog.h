#pragma once

#include "platform/base/Handles.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/print/PrintInfo.h"

class CView;

namespace framework {

/// Shows a view's printed pages one at a time, each as large as the window allows. Ends with IDOK for Print.
class PreviewDialog : public CDialog {
public:
    PreviewDialog(CView& view, CPrintInfo& info);
    bool OnInitDialog() override;

protected:
    const MessageMap& GetMessageMap() const override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;

private:
    void OnTurnPage(UINT id);
    void ShowPage(UINT page);
    /// The client area below the buttons.
    RECT Desk() const;
    void RenderSheet(HDC like);

    CView& m_view;
    CPrintInfo& m_info;
    /// The present page as it was last drawn; empty when it must be drawn anew.
    UniqueBitmap m_sheet;
    SIZE m_sheetSize{};
};

} // namespace framework

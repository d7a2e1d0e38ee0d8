#pragma once

#include "platform/framework/bars/ToolBar.h"

/// The CG editor's tool bar, with the lists of templates and title types.
class CGToolBar : public CToolBar {
public:
    bool Create(CFrameWnd* frame);

    [[nodiscard]] HWND TemplateList() const;
    [[nodiscard]] HWND TitleTypeList() const;
};

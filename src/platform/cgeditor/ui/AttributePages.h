#pragma once

#include "platform/cgeditor/ui/SettingsPage.h"

namespace cg {

// The settings of the selected text, of the selected box or picture, and of the page.
class AttributePages {
public:
    // Does nothing when the pages exist.
    void Create(HWND bar);
    void Destroy();

    void FillFaces();
    // Shows the present values, and the page that belongs to what has just been selected.
    void Update();
    void ShowTextPage() const;

private:
    void BindText();
    void BindShape();
    void BindPage();

    HWND m_tabs = nullptr;
    SettingsPage m_text;
    SettingsPage m_shape;
    SettingsPage m_page;
    bool m_shapeSelected = false;
};

} // namespace cg

#pragma once

#include "platform/cgeditor/ui/AttributePages.h"
#include "platform/cgeditor/ui/EditorWindow.h"

#include <list>

namespace cg {

// All that shows the editor's page to the operator: its windows, its attribute pages and its controls in the
// program's bars. Any of them may be missing.
class Workbench {
public:
    HWND AddWindow(HWND parent);
    void BindBars(HWND toolBar, HWND statusBar);
    void BindPalette(HWND palette);
    void Close();

    AttributePages& Attributes() { return m_attributes; }
    // The entry that is selected in a list of the tool bar; huge when there is none.
    std::size_t ChosenIn(int listId) const;

    void OnPageChanged();
    // While held, the displays stand still however often the page changes; the release brings them up to date.
    void HoldDisplays(bool hold);
    void Invalidate();
    void Focus();
    void ShowHint() const;
    bool ShowsSafeArea() const { return m_showsSafeArea; }
    void ToggleSafeArea();

    // One byte of typed text.
    void Type(char character);

private:
    void UpdateToolBar() const;
    void UpdateStyleSample();

    std::list<EditorWindow> m_windows;
    AttributePages m_attributes;
    HWND m_toolBar = nullptr;
    HWND m_statusBar = nullptr;
    HWND m_palette = nullptr;
    std::optional<TextStyle> m_sampleStyle;
    Layer m_hintedLayer = Layer::Text;
    bool m_showsSafeArea = true;
    bool m_displaysHeld = false;
    bool m_changedWhileHeld = false;
    std::string m_leadByte; // the first half of a double-byte character
};

Workbench& TheWorkbench();

} // namespace cg

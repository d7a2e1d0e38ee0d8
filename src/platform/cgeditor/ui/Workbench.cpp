/*
 * Keeps the editor's windows, attribute pages, tool bar, status bar and palette in step with the
 * page that TheStudio().editor holds. The bars and the palette are handed in as window handles and
 * filled once; after that OnPageChanged refreshes everything, or only notes the change while the
 * displays are held. Typed bytes go the other way, through Type into the editor. The display
 * members remember what was last shown, so that an unchanged sample or hint is not produced again.
 */
#include "platform/cgeditor/ui/Workbench.h"

#include "platform/base/Text.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/Studio.h"
#include "platform/cgeditor/TitleType.h"
#include "platform/cgeditor/page/Templates.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/Bitmaps.h"

#include <commctrl.h>

namespace cg {
namespace {

// UpdateToolBar uses the page's type as the index of the entry to select, so the order here must
// follow the values of the title types.
constexpr const char* TITLE_TYPE_NAMES[] = {"Still", "Roll", "Crawl", "Reveal", "Animation"};
constexpr Pixel SAMPLE_BACKDROP = 0xFF6B7686;
constexpr char ASCII_DELETE = 0x7F; // what Ctrl+Backspace types

void AddEntry(HWND list, const char* text)
{
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void SelectEntry(HWND list, int index)
{
    if (SendMessageA(list, CB_GETCURSEL, 0, 0) != index)
        SendMessageA(list, CB_SETCURSEL, index, 0);
}

// "Abc" in the style, filling most of the height whatever its size.
Picture StyleSample(const TextStyle& style, int width, int height)
{
    constexpr float EMS_HIGH = 1.4F;
    // Pixels per page unit. With a height of 56 and a style size of 40 the scale is 56 / (1.4 *
    // 40) = 1, so an em takes 40 of the 56 pixels; a size of 80 gives 0.5 and the same 40 pixels.
    const float scale = static_cast<float>(height) / (EMS_HIGH * static_cast<float>(style.size));
    View view{static_cast<int>(PAGE_WIDTH * scale) + 1, static_cast<int>(PAGE_HEIGHT * scale) + 1,
              static_cast<float>(PAGE_WIDTH) / PAGE_HEIGHT};
    const Page page{.blocks = {{.lines = {{style, L"Abc"}}}}};
    const Bounds text = TextLayout{page.blocks.front(), page.type, view.aspect}.Extent();
    // The sample shows width / scale by height / scale page units; half of what is left over on
    // each axis puts it at the middle of the page's width and of the text's height.
    view.scroll = {(PAGE_WIDTH - static_cast<float>(width) / scale) / 2,
                   (text.Height() - static_cast<float>(height) / scale) / 2};
    Picture sample{width, height, SAMPLE_BACKDROP};
    DrawTexts(sample, page, view);
    return sample;
}

} // namespace

Workbench& TheWorkbench()
{
    static Workbench workbench;
    return workbench;
}

HWND Workbench::AddWindow(HWND parent)
{
    // A std::list does not move its elements, so the windows added earlier keep their addresses.
    // An entry stays until Close.
    return m_windows.emplace_back().Open(parent, "CG Editor");
}

void Workbench::BindBars(HWND toolBar, HWND statusBar)
{
    m_toolBar = toolBar;
    m_statusBar = statusBar;
    for (const int list : {CGID_TEMPLATE_LIST, CGID_TITLE_TYPE})
        SendDlgItemMessageA(toolBar, list, CB_RESETCONTENT, 0, 0);
    // Entries are later selected by the index that TemplateOf gives, so they must stand in the
    // order of Templates().
    for (const PageTemplate& entry : Templates())
        AddEntry(GetDlgItem(toolBar, CGID_TEMPLATE_LIST), entry.name);
    AddEntry(GetDlgItem(toolBar, CGID_TEMPLATE_LIST), "(No Template)");
    for (const char* name : TITLE_TYPE_NAMES)
        AddEntry(GetDlgItem(toolBar, CGID_TITLE_TYPE), name);
    UpdateToolBar();
}

void Workbench::BindPalette(HWND palette)
{
    m_palette = palette;
    int id = CGID_STYLE_FIRST;
    for (const NamedStyle& style : Styles())
        SetCtlToolTip(GetDlgItem(palette, id++), style.name);
    id = CGID_SWATCH_FIRST;
    for (const Pixel colour : QuickColours())
        SetCtlBackColour(GetDlgItem(palette, id++), ColorRefOf(colour));
    // A new palette has no picture yet, even if the style is the one drawn last; forgetting that
    // style forces a drawing.
    m_sampleStyle.reset();
    UpdateStyleSample();
}

void Workbench::Close()
{
    m_attributes.Destroy();
    m_windows.clear();
    // With null handles, later updates of the tool bar and the style sample return early.
    m_toolBar = m_statusBar = m_palette = nullptr;
}

std::size_t Workbench::ChosenIn(int listId) const
{
    // CB_ERR is -1, which becomes the largest std::size_t, so a single comparison with the number
    // of entries also rules out "none".
    return m_toolBar ? SendDlgItemMessageA(m_toolBar, listId, CB_GETCURSEL, 0, 0) : CB_ERR;
}

void Workbench::HoldDisplays(bool hold)
{
    m_displaysHeld = hold;
    // m_displaysHeld is already false here, or OnPageChanged would only note the change again.
    // Three changes during a hold give one refresh, and none give no refresh. Holds do not nest:
    // the first release ends them.
    if (!hold && std::exchange(m_changedWhileHeld, false))
        OnPageChanged();
}

void Workbench::OnPageChanged()
{
    if (m_displaysHeld) {
        m_changedWhileHeld = true;
        return;
    }
    for (EditorWindow& window : m_windows)
        window.Follow();
    m_attributes.Update();
    UpdateToolBar();
    UpdateStyleSample();
    // The hint is written only when the layer changes, so other text in the status bar survives
    // ordinary edits. ShowHint reads m_hintedLayer, which the exchange has updated by then.
    if (const Layer layer = TheStudio().editor.ActiveLayer(); std::exchange(m_hintedLayer, layer) != layer)
        ShowHint();
}

void Workbench::UpdateToolBar() const
{
    if (!m_toolBar)
        return;
    const PageEditor& editor = TheStudio().editor;
    const Page& page = editor.CurrentPage();
    SelectEntry(GetDlgItem(m_toolBar, CGID_TEMPLATE_LIST), TemplateOf(page));
    SelectEntry(GetDlgItem(m_toolBar, CGID_TITLE_TYPE),
                page.type == TITLE_ANIMATION_FILE ? TITLE_ANIMATION : page.type);
    SendMessageA(m_toolBar, TB_CHECKBUTTON, CGID_SAFE_AREA, m_showsSafeArea);
    SendMessageA(m_toolBar, TB_CHECKBUTTON, CGID_TEXT_LAYER, editor.ActiveLayer() == Layer::Text);
    SendMessageA(m_toolBar, TB_CHECKBUTTON, CGID_DRAW_LAYER, editor.ActiveLayer() == Layer::Draw);
}

void Workbench::UpdateStyleSample()
{
    const HWND sample = GetDlgItem(m_palette, CGID_STYLE_SAMPLE);
    const TextStyle style = TheStudio().editor.CurrentStyle();
    // The test for the control comes first: without a palette the style is not recorded as drawn.
    if (!sample || std::exchange(m_sampleStyle, style) == style)
        return;
    const RECT area = GetCtlPictureRect(sample);
    if (!IsRectEmpty(&area))
        SetCtlBitmap(sample, BitmapFromPicture(StyleSample(style, Width(area), Height(area))).get());
}

void Workbench::Invalidate()
{
    for (EditorWindow& window : m_windows)
        window.Redraw();
}

void Workbench::Focus()
{
    if (const auto shown = std::ranges::find_if(m_windows, &CWnd::IsShown); shown != m_windows.end())
        SetFocus(*shown);
}

void Workbench::ShowHint() const
{
    SetWindowTextA(m_statusBar, m_hintedLayer == Layer::Text
                                    ? "Click anywhere and type. Tab selects the next text. Drag text by its frame."
                                    : "Drag to move or size an object. Drag on an empty spot to draw a box.");
}

void Workbench::ToggleSafeArea()
{
    m_showsSafeArea = !m_showsSafeArea;
    UpdateToolBar();
    Invalidate();
}

void Workbench::Type(char character)
{
    PageEditor& editor = TheStudio().editor;
    // In code page 932 the bytes 0x82 0xA0 make one character: the first is held here, and the
    // second finds m_leadByte filled and is widened together with it.
    if (m_leadByte.empty() && IsDBCSLeadByte(character)) {
        m_leadByte = character;
    }
    else if (character == '\t') {
        editor.SelectNeighbour(1);
    }
    else if (character == '\b') {
        editor.Delete(CaretMove::Left);
    }
    else if (character == '\r' || (static_cast<unsigned char>(character) >= ' ' && character != ASCII_DELETE)) {
        // The cast above matters because char may be signed: bytes from 0x80 up would be negative
        // and fail the comparison with a space.
        if (editor.ActiveLayer() == Layer::Draw)
            editor.SetLayer(Layer::Text);
        editor.Type(Widen(std::exchange(m_leadByte, {}) + character));
    }
}

} // namespace cg

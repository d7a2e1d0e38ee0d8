/*
 * Ties the controls of three settings pages to the page editor. The helpers at the top build
 * Settings, each a getter that gives nothing while no fitting object is selected and a setter that
 * edits through the editor. Create opens the pages and binds these Settings to controls; Update
 * then refreshes the pages and picks the tab. The Settings hold no object of their own but ask the
 * editor each time, so one binding serves whatever is selected later.
 */
#include "platform/cgeditor/ui/AttributePages.h"

#include "platform/base/Text.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/Studio.h"
#include "platform/cgeditor/render/Coverage.h"
#include "platform/cgeditor/render/Typeface.h"
#include "platform/cgeditor/ui/AttributeIds.h"
#include "platform/cgeditor/ui/OperatorCommands.h"
#include "platform/cgeditor/ui/Workbench.h"
#include "platform/toolkit/TabHost.h"

namespace cg {
namespace {

// Sent with TKM_TABSELECT as tab numbers, so the order must match that in which Create opens the
// pages.
enum Tab {
    TAB_TEXT,
    TAB_SHAPE
};

constexpr auto SETTING = PageEditor::Gesture::Setting;

PageEditor& Editor()
{
    return TheStudio().editor;
}

// The member pointer picks the field, so one function serves names, flags, sizes and colours. The
// inner lambda refers to the setter's own value and member, so it must not be kept after Restyle
// returns.
template <class Value>
Setting<Value> OfStyle(Value TextStyle::*member)
{
    return {[=] { return Editor().SelectedBlock() ? std::optional{Editor().CurrentStyle().*member} : std::nullopt; },
            [=](Value value) { Editor().Restyle([&](TextStyle& style) { style.*member = value; }, SETTING); }};
}

Setting<int> OfBlock(int TextBlock::*member)
{
    return {[=] { return Editor().SelectedBlock() ? std::optional{Editor().SelectedBlock()->*member} : std::nullopt; },
            [=](int value) { Editor().EditBlock([&](TextBlock& block) { block.*member = value; }, SETTING); }};
}

enum class Applies {
    ToAnyShape,
    ToBoxes
};

template <class Value>
Setting<Value> OfShape(Value Shape::*member, Applies applies = Applies::ToAnyShape)
{
    const auto get = [=]() -> std::optional<Value> {
        const Shape* shape = Editor().SelectedShape();
        // A shape that names a picture is a picture, any other is a box. A setting for boxes has
        // no value while a picture is selected.
        if (!shape || (applies == Applies::ToBoxes && !shape->picture.empty()))
            return std::nullopt;
        return shape->*member;
    };
    return {get, [=](Value value) { Editor().Reshape([&](Shape& shape) { shape.*member = value; }, SETTING); }};
}

// Changes the colour but keeps the present alpha: a half transparent red becomes a half
// transparent blue. With no present colour, the alpha of the new one is used.
Setting<Pixel> HueOf(const Setting<Pixel>& colour)
{
    return {colour.get, [=](Pixel hue) { colour.set(WithAlpha(hue, AlphaOf(colour.get().value_or(hue)))); }};
}

// The other half of HueOf: shows and sets the alpha alone, as a percentage. MulDiv rounds to the
// nearest, so with a CHANNEL_MAX of 255 and percentages up to 100, 50 is stored as 128 and is read
// back as 50.
Setting<int> OpacityOf(const Setting<Pixel>& colour)
{
    const auto get = [=]() -> std::optional<int> {
        const std::optional<Pixel> value = colour.get();
        return value ? std::optional{MulDiv(static_cast<int>(AlphaOf(*value)), PERCENTAGES.high, CHANNEL_MAX)}
                     : std::nullopt;
    };
    return {get, [=](int percent) {
                colour.set(WithAlpha(colour.get().value_or(0), MulDiv(percent, CHANNEL_MAX, PERCENTAGES.high)));
            }};
}

std::optional<int> Length()
{
    const Page& page = Editor().CurrentPage();
    return IsMoving(page) ? std::optional{FramesOf(page, DefaultFrames(page.type))} : std::nullopt;
}

std::string LengthNote()
{
    // At 25 frames a second, 240 frames read "9.6 seconds"; the cast keeps the fraction.
    if (const std::optional<int> frames = Length())
        return Format("%.1f seconds", static_cast<double>(*frames) / board::GetVideoFormat().frameRate);
    return "Only a roll, crawl, reveal or animation has a length.";
}

std::string ShapeNote()
{
    const Shape* shape = Editor().SelectedShape();
    if (!shape)
        return "Select a box or a picture on the draw layer.";
    return shape->picture.empty() ? "Box" : shape->picture;
}

} // namespace

void AttributePages::Create(HWND bar)
{
    // The text page's window stands for all three, since they are created and destroyed together.
    if (m_text.HasWindow())
        return;
    const auto done = [] {
        Editor().EndGesture();
        TheWorkbench().Focus();
    };
    m_tabs = CreateTabHost(bar);
    m_text.Open(m_tabs, "Text", IDD_CG_TEXT, done);
    m_shape.Open(m_tabs, "Box and Picture", IDD_CG_SHAPE, done);
    m_page.Open(m_tabs, "Page", IDD_CG_PAGE, done);
    BindText();
    BindShape();
    BindPage();
    // Must come after the binding, because it ends with an Update that shows the bound values.
    FillFaces();
}

void AttributePages::Destroy()
{
    // Windows destroys child windows along with their parent, so only the tab host is destroyed by
    // hand.
    if (m_text.HasWindow())
        DestroyWindow(m_tabs);
    m_tabs = nullptr;
}

void AttributePages::BindText()
{
    m_text.BindList(IDC_CG_FACE, OfStyle(&TextStyle::face));
    m_text.BindCheck(IDC_CG_BOLD, OfStyle(&TextStyle::bold));
    m_text.BindCheck(IDC_CG_ITALIC, OfStyle(&TextStyle::italic));
    m_text.BindNumber(IDC_CG_SIZE, TEXT_SIZES, OfStyle(&TextStyle::size));
    m_text.BindNumber(IDC_CG_SPACING, LINE_SPACINGS, OfStyle(&TextStyle::spacing));
    m_text.BindNumber(IDC_CG_EDGE, EDGE_WIDTHS, OfStyle(&TextStyle::edge));
    m_text.BindNumber(IDC_CG_SHADOW, SHADOW_DEPTHS, OfStyle(&TextStyle::shadow));
    m_text.BindColour(IDC_CG_FILL_COLOUR, OfStyle(&TextStyle::fillColour));
    m_text.BindColour(IDC_CG_EDGE_COLOUR, OfStyle(&TextStyle::edgeColour));
    m_text.BindColour(IDC_CG_SHADOW_COLOUR, OfStyle(&TextStyle::shadowColour));
    m_text.BindNumber(IDC_CG_TEXT_X, X_POSITIONS, OfBlock(&TextBlock::x));
    m_text.BindNumber(IDC_CG_TEXT_Y, Y_POSITIONS, OfBlock(&TextBlock::y));
}

void AttributePages::BindShape()
{
    m_shape.BindLabel(IDC_CG_SHAPE_KIND, ShapeNote);
    m_shape.BindNumber(IDC_CG_SHAPE_X, X_POSITIONS, OfShape(&Shape::x));
    m_shape.BindNumber(IDC_CG_SHAPE_Y, Y_POSITIONS, OfShape(&Shape::y));
    m_shape.BindNumber(IDC_CG_SHAPE_WIDTH, SHAPE_WIDTHS, OfShape(&Shape::width));
    m_shape.BindNumber(IDC_CG_SHAPE_HEIGHT, SHAPE_HEIGHTS, OfShape(&Shape::height));
    // HueOf is needed because the opacity below lives in the alpha of this same field; without it,
    // picking a colour would also overwrite the opacity.
    m_shape.BindColour(IDC_CG_SHAPE_COLOUR, HueOf(OfShape(&Shape::colour, Applies::ToBoxes)));
    m_shape.BindColour(IDC_CG_SHAPE_END_COLOUR, HueOf(OfShape(&Shape::endColour, Applies::ToBoxes)));
    // Open to pictures as well, unlike the end opacity, so a picture can be faded through the
    // alpha of its otherwise unused-looking colour field.
    m_shape.BindNumber(IDC_CG_OPACITY, PERCENTAGES, OpacityOf(OfShape(&Shape::colour)));
    m_shape.BindNumber(IDC_CG_END_OPACITY, PERCENTAGES, OpacityOf(OfShape(&Shape::endColour, Applies::ToBoxes)));
    m_shape.BindCheck(IDC_CG_BLEND_DOWN, OfShape(&Shape::blendsDown, Applies::ToBoxes));
}

void AttributePages::BindPage()
{
    m_page.BindLabel(IDC_CG_BACKGROUND, [] {
        const std::string& name = Editor().CurrentPage().background;
        return name.empty() ? "None: the page is keyed over the video" : name;
    });
    m_page.BindButton(IDC_CG_CHOOSE_BACKGROUND, [] { RunOperatorCommand(CGID_CHOOSE_BACKGROUND); });
    m_page.BindButton(
        IDC_CG_REMOVE_BACKGROUND, [] { RunOperatorCommand(CGID_REMOVE_BACKGROUND); },
        [] { return !Editor().CurrentPage().background.empty(); });
    // The getter shows the length that FramesOf works out, while the setter writes the page's own
    // duration.
    m_page.BindNumber(
        IDC_CG_LENGTH, {1, FRAME_COUNTS.high},
        {Length, [](int frames) { Editor().Edit([&](Page& page) { page.duration = frames; }, SETTING); }});
    m_page.BindLabel(IDC_CG_LENGTH_NOTE, LengthNote);
}

// Emptying the list also clears its selection, so the Update at the end is needed to show the
// current face again. Does nothing before Create.
void AttributePages::FillFaces()
{
    if (!m_text.HasWindow())
        return;
    const HWND list = m_text.Item(IDC_CG_FACE);
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& face : InstalledFaces())
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face.c_str()));
    Update();
}

void AttributePages::Update()
{
    for (SettingsPage* page : {&m_text, &m_shape, &m_page})
        page->Update();
    const bool shapeSelected = Editor().SelectedShape() != nullptr;
    // Switches tabs only when a shape becomes selected or stops being so. Going from one box to
    // another leaves the operator on the tab that is open, even if that is the Page tab.
    if (std::exchange(m_shapeSelected, shapeSelected) != shapeSelected)
        SendMessageA(m_tabs, TKM_TABSELECT, shapeSelected ? TAB_SHAPE : TAB_TEXT, 0);
}

// Leaves m_shapeSelected alone, so the next Update does not switch back unless the selection has
// changed in that respect.
void AttributePages::ShowTextPage() const
{
    SendMessageA(m_tabs, TKM_TABSELECT, TAB_TEXT, 0);
}

} // namespace cg

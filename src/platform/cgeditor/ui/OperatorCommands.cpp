#include "platform/cgeditor/ui/OperatorCommands.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/Studio.h"
#include "platform/cgeditor/TitleType.h"
#include "platform/cgeditor/page/Templates.h"
#include "platform/cgeditor/render/Coverage.h"
#include "platform/cgeditor/ui/Workbench.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/PictureFile.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Pickers.h"

#include <map>

namespace cg {
namespace {

using Gesture = PageEditor::Gesture;

constexpr double SIZE_STEP = 1.1;
constexpr int NUDGE = 2;
constexpr int BIG_NUDGE = 20;
constexpr std::uint64_t LARGEST_SUBTITLE_FILE = 4 << 20;
constexpr char EXPORT_SECTION[] = "Export Image Preferences";

PageEditor& Editor()
{
    return TheStudio().editor;
}

void Complain(const std::string& text)
{
    ToolkitMessageBox(TheStudio().frame, text, "CG Editor", MB_ICONEXCLAMATION);
}

// All selected lines follow the first.
void Toggle(bool TextStyle::*setting)
{
    Editor().Restyle([=, on = !(Editor().CurrentStyle().*setting)](TextStyle& style) { style.*setting = on; });
}

void Toggle(int TextStyle::*amount)
{
    const int value = Editor().CurrentStyle().*amount > 0 ? 0 : TextStyle{}.*amount;
    Editor().Restyle([&](TextStyle& style) { style.*amount = value; });
}

void SetFillColour(Pixel colour)
{
    Editor().Restyle([&](TextStyle& style) { style.fillColour = colour; });
    Editor().Reshape([&](Shape& shape) {
        shape.colour = WithAlpha(colour, AlphaOf(shape.colour));
        shape.endColour = WithAlpha(colour, AlphaOf(shape.endColour));
    });
}

void ChooseFillColour()
{
    const Shape* shape = Editor().SelectedShape();
    if (const auto colour = ChooseColour(shape ? shape->colour : Editor().CurrentStyle().fillColour))
        SetFillColour(*colour);
}

void ChooseStyleColour(Pixel TextStyle::*setting)
{
    if (const auto colour = ChooseColour(Editor().CurrentStyle().*setting))
        Editor().Restyle([&](TextStyle& style) { style.*setting = *colour; });
}

void StyleWholePage()
{
    Editor().Edit([style = Editor().CurrentStyle()](Page& page) {
        for (TextBlock& block : page.blocks) {
            for (Line& line : block.lines)
                line.style = style;
        }
    });
}

void AddShape(Shape shape)
{
    Editor().SetLayer(Layer::Draw);
    Editor().AddShape(std::move(shape));
}

// Nothing on Cancel, or when it cannot be loaded.
std::optional<NamedPicture> ChoosePicture(const char* title)
{
    NamedPicture chosen = TheStudio().pictures.Browse(title);
    if (!chosen.picture.Empty())
        return chosen;
    if (!chosen.name.empty())
        Complain("The picture " + chosen.name + " could not be loaded.");
    return std::nullopt;
}

void AddPicture()
{
    if (const auto picture = ChoosePicture("Add Picture"))
        AddShape(ShapeForPicture(*picture, 1.0));
}

void ChooseBackground()
{
    if (const auto picture = ChoosePicture("Choose Background"))
        Editor().Edit([&](Page& page) { SetBackground(page, picture->name); });
}

void ClearPage()
{
    Editor().Edit([](Page& page) { page = {.changeCount = page.changeCount}; });
    Editor().SetLayer(Layer::Text);
}

void ApplyTemplate()
{
    const std::size_t index = TheWorkbench().ChosenIn(CGID_TEMPLATE_LIST);
    if (index >= Templates().size())
        return TheWorkbench().OnPageChanged();
    PageEditor& editor = Editor();
    editor.Edit([&](Page& page) {
        page = Templates()[index].page;
        page.duration = DefaultFrames(page.type);
    });
    editor.SetLayer(Layer::Text);
    editor.SelectLine(0, 0);
    // At once: the program has dropped what the event held, even if the page is the same.
    TheStudio().document.Put();
    TheWorkbench().Focus();
}

void ApplyTitleType()
{
    const std::size_t chosen = TheWorkbench().ChosenIn(CGID_TITLE_TYPE);
    if (chosen > TITLE_ANIMATION)
        return;
    Editor().Edit([type = static_cast<int>(chosen)](Page& page) {
        if (std::exchange(page.type, type) != type)
            page.duration = DefaultFrames(type);
    });
}

std::string WithPictureExtension(const std::string& path)
{
    return PictureFormatOfPath(path) ? path : path + ".pxs";
}

void ExportImage()
{
    Studio& studio = TheStudio();
    const View view = RasterView();
    const std::string shown = std::exchange(studio.shownFile, {});
    const SharedPicture picture =
        shown.empty() ? Share(studio.document.Render(view)) : studio.pictures.Get(shown, view.width, view.height);
    if (!picture)
        return Complain("The picture " + shown + " could not be loaded.");
    const std::optional<std::string> path =
        PickFileName({.owner = studio.frame,
                      .title = "Export Image",
                      .filter = "Still (*.PXS)|*.pxs|Targa (*.TGA)|*.tga|Bitmap (*.BMP)|*.bmp|PICT (*.PCT)|*.pct",
                      .folder = LastPickerFolder(EXPORT_SECTION),
                      .extension = "pxs",
                      .toWrite = true,
                      .complete = WithPictureExtension});
    if (!path)
        return;
    RememberPickerFolder(EXPORT_SECTION, FolderOf(*path));
    if (!WritePictureFile(*path, *picture))
        Complain("The file " + *path + " could not be written.");
}

void ImportSubtitles()
{
    const std::vector<std::string> paths = PickFiles({.owner = TheStudio().frame,
                                                      .title = "Import Subtitles",
                                                      .filter = "Text files (*.TXT)|*.txt|All files (*.*)|*.*",
                                                      .section = "Subtitle Preferences"});
    if (paths.empty())
        return;
    const std::optional<Bytes> file = ReadWholeFile(paths.front(), LARGEST_SUBTITLE_FILE);
    std::vector<Subtitle> subtitles = ParseSubtitles(file ? AsText(*file) : "");
    if (subtitles.empty())
        return Complain("No subtitles could be read from " + paths.front() + ".");
    TheStudio().document.ImportSubtitles(std::move(subtitles));
}

const std::map<UINT, void (*)()>& PlainCommands()
{
    static const std::map<UINT, void (*)()> commands{
        {CGID_EXPORT_IMAGE, ExportImage},
        {CGID_IMPORT_SUBTITLES, ImportSubtitles},
        {CGID_UPDATE_TEMPLATES, [] { TheStudio().document.UpdateAllLayouts(); }},
        {CGID_DELETE, [] { Editor().Delete(CaretMove::Right); }},
        {CGID_SELECT_ALL, [] { Editor().SelectAll(); }},
        {CGID_PREVIOUS_FIELD, [] { Editor().SelectNeighbour(-1); }},
        {CGID_UNDO, [] { Editor().Undo(); }},
        {CGID_REDO, [] { Editor().Redo(); }},
        {CGID_SAFE_AREA, [] { TheWorkbench().ToggleSafeArea(); }},
        {CGID_TEXT_LAYER, [] { Editor().SetLayer(Layer::Text); }},
        {CGID_DRAW_LAYER, [] { Editor().SetLayer(Layer::Draw); }},
        {CGID_ALIGN_LEFT, [] { Editor().Align(Alignment::Left); }},
        {CGID_ALIGN_CENTRE, [] { Editor().Align(Alignment::Centre); }},
        {CGID_ALIGN_RIGHT, [] { Editor().Align(Alignment::Right); }},
        {CGID_MOVE_TOP, [] { Editor().Place(VerticalPlace::Top); }},
        {CGID_MOVE_MIDDLE, [] { Editor().Place(VerticalPlace::Middle); }},
        {CGID_MOVE_BOTTOM, [] { Editor().Place(VerticalPlace::Bottom); }},
        {CGID_BOLD, [] { Toggle(&TextStyle::bold); }},
        {CGID_ITALIC, [] { Toggle(&TextStyle::italic); }},
        {CGID_TOGGLE_EDGE, [] { Toggle(&TextStyle::edge); }},
        {CGID_TOGGLE_SHADOW, [] { Toggle(&TextStyle::shadow); }},
        {CGID_LARGER, [] { Editor().Resize(SIZE_STEP); }},
        {CGID_SMALLER, [] { Editor().Resize(1 / SIZE_STEP); }},
        {CGID_ADD_BOX, [] { AddShape(DefaultBox()); }},
        {CGID_ADD_PICTURE, AddPicture},
        {CGID_CHOOSE_BACKGROUND, ChooseBackground},
        {CGID_REMOVE_BACKGROUND, [] { Editor().Edit([](Page& page) { SetBackground(page, {}); }); }},
        {CGID_BRING_FORWARD, [] { Editor().Reorder(1); }},
        {CGID_SEND_BACKWARD, [] { Editor().Reorder(-1); }},
        {CGID_DELETE_OBJECT, [] { Editor().DeleteObject(); }},
        {CGID_CLEAR_PAGE, ClearPage},
        {CGID_STYLE_SAMPLE, [] { TheWorkbench().Attributes().ShowTextPage(); }},
        {CGID_STYLE_TO_PAGE, StyleWholePage},
        {CGID_FILL_COLOUR, ChooseFillColour},
        {CGID_EDGE_COLOUR, [] { ChooseStyleColour(&TextStyle::edgeColour); }},
        {CGID_SHADOW_COLOUR, [] { ChooseStyleColour(&TextStyle::shadowColour); }},
    };
    return commands;
}

bool Nudge(UINT key)
{
    const int step = IsKeyHeld(VK_SHIFT) ? BIG_NUDGE : NUDGE;
    const int dx = (key == VK_RIGHT) - (key == VK_LEFT);
    const int dy = (key == VK_DOWN) - (key == VK_UP);
    Editor().MoveBy(dx * step, dy * step, Gesture::Dragging);
    return dx != 0 || dy != 0;
}

std::optional<CaretMove> CaretMoveOf(UINT key)
{
    switch (key) {
    case VK_LEFT:
        return CaretMove::Left;
    case VK_RIGHT:
        return CaretMove::Right;
    case VK_UP:
        return CaretMove::Up;
    case VK_DOWN:
        return CaretMove::Down;
    case VK_HOME:
        return IsKeyHeld(VK_CONTROL) ? CaretMove::BlockStart : CaretMove::RowStart;
    case VK_END:
        return IsKeyHeld(VK_CONTROL) ? CaretMove::BlockEnd : CaretMove::RowEnd;
    default:
        return std::nullopt;
    }
}

} // namespace

bool RunOperatorCommand(UINT id, UINT code)
{
    if (const auto found = PlainCommands().find(id); found != PlainCommands().end())
        found->second();
    else if (id >= CGID_STYLE_FIRST && id <= CGID_STYLE_LAST)
        Editor().Restyle([&](TextStyle& style) { style = Styles()[id - CGID_STYLE_FIRST].style; });
    else if (id >= CGID_SWATCH_FIRST && id <= CGID_SWATCH_LAST)
        SetFillColour(QuickColours()[id - CGID_SWATCH_FIRST]);
    else if (id == CGID_TEMPLATE_LIST && code == CBN_SELCHANGE)
        ApplyTemplate();
    else if (id == CGID_TITLE_TYPE && code == CBN_SELCHANGE)
        ApplyTitleType();
    else
        return false;
    return true;
}

bool RunKey(UINT key)
{
    if (key == VK_DELETE)
        return RunOperatorCommand(CGID_DELETE);
    if (Editor().ActiveLayer() == Layer::Draw)
        return Nudge(key);
    const std::optional<CaretMove> move = CaretMoveOf(key);
    if (move)
        Editor().MoveCaret(*move, IsKeyHeld(VK_SHIFT));
    return move.has_value();
}

} // namespace cg

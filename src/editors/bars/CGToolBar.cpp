#include "editors/bars/CGToolBar.h"

#include "platform/cgeditor/CGCommands.h"
#include "shared/Commands.h"
#include "shared/ResourceIds.h"

namespace {

constexpr int TEMPLATE_LIST_WIDTH = 200;
constexpr int TEMPLATE_LIST_DROP = 400;
constexpr int TITLE_TYPE_WIDTH = 70;
/// Between the two lists: a gap of the usual kind and a narrow one.
constexpr int LIST_GAP_WIDTH = 9;
constexpr int NARROW_GAP_WIDTH = 2;
constexpr int TITLE_TYPE_DROP = 130;

/// In the order of toolbars/cg.svg.
enum Picture : int {
    SAFE_AREA,
    TEXT_LAYER,
    DRAW_LAYER,
    ALIGN_LEFT,
    ALIGN_CENTRE,
    ALIGN_RIGHT,
    CENTRE_VERTICALLY,
    UNDO,
    REDO
};

constexpr ToolButton BUTTONS[] = {
    ToolButton::Gap(TEMPLATE_LIST_WIDTH, CGID_TEMPLATE_LIST),
    ToolButton::Gap(LIST_GAP_WIDTH),
    ToolButton::Gap(NARROW_GAP_WIDTH),
    ToolButton::Gap(TITLE_TYPE_WIDTH, CGID_TITLE_TYPE),
    ToolButton::Gap(),
    {CGID_SAFE_AREA, SAFE_AREA},
    ToolButton::Gap(),
    {CGID_TEXT_LAYER, TEXT_LAYER, ToolButton::Kind::Check, true},
    {CGID_DRAW_LAYER, DRAW_LAYER, ToolButton::Kind::Check},
    ToolButton::Gap(),
    {CGID_ALIGN_LEFT, ALIGN_LEFT},
    {CGID_ALIGN_CENTRE, ALIGN_CENTRE},
    {CGID_ALIGN_RIGHT, ALIGN_RIGHT},
    {CGID_MOVE_MIDDLE, CENTRE_VERTICALLY},
    {CGID_UNDO, UNDO},
    {CGID_REDO, REDO},
};

} // namespace

bool CGToolBar::Create(CFrameWnd* frame)
{
    return CToolBar::Create(frame, CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, IDW_CG_TOOLBAR) &&
           LoadPictures(IDB_CG_TOOLBAR) && SetButtons(BUTTONS) &&
           AddComboBox(CGID_TEMPLATE_LIST, TEMPLATE_LIST_DROP, WS_VSCROLL) &&
           AddComboBox(CGID_TITLE_TYPE, TITLE_TYPE_DROP);
}

HWND CGToolBar::TemplateList() const
{
    return Item(CGID_TEMPLATE_LIST);
}

HWND CGToolBar::TitleTypeList() const
{
    return Item(CGID_TITLE_TYPE);
}

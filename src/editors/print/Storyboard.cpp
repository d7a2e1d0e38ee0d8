/*
 * Prints the job as a sheet of pictures with captions. PrintableItems lists the events to show,
 * ChoosePictures settles whether pictures may come from on-line files or only from memory, and
 * PrintPage passes PrintPictureSheet a callback that builds each cell from PictureOf and the
 * caption table. ChoosePictures must run before the first page, as it may replace the item list
 * and sets the source that PictureOf reads. Items are held as references whose event may be gone,
 * so each use tests Get().
 */
#include "editors/print/Storyboard.h"

#include "job/files/OnlineFiles.h"
#include "job/list/JobGroups.h"
#include "job/pictures/CellPictures.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureLoader.h"
#include "platform/toolkit/MessageBox.h"
#include "shared/Commands.h"
#include "shared/Edition.h"
#include "shared/Frame.h"
#include "shared/PageIds.h"

#include <algorithm>

namespace {

// A negative setting asks for as many as fit, as a large one does.
SheetGrid Grid(const PageRecord& settings)
{
    return SheetGrid{settings, SheetGrid::Negative::AS_MOST};
}

/// A line whose field the event lacks stays empty.
CaptionLine NumberLine(const CRollEvent& event)
{
    return {"Number     : " + event.NumberText()};
}

CaptionLine NameLine(const CRollEvent& event)
{
    return {event.NameField() ? "Name       : " + event.NameField()->GetName() : ""};
}

CaptionLine TimesLine(const CRollEvent& event)
{
    // One missing field drops the whole line, since the three times are printed together.
    if (!event.FindField(FIELD_IN) || !event.FindField(FIELD_OUT) || !event.FindField(FIELD_DURATION))
        return {};
    const auto time = [&](FieldKind kind) { return FormatTimeCode(event.Value(kind), TIMECODE_MINUTES); };
    return {"Timecodes  : " + time(FIELD_IN) + "," + time(FIELD_OUT) + "," + time(FIELD_DURATION)};
}

CaptionLine TransitionLine(const CRollEvent& event)
{
    if (!event.FindField(FIELD_TRANSITION))
        return {};
    return {std::string{"Transition : "} + TransitionName(event.Value(FIELD_TRANSITION))};
}

CaptionLine DirectionLine(const CRollEvent& event)
{
    if (!event.FindField(FIELD_PATTERN))
        return {};
    const EventKindClass kindClass = ClassOfTransition(event.Value(FIELD_TRANSITION));
    // The text is only a label; the pattern itself is the icon, which DrawCaption puts after it.
    return {"Direction  : ", GetCellBitmap(NormalizePattern(kindClass, event.Value(FIELD_PATTERN)))};
}

CaptionLine ValueLine(const char* label, const CRollEvent& event, FieldKind kind)
{
    return {event.FindField(kind) ? label + std::to_string(event.Value(kind)) : ""};
}

// Table order is print order; each key is the setting that turns its line on.
constexpr struct {
    const char* key;
    CaptionLine (*make)(const CRollEvent&);
} CAPTION_LINES[] = {
    {"Number", NumberLine},
    {"Name", NameLine},
    {"Timecodes", TimesLine},
    {"Transition", TransitionLine},
    {"Direction", DirectionLine},
    {"Speed", [](const CRollEvent& event) { return ValueLine("Speed      : ", event, FIELD_FRAMES); }},
    {"Wait", [](const CRollEvent& event) { return ValueLine("Wait       : ", event, FIELD_WAIT); }},
};

/// A collapsed group is shown by its first playable event.
std::vector<EventRef> PrintableItems()
{
    std::vector<EventRef> items;
    for (const CEventGroup* group : AllGroups()) {
        if (!group->m_bExpanded) {
            // A collapsed group with nothing playable adds no cell.
            if (const CRollEvent* first = group->FindNextPlayable())
                items.emplace_back(first);
            continue;
        }
        for (const CRollEvent* event : group->Items()) {
            if (IsRenderableKind(event->m_nKind))
                items.emplace_back(event);
        }
    }
    return items;
}

/// Going on-line renders what is out of date. The program is left as it was found.
void RenderOnlineFiles()
{
    const bool wasOnLine = g_bOnLine;
    frame::ToggleOnLine();
    // Toggled back only if the first call took effect. Had it left the mode alone, a second call
    // could change the mode rather than restore it.
    if (g_bOnLine != wasOnLine)
        frame::ToggleOnLine();
    frame::Send(WM_COMMAND, ID_WORKSPACE_CG);
}

} // namespace

Storyboard::Storyboard() : m_settings(ReadPageRecord(nullptr, IDD_PREFS_CG_PRINT)), m_items(PrintableItems()) {}

UINT Storyboard::PageCount() const
{
    return Grid(m_settings).PagesFor(static_cast<int>(m_items.size()));
}

bool Storyboard::ChoosePictures()
{
    // References to events that are gone do not count as stale.
    if (std::ranges::none_of(m_items, [](const EventRef& item) { return item.Get() && IsOnlineFileStale(item.Get()); }))
        return true;
    const int answer = ToolkitMessageBox(frame::Window(),
                                         "Your online output files are not up to date. This will result in a lower "
                                         "resolution print job. Would you like to render the output files now?",
                                         GetProductTitle(), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) {
        RenderOnlineFiles();
        // An untitled job had to be saved for that, and may have been read anew.
        m_items = PrintableItems();
    }
    // Yes and Cancel both leave this false; Cancel is told by the return value.
    m_bPrintFromMemory = answer == IDNO;
    return answer != IDCANCEL;
}

// A file that could not be brought up to date would show an old title.
Picture Storyboard::PictureOf(CRollEvent& event) const
{
    std::string path;
    Picture picture;
    // The order matters: the stale check is given path, which LoadPicture then uses. If the file
    // is stale or fails to load, or the print is from memory, the event's display image is used.
    if (!m_bPrintFromMemory && !IsOnlineFileStale(&event, &path) &&
        LoadPicture({.name = path}, {.picture = &picture}) == PICTURE_OK)
        return picture;
    return DecodeDib(event.GetDisplayImage());
}

void Storyboard::PrintPage(HDC dc, const CPrintInfo& info) const
{
    // Not const, because a filter view remembers its first match when iterated.
    auto lines = CAPTION_LINES | std::views::filter([&](const auto& line) { return m_settings.Flag(line.key); });
    const auto cellAt = [&](int index) {
        SheetCell cell;
        // An event that is gone leaves an empty cell, so the others keep their places.
        if (CRollEvent* const event = m_items[index].Get()) {
            cell.picture = PictureOf(*event);
            for (const auto& line : lines)
                cell.caption.push_back(line.make(*event));
        }
        return cell;
    };
    PrintPictureSheet(dc, info, Grid(m_settings), static_cast<int>(std::ranges::distance(lines)),
                      static_cast<int>(m_items.size()), cellAt);
}

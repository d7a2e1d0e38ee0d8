#include "remote/Queries.h"

#include "job/JobState.h"
#include "job/Sites.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/framework/WindowTools.h"
#include "platform/store/Store.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/run/RunPanel.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/take/ClockSource.h"
#include "shared/Commands.h"
#include "shared/Frame.h"
#include "shared/RecentJobs.h"

#include <algorithm>

namespace {

constexpr size_t TIME_CODE_LENGTH = 11;
constexpr char IMAGE_NOT_FOUND[] = "Image not found";

struct Question {
    const std::string& argument;
    QueryCursors& cursors;
};

using Query = ControlAnswer (*)(const Question&);
using FoundImage = std::optional<StoreImageRecord>;

ControlAnswer Number(int value)
{
    return {value, std::to_string(value)};
}

ControlAnswer NumberOf(const FoundImage& image)
{
    return image ? Number(image->number) : ControlAnswer{};
}

ControlAnswer CheckState(HWND parent, int id)
{
    return parent ? Number(static_cast<int>(IsDlgButtonChecked(parent, id))) : ControlAnswer{};
}

ControlAnswer LearnMode(const Question&)
{
    const CShotBoxBar& shotBox = bars::ShotBox();
    return shotBox.HasWindow() ? Number(shotBox.IsLearnChecked()) : ControlAnswer{};
}

template <WorkspaceMode WORKSPACE>
ControlAnswer IsInWorkspace(const Question&)
{
    return {g_nWorkspace == WORKSPACE};
}

ControlAnswer TimeCode(const Question&)
{
    return {0, FormatTimeCode(g_pClock ? g_pClock->GetTimeCode() : 0)};
}

ControlAnswer TimeLeft(const Question& question)
{
    if (!RunPanelWindow())
        return TimeCode(question);
    return {0, WindowTextOf(GetDlgItem(RunPanelWindow(), IDC_RUN_TIME_LEFT)).substr(0, TIME_CODE_LENGTH)};
}

ControlAnswer Total(const Question& question)
{
    const bool store =
        EqualsNoCase(question.argument, "store") || (question.argument.empty() && g_nWorkspace == WORKSPACE_STORE);
    return Number(store ? StoreGetFolioSize() : CountRenderableLines());
}

ControlAnswer RecentJob(const Question& question)
{
    const std::string path =
        GetRecentJobName(ID_RECENT_JOB_FIRST + static_cast<unsigned>(LeadingInt(question.argument))).value_or("");
    return {!path.empty(), path};
}

ControlAnswer ImageName(const Question& question)
{
    if (question.argument.empty())
        return {0, StoreGetFirstSelected().value_or(StoreImageRecord{}).fileName};
    const std::optional<int> number = NumberArgument(question.argument);
    if (!number)
        return {0, "Bad argument"};
    const FoundImage image = StoreGetRecord(*number);
    return image ? ControlAnswer{*number, image->fileName} : ControlAnswer{0, IMAGE_NOT_FOUND};
}

ControlAnswer ImageNumber(const Question& question)
{
    if (question.argument.empty())
        return NumberOf(StoreGetFirstSelected());
    const FoundImage image = StoreGetRecord(question.argument);
    return image ? NumberOf(image) : ControlAnswer{0, IMAGE_NOT_FOUND};
}

ControlAnswer SelectedCount(const Question&)
{
    const int count = StoreGetSelectedCount();
    return count > 0 ? Number(count) : ControlAnswer{};
}

ControlAnswer ReportSelected(QueryCursors& cursors, const FoundImage& image)
{
    cursors.storeImage.reset();
    if (image)
        cursors.lastSelected = image->number;
    return NumberOf(image);
}

ControlAnswer NextSelected(const Question& question)
{
    const std::vector<StoreImageRecord> selection = StoreGetSelected();
    const auto last = std::ranges::find(selection, question.cursors.lastSelected, &StoreImageRecord::number);
    const bool hasNext = selection.end() - last > 1;
    return ReportSelected(question.cursors, hasNext ? FoundImage{*std::next(last)} : std::nullopt);
}

ControlAnswer HoldImage(QueryCursors& cursors, const FoundImage& image)
{
    cursors.storeImage = image ? std::optional{image->number} : std::nullopt;
    return NumberOf(image);
}

ControlAnswer NextImage(const Question& question)
{
    QueryCursors& cursors = question.cursors;
    if (!question.argument.empty())
        HoldImage(cursors, StoreGetRecord(NumberArgument(question.argument).value_or(0)));
    const FoundImage next = cursors.storeImage ? StoreGetNext(*cursors.storeImage) : std::nullopt;
    return next ? HoldImage(cursors, next) : ControlAnswer{};
}

template <StoreSearchOperation OPERATION>
ControlAnswer SearchText(const Question& question)
{
    std::string text;
    StoreSearchQuery(OPERATION, &text, LeadingInt(question.argument));
    return {static_cast<int>(text.size()), text};
}

ControlAnswer ReportJobImage(QueryCursors& cursors, const CRollEvent* event)
{
    if (event && event->m_pLayout.empty())
        event = nullptr;
    cursors.jobImageEvent = EventRef{event};
    if (!event)
        return Number(0);
    const std::string background = getLayoutBackground(&event->m_pLayout);
    const FoundImage image = background.empty() ? std::nullopt : StoreGetRecord(background);
    const int number = image ? image->number : 0;
    const std::string name = event->NameField() ? event->NameField()->GetName() : "";
    return {number, Format("%s %05d %s", event->NumberText().c_str(), number, name.c_str())};
}

CRollEvent* FirstItemOf(const CEventGroup* group)
{
    return group ? group->FindPlayableEvent() : nullptr;
}

ControlAnswer FirstJobImage(const Question& question)
{
    CRollEvent* event = FirstItemOf(g_pFirstGroup);
    if (!event) {
        event = GetCurrentEvent();
        if (event && event->m_pGroup->m_pNext)
            event = FirstItemOf(event->m_pGroup->m_pNext);
    }
    return ReportJobImage(question.cursors, event);
}

ControlAnswer NextJobImage(const Question& question)
{
    const CRollEvent* last = question.cursors.jobImageEvent.Get();
    if (!last || !last->m_pGroup)
        return {};
    const CRollEvent* next = last->m_pGroup->FindPlayableEvent(last);
    return ReportJobImage(question.cursors, next ? next : FirstItemOf(last->m_pGroup->m_pNext));
}

// The first words can be set but not asked for. They are listed since the first word that matches wins.
constexpr Keyword<Query> QUERIES[]{
    {"in", nullptr},
    {"out", nullptr},
    {"duration", nullptr},
    {"transition", nullptr},
    {"speed", nullptr},
    {"wait", nullptr},
    {"name", nullptr},
    {"background", nullptr},
    {"direction", nullptr},
    {"runstatus", nullptr},
    {"timecode", TimeCode},
    {"imagename", ImageName},
    {"imagenumber", ImageNumber},
    {"jobname",
     [](const Question&) {
         return ControlAnswer{0, g_szJobPath};
     }},
    {"jobposition", [](const Question&) { return Number(g_pJobStripSite->m_nCurrentItem); }},
    {"online", [](const Question&) { return Number(g_bOnLine); }},
    {"numboards", [](const Question&) { return Number(g_nBoards); }},
    {"total", Total},
    {"selected", SelectedCount},
    {"firstselected", [](const Question& asked) { return ReportSelected(asked.cursors, StoreGetFirstSelected()); }},
    {"nextselected", NextSelected},
    {"scrollimage", [](const Question& asked) { return HoldImage(asked.cursors, StoreGetScrollImage()); }},
    {"jobimage", [](const Question& asked) { return ReportJobImage(asked.cursors, GetCurrentEvent()); }},
    {"firstjobimage", FirstJobImage},
    {"nextjobimage", NextJobImage},
    {"first", [](const Question& asked) { return HoldImage(asked.cursors, StoreGetFirst()); }},
    {"next", NextImage},
    {"searchkeywords", SearchText<STORE_SEARCH_KEYWORD>},
    {"searchstring", SearchText<STORE_SEARCH_GET_TEXT>},
    {"searchtotalkeywords", [](const Question&) { return Number(StoreSearchQuery(STORE_SEARCH_KEYWORD_COUNT)); }},
    {"searchstatus", [](const Question&) { return ControlAnswer{StoreSearchQuery(STORE_SEARCH_STATUS)}; }},
    {"sequencerstatus", IsInWorkspace<WORKSPACE_SEQUENCER>},
    {"storestatus", IsInWorkspace<WORKSPACE_STORE>},
    {"mrulist", RecentJob},
    {"cycle", [](const Question&) { return CheckState(RunPanelWindow(), IDC_RUN_CYCLE); }},
    {"learnmode", LearnMode},
    {"folio", [](const Question&) { return Number(StoreGetFolioNum()); }},
    {"previewstatus", IsInWorkspace<WORKSPACE_CG>},
    {"ltimecode", TimeLeft},
    {"previewbutton",
     [](const Question&) {
         return ControlAnswer{CheckState(BarWindow(IDW_PROGRAM_CHANNEL_BAR), IDC_CHANNEL_PREVIEW).value};
     }},
};

} // namespace

ControlAnswer RunGetVerb(const ControlCommand& command, QueryCursors& cursors)
{
    const Query query = MatchKeyword(command.object, QUERIES).value_or(nullptr);
    return query ? query({command.argument, cursors}) : ControlAnswer{0, "function not available"};
}

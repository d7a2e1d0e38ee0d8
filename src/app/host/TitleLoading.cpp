// Titles on their way from the host editor into the job.
#include "app/host/HostFormats.h"
#include "app/host/SharedBlock.h"
#include "app/host/TitleExchange.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/list/JobEvents.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Files.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/LiveRecord.h"
#include "platform/image/PictureLoader.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/strip/JobList.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/HostLink.h"
#include "shared/MenuState.h"
#include "shared/bars/EditorBar.h"

namespace {

constexpr char BACKGROUND_BLOCK_NAME[] = "BrontelBackground";
constexpr SIZE TILE_PICTURE{136, 102};
/// Entries may share their data, so a small block could ask for any amount of memory.
constexpr std::size_t MEMORY_FOR_ONE_LOAD = std::size_t{1} << 30;

/// The picture behind the page belongs to one title, and must go when another is edited.
bool g_bShowingTitlePicture = false;

std::size_t FrameBytes(int width, int height)
{
    // sizeof comes first so that the whole product is computed in std::size_t and not in int.
    return sizeof(Pixel) * width * height;
}

void ShowPicture(int width, int height, ByteView pixels)
{
    // The record only points at the pixels, so they must outlive the command and hold at least
    // FrameBytes(width, height).
    const CGHostPicture picture{width, height, pixels.data()};
    SendCGCommand(CGCMD_BACKGROUND, LiveRecord{picture});
}

void ShowStandardBackground()
{
    g_bShowingTitlePicture = false;
    SendCGCommand(CGCMD_BACKGROUND);
}

// A zero field means "not given": thumbnails then keep their present format, while the layout
// falls back to the output resolution and not to its previous size. This must run before
// backgrounds are read, because they are measured by the layout size.
void TakeSizes(const HostRequestBlock& request)
{
    const auto given = [](int value, int otherwise) { return value != 0 ? value : otherwise; };
    const SIZE thumb = frame::ThumbSize();
    frame::SetThumbFormat({given(request.thumbWidth, thumb.cx), given(request.thumbHeight, thumb.cy)},
                          given(request.thumbDepth, frame::ThumbDepth()));
    g_nLayoutWidth = given(request.frameWidth, g_nHorzResolution);
    g_nLayoutHeight = given(request.frameHeight, g_nVertResolution);
    SendLayoutParams();
}

void TakeTitle(CRollEvent& event, const HostTitle& title)
{
    event.m_pLayout = CopyBytes(title.layout);
    event.m_pEditorBlock8 = CopyBytes(title.block1);
    event.m_pEditorBlock9 = CopyBytes(title.block2);
    event.m_hImage = CopyBytes(title.picture);
    // Made from the event's own copy of the picture, so it has to follow the line that sets
    // m_hImage.
    event.m_hThumbnail = LoadAsBitmap({.dib = event.m_hImage}, TILE_PICTURE.cx, TILE_PICTURE.cy);
}

void TakeBackground(CRollEvent& event, ByteView data)
{
    const Picture picture = ReadHostBackground(data, g_nOemState, g_nLayoutWidth, g_nLayoutHeight);
    const auto* const pixels = reinterpret_cast<const std::uint8_t*>(picture.pixels.data());
    event.m_pHostPicture = CopyBytes({pixels, FrameBytes(picture.width, picture.height)});
}

// Compares before subtracting, since the unsigned budget would wrap. A refusal costs nothing: of
// 1024 MiB, a 600 MiB title leaves 424, a second of 600 is refused, and one of 400 still fits.
bool Spend(std::size_t& budget, std::size_t bytes)
{
    if (bytes > budget)
        return false;
    budget -= bytes;
    return true;
}

/// Makes the job a group of one blank page for each title.
std::vector<CRollEvent*> MakeBlankTitles(std::size_t count)
{
    GroupList groups;
    std::vector<CRollEvent*> pages;
    // A count of zero leaves both lists empty, and the job is then replaced by nothing.
    while (groups.size() < count) {
        groups.push_back(std::make_unique<CEventGroup>("", GROUP_TYPE_PAGE));
        // The page belongs to its group, which is held by pointer, so this address survives the
        // growth of the list and its move into the job.
        pages.push_back(groups.back()->FindNextEvent(EVENT_LAYOUT));
    }
    ReplaceGroups(std::move(groups));
    for (CRollEvent* page : pages)
        AssignUniqueEventId(page);
    if (g_pFirstGroup)
        SelectEvent(g_pFirstGroup->m_pFirstEvent);
    return pages;
}

/// False when some title came without a page.
bool MakeTitles(const std::vector<HostRequestEntry>& entries)
{
    // Page n belongs to entry n throughout. An entry without a title, or one over the budget,
    // keeps its blank page so that the numbering does not shift.
    const std::vector<CRollEvent*> pages = MakeBlankTitles(entries.size());
    std::size_t budget = MEMORY_FOR_ONE_LOAD;
    bool complete = true;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const std::optional<HostTitle>& title = entries[n].title;
        if (title && Spend(budget, title->layout.size() + title->block1.size() + title->block2.size() +
                                       title->picture.size() + title->name.size())) {
            TakeTitle(*pages[n], *title);
            pages[n]->m_pHostTitle = WriteTitleData({.itemId = title->itemId, .name = title->name});
        }
        complete = complete && !pages[n]->m_pLayout.empty();
    }
    // The titles come first: a background is only an aid.
    for (std::size_t n = 0; n < pages.size(); ++n) {
        // Charged by the full frame and not by the bytes in the block, as the picture is kept
        // unpacked. Both loops draw on the same budget, so backgrounds get only what the titles
        // left.
        if (!entries[n].background.empty() && Spend(budget, FrameBytes(g_nLayoutWidth, g_nLayoutHeight)))
            TakeBackground(*pages[n], entries[n].background);
    }
    return complete;
}

void EditFirstTitle(LPARAM refreshCode)
{
    CJobList& strip = bars::JobList();
    strip.SetSelection(1, 0, true);
    SendCGCommand(CGCMD_REFRESH, refreshCode);
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    SetCursor(g_hArrowCursor);
    strip.RefreshTiles();
    ShowStripItemInList();
    UpdateEventCommands(g_nWorkspace);
    // Comes last, so that marks set by the loading steps above do not pass for the operator's
    // edits.
    frame::ClearChangeMarks();
}

// The partner is told in either case. Without `toHost` the frame is neither shown nor given the
// focus.
void ReportTitlesLoaded(bool toHost)
{
    SendToPartner(HostCode::TitlesLoaded);
    if (!toHost)
        return;
    SendToHost(HostCode::TitlesLoaded);
    frame::ShowFrame(true);
    if (frame::IsShown())
        frame::FocusEditor();
}

/// Returns the code with which the editor must load the first title.
LPARAM ReadRequestedTitles()
{
    // The block stays open until the titles have been copied out of it into the job.
    const SharedBlock block = SharedBlock::Open(HostBlockName());
    const std::optional<HostRequestBlock> request = ReadHostRequest(block.Data(), g_nOemState, MAX_GROUPS);
    if (!request) {
        // An unreadable request empties the job; the caller still refreshes the editor afterwards.
        DeleteGroups();
        return CGREFRESH_FULL;
    }
    TakeSizes(*request);
    return MakeTitles(request->entries) ? CGREFRESH_FULL : CGREFRESH_STRUCTURE;
}

} // namespace

// Leaves the background alone during a render, such as the one PackTitle runs. A picture is shown
// only if its size fits the present layout: one taken at 720 by 576 is passed over once the layout
// is 1920 by 1080. The standard background returns only if a title's picture was showing, so the
// video frame from LoadHostBackground stays.
void ShowHostPictureOf(const CRollEvent* event)
{
    if (g_bRenderInProgress)
        return;
    if (event && event->m_pHostPicture.size() == FrameBytes(g_nLayoutWidth, g_nLayoutHeight)) {
        g_bShowingTitlePicture = true;
        ShowPicture(g_nLayoutWidth, g_nLayoutHeight, event->m_pHostPicture);
    }
    else if (g_bShowingTitlePicture) {
        ShowStandardBackground();
    }
}

void LoadTitlesFromHost(int count)
{
    // Set even if the request turns out unreadable; it also stops the keep-alive in HostWatch.cpp.
    g_bJobDelivered = true;
    // Zero is the only count that matters here. Otherwise the entries in the block decide how many
    // titles there are, and only that path reports back.
    if (count == 0) {
        MakeBlankTitles(1);
        ShowStandardBackground();
        EditFirstTitle(CGREFRESH_STRUCTURE);
        return;
    }
    // The argument is evaluated first, so the job has been replaced before the editor loads its
    // first title.
    EditFirstTitle(ReadRequestedTitles());
    ReportTitlesLoaded(g_nOemState != OEM_BRONTEL);
}

void RefreshTitlesFromHost(int count)
{
    g_bJobDelivered = true;
    if (count == 0)
        return;
    const SharedBlock block = SharedBlock::Open(HostBlockName());
    const std::optional<HostRequestBlock> request = ReadHostRequest(block.Data(), g_nOemState, MAX_GROUPS);
    if (!request)
        return;
    TakeSizes(*request);
    CRollEvent* const first = g_pFirstGroup ? g_pFirstGroup->FindNextEvent(EVENT_LAYOUT) : nullptr;
    if (!first || request->entries.empty())
        return;
    TakeBackground(*first, request->entries.front().background);
    // Shows the picture of the current event, which need not be the first one, so the new
    // background may stay unseen until its title is selected.
    ShowHostPictureOf(ItemOrFirstPlayable(GetCurrentEvent()));
}

// No block gives an empty frame, and a block too small for the output resolution leaves the
// present background standing. Larger ones are accepted, because the system reports sizes in whole
// memory pages.
void LoadHostBackground()
{
    if (!g_apEditorBar[WORKSPACE_CG])
        return;
    const std::size_t size = FrameBytes(g_nHorzResolution, g_nVertResolution);
    const SharedBlock block = SharedBlock::Open(BACKGROUND_BLOCK_NAME);
    if (block.Data().empty())
        ShowPicture(g_nHorzResolution, g_nVertResolution, Bytes(size));
    else if (block.Data().size() >= size)
        ShowPicture(g_nHorzResolution, g_nVertResolution, block.Data());
    else
        return;
    // The frame belongs to no title, so ShowHostPictureOf must not remove it when a title without
    // a picture is selected.
    g_bShowingTitlePicture = false;
}

void LoadHostLayout(const std::string& path)
{
    g_bJobDelivered = true;
    const std::optional<Bytes> file = ReadWholeFile(path);
    const std::optional<HostTitle> title = file ? ReadTitleFile(*file) : std::nullopt;
    // The old job goes even when the file can't be used. A file that can't be read leaves a blank
    // title without a message; one that is read but not understood leaves a blank title and the
    // message below.
    CRollEvent* const page = MakeBlankTitles(1).front();
    if (title)
        TakeTitle(*page, *title);
    EditFirstTitle(CGREFRESH_FULL);
    if (file && !title)
        MessageBox(frame::Window(), "Invalid QVT File", "Vuv", MB_ICONEXCLAMATION);
    // Hosts that work with title files are not told, only the partner. After a bad file this waits
    // until the operator has closed the message.
    ReportTitlesLoaded(!UsesTitleFiles());
}

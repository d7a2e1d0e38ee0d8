#include "platform/cgeditor/edit/Document.h"

#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/TitleType.h"
#include "platform/cgeditor/page/LayoutRecord.h"
#include "platform/cgeditor/page/Templates.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureOps.h"
#include "platform/scrapbook/Scrapbook.h"

namespace cg {
namespace {

constexpr Pixel THUMBNAIL_BACKDROP = 0xFF3C4654; // both white text and its black edge show on it
constexpr int THUMBNAIL_DEPTH = 8;
constexpr int FULL_DEPTH = 32;
constexpr Range THUMBNAIL_SIDES{8, 2048};
constexpr std::size_t LONGEST_PAGE_NAME = 60;

// The scrap-book pictures of the page, which only the job can keep.
Bytes PaintListOf(const Page& page)
{
    ByteWriter out;
    const auto add = [&](const std::string& name) {
        if (!name.empty() && SB_InScrapBook(name))
            out.Text(name, name.size() + 1);
    };
    add(page.background);
    for (const Shape& shape : page.shapes)
        add(shape.picture);
    if (out.Size() > 0)
        out.UInt8(0);
    return out.Take();
}

// The event is named after the last part of this.
std::string PagePathOf(const Page& page)
{
    if (!page.background.empty() && !SB_InScrapBook(page.background))
        return page.background;
    for (const std::wstring& line : SplitLines(TextOf(page))) {
        std::wstring name = line.substr(0, LONGEST_PAGE_NAME);
        std::ranges::replace(name, L'\\', L'/');
        if (!Trim(Narrow(name)).empty())
            return std::string{Trim(Narrow(name))};
    }
    return {};
}

// We export in the system code page, but text editors now write UTF-8, which 8-bit text hardly ever passes for.
std::wstring DecodeSubtitle(const std::string& text)
{
    constexpr wchar_t BYTE_ORDER_MARK = 0xFEFF;
    const int size = static_cast<int>(text.size());
    std::wstring wide(size, 0);
    wide.resize(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), size));
    std::erase(wide, BYTE_ORDER_MARK);
    return wide.empty() ? Widen(text) : wide;
}

} // namespace

Document::Document(PageEditor& editor, PictureLibrary& pictures)
    : m_editor{editor}, m_pictures{pictures}, m_unedited{EncodeLayout(editor.CurrentPage())}
{
}

void Document::Connect(HWND frame, const EditorDataCallbacks& callbacks)
{
    m_frame = frame;
    m_callbacks = callbacks;
    m_pictures.SetFrame(frame);
}

void Document::SetThumbnailSize(int width, int height)
{
    m_thumbnailSize = {THUMBNAIL_SIDES.Clamp(width), THUMBNAIL_SIDES.Clamp(height)};
}

Bytes Document::Get(void* event, int code) const
{
    int size = 0;
    if (!m_callbacks.getEventData || !m_callbacks.getEventData(event, code, nullptr, &size) || size <= 0)
        return {};
    Bytes block(size);
    return m_callbacks.getEventData(event, code, block.data(), &size) ? block : Bytes{};
}

void Document::PutData(int code, ByteView data)
{
    const ScopedValue putting{m_putting, true};
    if (m_callbacks.put)
        m_callbacks.put(code, data);
}

bool Document::IsEdited() const
{
    return m_mustPut || EncodeLayout(m_editor.CurrentPage()) != m_unedited;
}

void Document::Load()
{
    Bytes stored = Get(nullptr, EDC_LAYOUT);
    m_pictures.DropStale();
    // The program asks for the same page again and again; the caret and the history outlast that.
    const bool isShown = stored == m_stored && !IsEdited();
    m_stored = std::move(stored);
    m_mustPut = false;
    if (isShown)
        return;
    Page page = DecodeLayout(m_stored).value_or(Page{});
    m_unedited = EncodeLayout(page);
    m_editor.Open(std::move(page));
}

void Document::CatchUp()
{
    if (!IsEdited())
        Load();
}

void Document::Put()
{
    // The program changes the duration in the stored record, and that holds unless the operator changed it here.
    const std::optional<Page> stored = DecodeLayout(Get(nullptr, EDC_LAYOUT));
    const double duration = m_editor.CurrentPage().duration;
    if (stored && stored->duration != duration && DecodeLayout(m_unedited).value_or(Page{}).duration == duration)
        m_editor.Amend([&](Page& page) { page.duration = stored->duration; });

    const Page page = m_editor.CurrentPage();
    const Bytes record = EncodeLayout(page);
    if (record != m_unedited || m_stored.empty())
        m_stored = record;
    m_unedited = record;
    m_mustPut = false;

    PutData(EDC_PICTURE, Thumbnail());
    if (const Bytes paintList = PaintListOf(page); !paintList.empty())
        PutData(EDC_PAINT_LIST, paintList);
    PutData(EDC_PAGE_PATH, AsBytes(PagePathOf(page)));
    PutData(EDC_LAYOUT, Bytes{m_stored});
    if (const std::string times = std::exchange(m_subtitleTimes, {}); !times.empty())
        PutData(EDC_TIMES_TEXT, AsBytes(times));
}

void Document::PutIfEdited()
{
    if (!m_putting && IsEdited())
        Put();
}

void Document::HandOverToScrapBook()
{
    PutData(EDC_SCRAP_DATA, EncodeLayout(m_editor.CurrentPage()));
    PutData(EDC_IMAGE, EncodeDib(Render(RasterView()), FULL_DEPTH));
}

void Document::Preload()
{
    PutData(EDC_PRELOAD, Playout::Preload(Render(RasterView())));
}

PageRecords Document::RecordsOf(void* event) const
{
    return {event ? Get(event, EDC_LAYOUT) : EncodeLayout(m_editor.CurrentPage()), Get(event, EDC_BLOCK_8)};
}

Motion Document::StoredMotion() const
{
    Motion motion = DecodeMotion(Get(nullptr, EDC_BLOCK_8)).value_or(Motion{});
    // The length may have been changed since, in the sequencer or with the page.
    if (const Page& page = m_editor.CurrentPage(); page.type == TITLE_ANIMATION)
        motion.frames = MOTION_FRAMES.Clamp(FramesOf(page, motion.frames));
    return motion;
}

void Document::PutMotion(const Motion& motion)
{
    m_editor.Edit(
        [&](Page& page) {
            page.type = TITLE_ANIMATION;
            page.duration = motion.frames;
        },
        PageEditor::Gesture::Setting);
    PutIfEdited();
    PutData(EDC_BLOCK_8, EncodeMotion(motion));
}

Picture Document::Render(const View& view) const
{
    return RenderPage(m_editor.CurrentPage(), view, m_pictures.Source());
}

Bytes Document::Thumbnail() const
{
    const View view = FittedView(m_thumbnailSize.cx, m_thumbnailSize.cy);
    Picture page = RenderAllOfPage(m_editor.CurrentPage(), view, m_pictures.Source());
    Flatten(page, THUMBNAIL_BACKDROP);
    Picture thumbnail{m_thumbnailSize.cx, m_thumbnailSize.cy, PIXEL_BLACK};
    DrawOver(thumbnail, page, (thumbnail.width - view.width) / 2, (thumbnail.height - view.height) / 2);
    return EncodeDib(thumbnail, THUMBNAIL_DEPTH);
}

void Document::Amend(const std::function<void(Page&)>& change)
{
    for (Bytes* record : {&m_stored, &m_unedited}) {
        if (std::optional<Page> page = DecodeLayout(*record)) {
            change(*page);
            *record = EncodeLayout(*page);
        }
    }
    m_editor.Amend(change);
}

void Document::SetDuration(double duration)
{
    Amend([&](Page& page) { page.duration = SaneDuration(duration); });
}

void Document::SetType(int type)
{
    if (!m_putting)
        CatchUp();
    m_editor.Amend([&](Page& page) { page.type = type; });
    // A put would make an event where there is none.
    if (!m_stored.empty())
        PutIfEdited();
}

void Document::RunGenerator(int code) const
{
    SendMessageA(m_frame, WM_COMMAND, CGCMD_GENERATOR, code);
}

void Document::UpdateAllLayouts()
{
    m_pictures.Clear();
    RunGenerator(CGGENERATOR_UPDATE_LAYOUTS);
}

void Document::ImportSubtitles(std::vector<Subtitle> subtitles)
{
    const Page& shown = m_editor.CurrentPage();
    m_subtitleLook =
        shown.blocks.size() == 1 && !TextOf(shown).empty() && !IsMoving(shown) ? shown : SubtitleTemplate();
    m_subtitles.assign(subtitles.begin(), subtitles.end());
    RunGenerator(CGGENERATOR_IMPORT_SUBTITLES);
    m_subtitles.clear();
}

void Document::Relayout()
{
    Load();
    m_mustPut = !m_stored.empty();
    if (m_subtitles.empty())
        return;

    Page page = m_subtitleLook;
    SetText(page, DecodeSubtitle(m_subtitles.front().text));
    m_editor.Open(std::move(page));
    m_mustPut = true;
    m_subtitleTimes = m_subtitles.front().times;
    m_subtitles.pop_front();
    if (m_subtitles.empty())
        RunGenerator(CGGENERATOR_STOP);
}

} // namespace cg

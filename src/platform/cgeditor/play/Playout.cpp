/*
 * Turns take parameters and page records into something the board can preview or play. Cue
 * prepares a presentation and remembers it with its origin; a Take of the same origin plays that
 * one without rendering again, and any other is prepared on the spot. Single pictures go through
 * CueStill and TakeStill, which leave the remembered cue alone. Keep and Preload encode pages in
 * advance, and RenderedAhead decodes them again.
 */
#include "platform/cgeditor/play/Playout.h"

#include "platform/base/Handles.h"
#include "platform/cgeditor/page/LayoutRecord.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureFile.h"

namespace cg {
namespace {

// The transition classes that the board can play.
enum TransitionClass {
    CLASS_WIPE = 1,
    CLASS_TILE = 2,
    CLASS_LOUVRE = 3,
    CLASS_CROSS_FADE = 9,
    CLASS_PUSH = 13
};

constexpr int PATTERN_REVEAL_LETTERS = 1;

board::Effect EffectOf(int transitionClass)
{
    switch (transitionClass) {
    case CLASS_WIPE:
        return board::Effect::Wipe;
    case CLASS_TILE:
        return board::Effect::Tile;
    case CLASS_LOUVRE:
        return board::Effect::Louvre;
    case CLASS_CROSS_FADE:
        return board::Effect::Dissolve;
    case CLASS_PUSH:
        return board::Effect::Push;
    // A class that the board cannot play becomes a plain cut.
    default:
        return board::Effect::Cut;
    }
}

int FramesOf(const CGTAKEPARAMS& params, double screens)
{
    // A positive frame count wins over the speed and is held to at most 2,592,000. Otherwise the
    // length follows from the speed and the distance in screens.
    return params.nFrames > 0 ? FRAME_COUNTS.Clamp(params.nFrames) : FramesAtSpeed(params.dSpeed, screens);
}

board::Transition TransitionOf(const CGTAKEPARAMS& params)
{
    return {EffectOf(params.nTransitionClass), params.nPattern, params.nSize, FramesOf(params, 1.0)};
}

Picture DecodePreload(const void* data)
{
    const auto* start = static_cast<const std::uint8_t*>(data);
    constexpr std::size_t SIZE_WORD = sizeof(std::uint32_t);
    // The data must be laid out as Preload writes it, since the size word at its start is the only
    // sign of where the file ends.
    return DecodePicture({start + SIZE_WORD, ByteReader{{start, SIZE_WORD}}.UInt32()});
}

// These are written for other programs: they lose the key, or cannot be read back.
bool IsPlayableFile(const std::string& path)
{
    // A path with no known format gives an empty optional, which differs from all three and so
    // passes.
    const std::optional<PictureFormat> format = PictureFormatOfPath(path);
    return format != PictureFormat::Qy && format != PictureFormat::Pct && format != PictureFormat::Bmp;
}

} // namespace

void Playout::Cue(const CGTAKEPARAMS& params, const PageRecords& page)
{
    // Dropping the old cue first makes Prepare start afresh, even for the same page.
    DropCue();
    const Presentation& presentation = Prepare(params, page);
    // The chosen transition is previewed for stills only; a page that plays brings its own
    // movement.
    board::ShowPreview(presentation.still, presentation.play ? board::Transition{} : TransitionOf(params));
}

void Playout::Take(const CGTAKEPARAMS& params, const PageRecords& page)
{
    const Presentation& presentation = Prepare(params, page);
    const int frames = FramesOf(params, presentation.screens);
    // A page that plays uses the length asked for, or its own when that comes to 0.
    if (presentation.play)
        presentation.play(params.nChannelMask, frames > 0 ? frames : presentation.frames);
    else
        board::PlayStill(params.nChannelMask, presentation.still, TransitionOf(params));
    // Comes last, because the presentation is a reference into m_cue.
    DropCue();
}

const Presentation& Playout::Prepare(const CGTAKEPARAMS& params, const PageRecords& records)
{
    // The source pointer is text only when the page comes from a file, so it is read as a path in
    // that case alone.
    const bool hasPath = params.nSource == CGTP_FROM_FILE && params.pSource;
    Origin origin{records, params.nSource, hasPath ? static_cast<const char*>(params.pSource) : "",
                  params.nPattern == PATTERN_REVEAL_LETTERS ? RevealUnit::Letters : RevealUnit::Lines};
    if (m_cue && m_cue->origin == origin)
        return m_cue->presentation;

    // A layout that cannot be decoded counts as an empty page.
    const Page page = DecodeLayout(records.layout).value_or(Page{});
    Presentation presentation;
    // A moving page is built from its records even when a picture was rendered ahead, because one
    // still cannot hold the motion. An empty result from RenderedAhead also leads there.
    if (Picture ready = IsMoving(page) ? Picture{} : RenderedAhead(params); !ready.Empty()) {
        presentation.still = Share(std::move(ready));
    }
    else {
        // Done before drawing, so that files changed since the last page are loaded again.
        m_pictures.DropStale();
        presentation = Present(page, DecodeMotion(records.motion).value_or(Motion{}), origin.unit, m_pictures);
    }
    m_cue = {std::move(origin), std::move(presentation)};
    return m_cue->presentation;
}

Picture Playout::RenderedAhead(const CGTAKEPARAMS& params) const
{
    if (!params.pSource)
        return {};
    // The pointer serves only as a key here. A memory handle that is not in the map matches none
    // of the later cases and gives an empty picture.
    if (const auto kept = m_kept.find(params.pSource); params.nSource == CGTP_FROM_MEMORY && kept != m_kept.end())
        return DecodePicture(*kept->second);
    if (params.nSource == CGTP_FROM_PRELOAD)
        return DecodePreload(params.pSource);
    const auto* path = static_cast<const char*>(params.pSource);
    return params.nSource == CGTP_FROM_FILE && IsPlayableFile(path) ? ReadPictureFile(path) : Picture{};
}

SharedPicture Playout::LoadStill(const CGTAKEPARAMS& params)
{
    // A picture in memory wins over a path, and one that cannot be decoded does not fall back to
    // it.
    if (params.pPicture) {
        Picture picture = DecodeDib(GlobalView{params.pPicture}.Data());
        return picture.Empty() ? nullptr : Share(std::move(picture));
    }
    if (!params.pszImagePath || !*params.pszImagePath)
        return nullptr;
    // A named picture is fitted to the raster, whatever its own shape.
    const View view = RasterView();
    m_pictures.DropStale();
    return m_pictures.Get(params.pszImagePath, view.width, view.height);
}

bool Playout::CueStill(const CGTAKEPARAMS& params)
{
    // When nothing loads, the preview is left as it was and the caller is told by false.
    const SharedPicture still = LoadStill(params);
    if (still)
        board::ShowPreview(still, TransitionOf(params));
    return still != nullptr;
}

bool Playout::TakeStill(const CGTAKEPARAMS& params)
{
    if (params.pszImagePath && IsAnimationPath(params.pszImagePath)) {
        // The animation becomes the background of an otherwise empty page and runs for its own
        // length. If it cannot play, the result is false and no still is tried.
        const Presentation clip = Present({.background = params.pszImagePath}, {}, RevealUnit::Lines, m_pictures);
        if (clip.play)
            clip.play(params.nChannelMask, clip.frames);
        return clip.play != nullptr;
    }
    const SharedPicture still = LoadStill(params);
    if (still)
        board::PlayStill(params.nChannelMask, still, TransitionOf(params));
    return still != nullptr;
}

// Renders the page now and returns the address of the encoded block as its handle. Passed back as
// a memory source, it lets RenderedAhead find the picture. The bytes belong to m_kept, so the
// handle is good only while the entry is there.
const void* Playout::Keep(const PageRecords& records)
{
    const Page page = DecodeLayout(records.layout).value_or(Page{});
    auto block =
        std::make_unique<Bytes>(EncodePicture(RenderPage(page, RasterView(), m_pictures.Source()), PictureFormat::Pxs));
    block->shrink_to_fit();
    // Taken before the move, which empties the pointer but leaves the block where it is.
    const void* handle = block.get();
    m_kept[handle] = std::move(block);
    return handle;
}

Bytes Playout::Preload(const Picture& page)
{
    const Bytes file = EncodePicture(page, PictureFormat::Pxs);
    ByteWriter out;
    // The size goes first, so that DecodePreload can tell the file's length from a bare pointer.
    out.UInt32(static_cast<std::uint32_t>(file.size()));
    out.Block(file);
    return out.Take();
}

} // namespace cg

#include "editors/data/PagePuts.h"

#include "editors/cg/EditorGlue.h"
#include "editors/data/EventBlocks.h"
#include "job/Sites.h"
#include "job/events/EventGroup.h"
#include "job/list/Numbering.h"
#include "platform/cgeditor/EditorData.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/store/Store.h"
#include "shared/AppState.h"
#include "shared/Configuration.h"
#include "shared/PlayoutWindows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

namespace {

constexpr std::size_t DVE_PICTURE_SPARE_BYTES = 1024;
constexpr std::size_t LONGEST_TEXT = MAX_PATH - 1;
constexpr std::size_t TIMES_RECORD_IN_OFFSET = 16;
constexpr std::uint16_t NO_EFFECT_POSITION = 0xFFFF;
constexpr int PATTERN_NO_EFFECT = 95;
constexpr int NO_AGREED_FRAMES = 1;

std::string_view TextOf(ByteView data)
{
    const std::string_view text = AsText(data);
    return text.substr(0, text.find('\0'));
}

void RedrawSequencer()
{
    if (g_nWorkspace == WORKSPACE_SEQUENCER)
        playout::RedrawEventList();
}

void RenderWhenOnline(CRollEvent& event)
{
    if (g_bOnLine && g_bRenderOnEdit)
        playout::RenderOnlineFile(event);
}

bool IsGroupChanged(const CRollEvent& event)
{
    return event.m_pGroup && event.m_pGroup->m_bChanged;
}

// Replaces a block of the event, and marks the event when that is a change. In a group that is already marked, every
// put counts as one.
bool ReplaceBlock(CRollEvent& event, Bytes& block, ByteView data, std::size_t spareBytes)
{
    const std::size_t compared = data.size() > spareBytes ? data.size() - spareBytes : data.size();
    const bool changed = block.empty() || IsGroupChanged(event) || block.size() != data.size() ||
                         !std::ranges::equal(data.first(compared), ByteView{block}.first(compared));
    block = CopyBytes(data);
    if (changed)
        event.MarkChanged();
    return changed;
}

// A DVE or switcher effect with a new time stamp gives the event its pattern, and a DVE its length and name.
void AdoptEffect(CRollEvent& event, Bytes& effect)
{
    if (effect.size() < EFFECT_NAME_OFFSET || ReadWordAt(effect, EFFECT_STAMP_OFFSET) == event.m_timeRendered)
        return;
    event.m_timeRendered = std::time(nullptr);
    WriteWordAt(effect, EFFECT_STAMP_OFFSET, static_cast<std::int32_t>(event.m_timeRendered));
    event.MarkChanged();

    const std::uint16_t position = LOWORD(ReadWordAt(effect, EFFECT_POSITION_OFFSET));
    event.SetValue(FIELD_PATTERN,
                   position == NO_EFFECT_POSITION ? PATTERN_NO_EFFECT : PATTERN_FIRST_DVE + position - 1);
    if (event.m_nKind != EVENT_DVE)
        return;
    event.SetValue(FIELD_FRAMES, ReadWordAt(effect, EFFECT_FRAMES_OFFSET));
    if (CNameField* name = event.NameField())
        name->SetName(TextOf(ByteView{effect}.subspan(EFFECT_NAME_OFFSET)));
}

bool IsAnimatedType(int type)
{
    return type == TITLE_ANIMATION || type == TITLE_ANIMATION_FILE;
}

// A page that moves is its own transition; one that no longer moves goes back to a cut.
void MatchTransitionToPage(CRollEvent& event)
{
    const int type = GetLayoutType(&event.m_pLayout);
    if (type == TITLE_ROLL || type == TITLE_CRAWL || type == TITLE_REVEAL || IsAnimatedType(type))
        event.SetValue(FIELD_TRANSITION, TRANSITION_CG_EFFECT);
    else if (type == TITLE_STILL && event.Value(FIELD_TRANSITION) == TRANSITION_CG_EFFECT)
        event.SetValue(FIELD_TRANSITION, TRANSITION_CUT);
}

bool TakesLengthFromPage(const CRollEvent& event)
{
    switch (ClassOfTransition(event.Value(FIELD_TRANSITION))) {
    case KIND_CLASS_CUT:
    case KIND_CLASS_WIPE:
    case KIND_CLASS_TILE:
    case KIND_CLASS_LOUVRE:
    case KIND_CLASS_CROSS_FADE:
    case KIND_CLASS_REVEAL:
    case KIND_CLASS_CG_EFFECT:
        return true;
    default:
        return false;
    }
}

void MatchLengthToPage(CRollEvent& event)
{
    CFramesField* length = event.FramesField();
    if (!length || !TakesLengthFromPage(event))
        return;
    const double duration = getLayoutDuration(&event.m_pLayout);
    if (duration < 0) {
        length->m_dSpeed = duration;
        length->m_nFrames = FramesOfSpeed(-duration);
        length->m_nAgreedFrames =
            IsAnimatedType(GetLayoutType(&event.m_pLayout)) ? length->m_nFrames : NO_AGREED_FRAMES;
    }
    else {
        length->m_nFrames = static_cast<int>(std::lround(std::min<double>(duration, INT_MAX)));
        length->m_dSpeed = SpeedOfFrames(length->m_nFrames);
    }
}

// Typing a letter must not undo a length that was set in the sequencer, so only a new timing is taken over.
bool HasNewTiming(const CRollEvent& event, const Bytes& layout)
{
    if (event.m_pLayout.empty())
        return event.Value(FIELD_FRAMES) == 0 || GetLayoutType(&layout) != TITLE_STILL;
    return getLayoutDuration(&layout) != getLayoutDuration(&event.m_pLayout) ||
           GetLayoutType(&layout) != GetLayoutType(&event.m_pLayout);
}

void SetTimes(CRollEvent& event, PackedTimeCode inTime, PackedTimeCode outTime)
{
    CTimeCodeField* in = event.TimeField(FIELD_IN);
    CTimeCodeField* out = event.TimeField(FIELD_OUT);
    CTimeCodeField* duration = event.TimeField(FIELD_DURATION);
    if (!in || !out || !duration)
        return;
    in->SetValue(inTime);
    out->SetValue(outTime);
    duration->SetValue(TimeCodeSubtract(outTime, inTime));
    event.MarkChanged();
    playout::UpdateEventDuration(event, *in, *out, *duration);
}

PackedTimeCode ReadTime(ByteReader& in)
{
    const int hours = in.Int32();
    const int minutes = in.Int32();
    const int seconds = in.Int32();
    return PackTimeCode(hours, minutes, seconds, in.Int32());
}

// Takes what follows the last '<' off the text; empty unless it begins with a digit.
std::string_view TakeLastTime(std::string_view& text)
{
    const std::size_t mark = text.rfind('<');
    if (mark == std::string_view::npos)
        return {};
    const std::string_view time = text.substr(mark + 1);
    text = text.substr(0, mark);
    return !time.empty() && time.front() >= '0' && time.front() <= '9' ? time : std::string_view{};
}

} // namespace

void PutPicture(CRollEvent& event, ByteView dib)
{
    event.FreeImage();
    event.m_hImage = CopyBytes(dib);
    if (event.m_nKind == EVENT_DVE)
        event.m_hImage.resize(dib.size() + DVE_PICTURE_SPARE_BYTES);
    if (g_bShowEventsInEditor && g_pJobStripSite)
        g_pJobStripSite->RefreshTiles(g_pJobStripSite->m_nCurrentItem, true);
    RedrawSequencer();
}

void PutLayout(CRollEvent& event, ByteView data)
{
    Bytes layout = CopyBytes(data);
    const bool page = event.IsPage() && !layout.empty();
    const bool newTiming = page && HasNewTiming(event, layout);
    const int transition = event.Value(FIELD_TRANSITION);
    if (!event.IsPage())
        AdoptEffect(event, layout);
    else if (page && IsAnimationFile(getLayoutBackground(&layout)))
        event.SetValue(FIELD_SOURCE, SOURCE_REMOTE);

    if (ReplaceBlock(event, event.m_pLayout, layout, EDITOR_BLOCK_SPARE_BYTES)) {
        event.InvalidateRender();
        if (page)
            MatchTransitionToPage(event);
    }
    // The sequencer's editor stands for the current event also while it is out of sight.
    if (event.Value(FIELD_TRANSITION) != transition && &event == GetCurrentEvent())
        event.ShowEffectInEditor();
    if (newTiming)
        MatchLengthToPage(event);
    if (g_pJobStripSite)
        g_pJobStripSite->InvalidateTiles();
    RedrawSequencer();
    RenderWhenOnline(event);
}

void PutAnimation(CRollEvent& event, ByteView data)
{
    const bool changed = ReplaceBlock(event, event.m_pEditorBlock8, data, EDITOR_BLOCK_SPARE_BYTES);
    if (changed)
        event.InvalidateRender();

    CFramesField* length = event.FramesField();
    const bool hasLength = data.size() >= ANIMATION_FRAMES_OFFSET + sizeof(std::int32_t);
    const int frames = ReadWordAt(data, ANIMATION_FRAMES_OFFSET);
    if (event.m_bChanged && length && hasLength &&
        (frames != length->m_nAgreedFrames || length->m_nAgreedFrames == NO_AGREED_FRAMES)) {
        length->m_nFrames = length->m_nAgreedFrames = frames;
        setLayoutDuration(&event.m_pLayout, frames);
        setLayoutDuration(nullptr, frames);
    }
    if (changed)
        RenderWhenOnline(event);
}

void PutBlock9(CRollEvent& event, ByteView data)
{
    ReplaceBlock(event, event.m_pEditorBlock9, data, 0);
}

void PutPagePath(CRollEvent& event, ByteView text)
{
    event.m_pszPagePath = TextOf(text);
    CNameField* name = event.NameField();
    if (!event.IsPage() || !name || event.m_pszPagePath.empty() ||
        (name->m_bNamedByUser && !name->GetPathName().empty()))
        return;

    std::string path = event.m_pszPagePath.substr(0, LONGEST_TEXT);
    if (StoreIsInStore(path))
        path = StoreBaseName(path);
    const std::string shown = name->GetName();
    const std::string stored = name->GetPathName();
    name->SetName(path.substr(path.rfind('\\') + 1));
    // A save of the changes alone, as after a Save As, writes only the marked fields of a changed page.
    if (name->GetPathName() != stored)
        name->SetModified();
    if (name->GetName() != shown)
        playout::RefillRunList();
}

void PutTimes(CRollEvent& event, ByteView record)
{
    ByteReader in{record};
    in.Seek(TIMES_RECORD_IN_OFFSET);
    const PackedTimeCode inTime = ReadTime(in);
    const PackedTimeCode outTime = ReadTime(in);
    if (in.Ok())
        SetTimes(event, inTime, outTime);
}

void PutTimesText(CRollEvent& event, ByteView text)
{
    std::string_view rest = TextOf(text);
    const std::string_view outTime = TakeLastTime(rest);
    const std::string_view inTime = TakeLastTime(rest);
    if (!inTime.empty() && !outTime.empty())
        SetTimes(event, ParseTimeCode(inTime), ParseTimeCode(outTime));
}

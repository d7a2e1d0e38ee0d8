// The kinds of event: their columns, where they store their blocks, and which of the editor's controls serve them.
#include "job/Sites.h"
#include "job/events/EventGroup.h"
#include "job/files/RecordStore.h"
#include "job/pictures/CellPictures.h"

namespace {

// The time cells are placed from the right end of the row, so the duration comes first.
constexpr std::array PAGE_COLUMNS{FIELD_NAME,   FIELD_TRANSITION, FIELD_PATTERN, FIELD_FRAMES,
                                  FIELD_SIZE,   FIELD_DURATION,   FIELD_OUT,     FIELD_IN,
                                  FIELD_SOURCE, FIELD_WAIT,       FIELD_CHANNELS};
// Effects have FIELD_SPACER and no FIELD_SIZE, and their wait stands before the times instead of
// after FIELD_SOURCE.
constexpr std::array EFFECT_COLUMNS{FIELD_NAME,   FIELD_TRANSITION, FIELD_PATTERN,  FIELD_FRAMES,
                                    FIELD_SPACER, FIELD_WAIT,       FIELD_DURATION, FIELD_OUT,
                                    FIELD_IN,     FIELD_SOURCE,     FIELD_CHANNELS};
// There is no transition or pattern column here, nor in the button cue and group header rows, so
// NormalizePatternNumber leaves such events alone.
constexpr std::array COMMENT_COLUMNS{FIELD_TEXT, FIELD_FRAMES, FIELD_SIZE, FIELD_DURATION,
                                     FIELD_OUT,  FIELD_IN,     FIELD_WAIT};
constexpr std::array BUTTON_CUE_COLUMNS{FIELD_BUTTON, FIELD_IN};
constexpr std::array HEADER_COLUMNS{FIELD_NUMBER, FIELD_NAME, FIELD_TRIGGER, FIELD_DURATION,
                                    FIELD_OUT,    FIELD_IN,   FIELD_EXPAND};

// Only the ninth column depends on the argument. Choosing inside the array keeps one return type
// for both forms. Neither has FIELD_TRIGGER, so a group headed by such an event reports Time Code
// as its trigger.
constexpr auto HeaderLayoutColumns(bool asHeader)
{
    return std::array{FIELD_NAME,    FIELD_TRANSITION, FIELD_PATTERN,
                      FIELD_FRAMES,  FIELD_SIZE,       FIELD_DURATION,
                      FIELD_OUT,     FIELD_IN,         asHeader ? FIELD_EXPAND : FIELD_SOURCE,
                      FIELD_CHANNELS};
}

// A row that is never taken to air: it shows its header's picture and stores none.
class CNoteEvent : public CRollEvent {
public:
    CNoteEvent(int kind, int index, std::span<const FieldKind> columns) : CRollEvent{kind, index, columns, nullptr} {}

    // Returns a reference into the group's header event, so it is good only as long as that
    // picture is. Outside a group the event's own picture is used.
    const Bytes& GetDisplayImage() override { return m_pGroup ? m_pGroup->m_pFirstEvent->m_hImage : m_hImage; }
};

class CCommentEvent : public CNoteEvent {
public:
    explicit CCommentEvent(int index) : CNoteEvent{EVENT_COMMENT, index, COMMENT_COLUMNS} {}
};

class CButtonCueEvent : public CNoteEvent {
public:
    explicit CButtonCueEvent(int index) : CNoteEvent{EVENT_BUTTON_CUE, index, BUTTON_CUE_COLUMNS} {}
};

// An event whose picture is stored with it.
class CPictureEvent : public CRollEvent {
protected:
    using CRollEvent::CRollEvent;

    // Must use the same key as LoadPicture, which CRollEvent::Load calls once the blocks have been
    // read.
    bool SaveImage() override { return SavePicture(m_hImage, KeyAt(EVENT_PICTURE_RECORD)); }
    void LoadPicture() override { m_hImage = g_pRecordStore->ReadRecord(KeyAt(EVENT_PICTURE_RECORD)); }
};

class CLayoutEvent : public CPictureEvent {
public:
    CLayoutEvent(int index, const char* name) : CPictureEvent{EVENT_LAYOUT, index, PAGE_COLUMNS, name} {}

private:
    // The one list serves both SaveWorkData and Load, so a block added here is written and read
    // back alike. The pointers refer to members of this event and must not outlive it.
    std::vector<StoredBlock> WorkBlocks() override
    {
        return {{&m_pLayout, KeyAt(EVENT_LAYOUT_RECORD)},
                {&m_pEditorBlock9, KeyAt(EVENT_BLOCK_9_RECORD)},
                {&m_pEditorBlock8, KeyAt(EVENT_BLOCK_8_RECORD)}};
    }
    EditorControls UsedControls() const override { return {.size = true, .frames = true, .framesToggle = true}; }
};

void ShowDevicePatterns(const CRollEvent& event)
{
    g_pEventEditorSite->SetDvePatternPage(event.Value(FIELD_PATTERN));
}

class CDveEvent : public CPictureEvent {
public:
    explicit CDveEvent(int index) : CPictureEvent{EVENT_DVE, index, EFFECT_COLUMNS, "Stock DVE"} {}

    // An event without a picture gets a drawn thumbnail, made on the first call and kept in
    // m_hThumbnail. The returned picture is still empty then, so the caller has to look at the
    // thumbnail as well.
    const Bytes& GetDisplayImage() override
    {
        if (m_hImage.empty() && !m_hThumbnail)
            m_hThumbnail = MakeMissingDvePicture();
        return m_hImage;
    }

private:
    // Replaces the list of the base class: the layout block goes under the DVE key instead of
    // EVENT_WORK_RECORD.
    std::vector<StoredBlock> WorkBlocks() override { return {{&m_pLayout, KeyAt(EVENT_DVE_RECORD)}}; }
    void UpdateEffectPage() const override { ShowDevicePatterns(*this); }
};

// Its effect lies under the key of the picture, so its picture is not stored.
class CSwitcherEvent : public CRollEvent {
public:
    // Does not override WorkBlocks, so its block is stored under EVENT_WORK_RECORD, as the base
    // class does it.
    explicit CSwitcherEvent(int index) : CRollEvent{EVENT_SWITCHER, index, EFFECT_COLUMNS, "Stock SW"} {}

private:
    EditorControls UsedControls() const override { return {.framesToggle = true}; }
    void UpdateEffectPage() const override { ShowDevicePatterns(*this); }
};

// An event that stores the records of its group: the working block, and the picture of the group's first page.
class CGroupEvent : public CRollEvent {
protected:
    using CRollEvent::CRollEvent;

    // Null outside a group or when the group has no page. The search starts at the header but
    // matches EVENT_LAYOUT exactly, so a header of kind EVENT_HEADER_LAYOUT is not taken for a
    // page.
    const CRollEvent* FirstPage() const { return m_pGroup ? m_pGroup->FindNextEvent(EVENT_LAYOUT) : nullptr; }

private:
    std::vector<StoredBlock> WorkBlocks() override
    {
        // The key below depends on the group number alone. If an event of this class standing as
        // an item stored its block too, it would overwrite the header's.
        if (!IsHeader())
            return {};
        return {{&m_pLayout, GroupKey(m_nGroupNumber) + GROUP_WORK_BLOCK}};
    }

    bool SaveImage() override
    {
        const CRollEvent* page = IsHeader() ? FirstPage() : nullptr;
        // Having no page, or not being the header, counts as success, because a false result would
        // make CRollEvent::Save give up before the paint list and the fields.
        return !page || SavePicture(page->m_hImage, GroupKey(m_nGroupNumber));
    }
};

class CGroupHeaderEvent : public CGroupEvent {
public:
    CGroupHeaderEvent(int kind, int index, const char* name) : CGroupEvent{kind, index, HEADER_COLUMNS, name} {}

    // Follows the first page, so a new picture there shows on the header without being copied. The
    // header's own picture is used while the group has no page.
    const Bytes& GetDisplayImage() override
    {
        const CRollEvent* page = FirstPage();
        return page ? page->m_hImage : m_hImage;
    }

private:
    EditorControls UsedControls() const override { return {.transition = false, .trigger = true, .size = true}; }
};

class CHeaderLayoutEvent : public CGroupEvent {
public:
    // As a header, index 1, its row has the expand cell; as an item it has the source cell in that
    // place.
    CHeaderLayoutEvent(int index, const char* name)
        : CGroupEvent{EVENT_HEADER_LAYOUT, index, HeaderLayoutColumns(index == 1), name}
    {
    }

    // Does nothing, so the editor's contents stay as they are when such an event is shown.
    void ShowInEditor(int /*mode*/) override {}
};

} // namespace

std::unique_ptr<CRollEvent> MakeEvent(int kind, const char* name, bool asHeader)
{
    // The 2 only says that the event is an item. Its real index comes from MoveTo when a group
    // links it in.
    const int index = asHeader ? 1 : 2;
    switch (kind) {
    case EVENT_HEADER_LAYOUT:
        return std::make_unique<CHeaderLayoutEvent>(index, name);
    case EVENT_COMMENT:
        return std::make_unique<CCommentEvent>(index);
    case EVENT_BUTTON_CUE:
        return std::make_unique<CButtonCueEvent>(index);
    case EVENT_DVE:
        // The name passed in is dropped here and for the switcher; both have fixed stock names.
        return std::make_unique<CDveEvent>(index);
    case EVENT_SWITCHER:
        return std::make_unique<CSwitcherEvent>(index);
    case EVENT_LAYOUT:
        return std::make_unique<CLayoutEvent>(index, name);
    default:
        // Takes the remaining kinds, EVENT_GROUP_HEADER among them, and keeps the kind number it
        // was given.
        return std::make_unique<CGroupHeaderEvent>(kind, index, name);
    }
}

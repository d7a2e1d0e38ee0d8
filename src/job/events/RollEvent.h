#pragma once

#include "job/ValueTables.h"
#include "job/events/LockedBlock.h"
#include "job/fields/FramesField.h"
#include "job/fields/NameField.h"
#include "job/fields/SourceField.h"
#include "job/fields/TextField.h"
#include "job/fields/TimeCodeField.h"
#include "platform/base/Handles.h"

#include <array>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CEventGroup;
class NamedRecordWriter;

enum EventKind : int {
    EVENT_HEADER_LAYOUT = 9,
    EVENT_COMMENT = 10,
    EVENT_BUTTON_CUE = 11,
    EVENT_DVE = 12,
    EVENT_SWITCHER = 13,
    EVENT_LAYOUT = 14, // a CG page
    EVENT_GROUP_HEADER = 15,
    EVENT_EXTERNAL_DVE = 16,
};

// The kinds that can be taken to air.
constexpr bool IsPlayableKind(int kind)
{
    return kind == EVENT_DVE || kind == EVENT_SWITCHER || kind == EVENT_LAYOUT || kind == EVENT_EXTERNAL_DVE;
}

// The kinds that have an output of their own to render or print.
constexpr bool IsRenderableKind(int kind)
{
    return kind == EVENT_DVE || kind == EVENT_SWITCHER || kind == EVENT_LAYOUT;
}

enum OnlineState : int {
    ONLINE_UNPREPARED,
    ONLINE_IN_MEMORY,
    ONLINE_RENDERED
};

// How much of the job a pass of a save writes.
enum class SaveScope {
    Everything,
    Changes
};

// One row of the job: a title page, a comment, an effect cue or a group's header. Made by MakeEvent or Clone; its
// group owns it. Blocks are empty when the event has none.
class CRollEvent {
public:
    static constexpr int PAINT_ENTRY_COUNT = 25;

    virtual ~CRollEvent();
    CRollEvent(const CRollEvent&) = delete;
    CRollEvent& operator=(const CRollEvent&) = delete;

    // A copy that belongs to no group, has no render name and is not prepared for output. With a kind, the copy is
    // of that kind and takes the fields that the two kinds share.
    std::unique_ptr<CRollEvent> Clone() const { return Clone(m_nKind); }
    std::unique_ptr<CRollEvent> Clone(int kind) const;

    bool IsHeader() const { return m_nIndex == 1; }
    bool IsPlayable() const { return IsPlayableKind(m_nKind); }
    bool IsPage() const { return m_nKind == EVENT_LAYOUT; }
    int GetKey() const { return static_cast<int>(EventKey(m_nGroupNumber, m_nIndex)); }
    // "00001" for the first item of the first group.
    std::string NumberText() const;
    // The shown name, or a comment's text.
    std::string Label() const;

    // Fields. Each is null when the event's kind lacks it: a comment has no name, transition or pattern.
    const std::vector<std::unique_ptr<CEventField>>& Fields() const { return m_fields; }
    CEventField* FindField(FieldKind kind) const;
    CValueField* ValueField(FieldKind kind) const;
    CTimeCodeField* TimeField(FieldKind kind) const;
    CNameField* NameField() const;
    CTextField* TextField() const;
    CFramesField* FramesField() const;
    CSourceField* SourceField() const;
    // The number or time code in a field, or the frames of FIELD_FRAMES; `absent` when there is no such field.
    int Value(FieldKind kind, int absent = 0) const;
    // Stores it and marks the field when it differs; nothing happens when there is no such field.
    void SetValue(FieldKind kind, int value);

    // Whether the event or one of its fields has changed since the job was loaded or saved.
    bool IsModified() const;
    // Marks the event and its group changed.
    void MarkChanged();
    void ClearMarks();
    // Selects or deselects the row, noting a deselection for the painter.
    void Select(bool selected);

    // Makes the on-line file stale. Call it for every edit: file times are too coarse for "now" to do that.
    void InvalidateRender();
    // Lets go of the pre-loaded block and the pre-rendered page, and forgets the rendered file.
    void ReleaseOutput();
    // Sends a command to the CG editor when the event is a CG page; 0 otherwise.
    LRESULT SendCommand(UINT command, LPARAM parameter = 0) const;

    // The picture that stands for the event: a header shows its first page's, a comment its header's.
    virtual const Bytes& GetDisplayImage();
    // Drops the picture and the thumbnail.
    void FreeImage();
    Bytes ReadPaintRecord(int image) const;

    // `mode` is the number of selected events.
    virtual void ShowInEditor(int mode = 1);
    // Writes how the event comes on (its transition, pattern and length) into the sequencer's event editor also while
    // another workspace is active: what the CG editor does to a page can change them there.
    void ShowEffectInEditor();
    // Reads every field back, when this is the event that the editor shows.
    void ReadFromEditor(int mode = 1);
    // Draws the cells between x and right, with their top at y, in the font and text colour of the DC.
    void DrawFields(HDC dc, int x, int y, int right, bool selected);

    // Writes the event into the open job database. The marks stay: they are cleared when the whole save succeeded.
    // `savedAt` is the time of the save, one for all its events: asking the system for it costs more than the event.
    [[nodiscard]] bool Save(SaveScope scope, NamedRecordWriter& named, std::time_t savedAt);
    // Reads the fields and blocks stored under the event's present position.
    void Load(const EventHeaderBlock& header);
    // For the group: gives the event its place, and marks it when that is a new one.
    void MoveTo(CEventGroup* group, int groupNumber, int index);

    const int m_nKind; // an EventKind; a stored job may hold other codes

    // The event's place, kept by its group. Outside a job there is no group.
    CEventGroup* m_pGroup = nullptr;
    CRollEvent* m_pNext = nullptr;
    int m_nGroupNumber = 0;
    int m_nIndex; // 1: the header

    bool m_bChanged = true;
    bool m_bOnlineStale = false; // the on-line file changed since the last save
    bool m_bSelected = false;
    bool m_bWasSelected = false; // deselected since the last paint

    Bytes m_hImage; // a packed DIB, or a whole BMP file image
    UniqueBitmap m_hThumbnail;
    Bytes m_pLayout; // the working block: a page's layout, or an effect's data
    Bytes m_pEditorBlock8;
    Bytes m_pEditorBlock9;
    std::string m_pszPagePath;
    Bytes m_hPaintList;
    std::string m_szEditorEntry; // scrap-book working entries of the event
    std::string m_szPaintEntry;
    std::array<int, PAINT_ENTRY_COUNT> m_anPaintEntries{};
    Bytes m_pHostPicture; // the frame and the title data that came from a host editor
    Bytes m_pHostTitle;

    LockedBlock m_pPreloaded;
    const void* m_hPrerendered = nullptr; // the page as the CG editor holds it ready
    OnlineState m_nOnlineState = ONLINE_UNPREPARED;
    std::string m_szOnlineFile;
    std::time_t m_timeRendered = 0; // the on-line file is current while its modification time equals this

protected:
    CRollEvent(int kind, int index, std::span<const FieldKind> columns, const char* name);

    // A block of the event and the key under which its kind stores it.
    struct StoredBlock {
        Bytes* data;
        JobRecordKey key;
    };
    virtual std::vector<StoredBlock> WorkBlocks();
    virtual bool SaveImage() { return true; }
    virtual void LoadPicture() {}

    // Which of the editor's controls serve the kind.
    struct EditorControls {
        bool transition = true;
        bool trigger = false;
        bool size = false;
        bool frames = false;
        bool framesToggle = false;
    };
    virtual EditorControls UsedControls() const;
    virtual void UpdateEffectPage() const {}

    JobRecordKey KeyAt(JobRecordKey offset) const { return EventKey(m_nGroupNumber, m_nIndex) + offset; }
    static bool SavePicture(const Bytes& picture, JobRecordKey key);

private:
    friend class EventRef;

    bool SaveHeader(std::time_t savedAt);
    bool SaveWorkData();
    bool SavePaintList(NamedRecordWriter& named) const;
    void SavePaintRecords(NamedRecordWriter& named) const;
    bool IsShownInEditor() const;
    void EnableControls() const;

    std::vector<std::unique_ptr<CEventField>> m_fields;
    std::shared_ptr<CRollEvent*> m_self = std::make_shared<CRollEvent*>(this);
};

// A new event of the kind that belongs to no group. Any code outside 9 to 14 is built as a group header.
std::unique_ptr<CRollEvent> MakeEvent(int kind, const char* name = nullptr, bool asHeader = false);

// Remembers an event across anything that dispatches messages, which may delete it:
//   const EventRef ref{event};  Wait();  if (!(event = ref.Get())) return;
class EventRef {
public:
    EventRef() = default;
    explicit EventRef(const CRollEvent* event) : m_event(event ? event->m_self : nullptr) {}

    // Null once the event is gone.
    CRollEvent* Get() const
    {
        const auto event = m_event.lock();
        return event ? *event : nullptr;
    }

private:
    std::weak_ptr<CRollEvent*> m_event;
};

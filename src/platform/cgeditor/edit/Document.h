#pragma once

#include "platform/cgeditor/EditorData.h"
#include "platform/cgeditor/edit/PageEditor.h"
#include "platform/cgeditor/page/Subtitles.h"
#include "platform/cgeditor/play/Playout.h"

#include <deque>

namespace cg {

// The editor's page as a part of the job: loads it from the callback or current event, and puts it back.
class Document {
public:
    Document(PageEditor& editor, PictureLibrary& pictures);

    void Connect(HWND frame, const EditorDataCallbacks& callbacks);
    void SetThumbnailSize(int width, int height);

    bool IsEdited() const;
    // Drops edits that were not put.
    void Load();
    // Loads the event's page unless the editor's has edits, so that a change meant for the event starts from its page.
    void CatchUp();
    void Put();
    void PutIfEdited();
    void HandOverToScrapBook();
    void Preload();

    // Whether a put is under way. The program may answer one with commands that must not disturb the page.
    bool IsPutting() const { return m_putting; }

    // The records of an event; without one, those of the editor's page.
    PageRecords RecordsOf(void* event) const;
    Picture Render(const View& view) const;

    // The animation of the event's page. Putting one makes that an animated page.
    Motion StoredMotion() const;
    void PutMotion(const Motion& motion);

    // Settings that the program makes, which it already knows of.
    void SetDuration(double duration);
    void SetType(int type);

    // The generator's walk through the job, which calls Relayout for each page. With subtitles it starts at the current
    // page and gives each page the next one, in the look of the editor's page if that is one block of still text.
    void UpdateAllLayouts();
    void ImportSubtitles(std::vector<Subtitle> subtitles);
    void Relayout();

private:
    Bytes Get(void* event, int code) const;
    void PutData(int code, ByteView data);
    Bytes Thumbnail() const;
    void Amend(const std::function<void(Page&)>& change);
    void RunGenerator(int code) const;

    PageEditor& m_editor;
    PictureLibrary& m_pictures;
    HWND m_frame = nullptr;
    EditorDataCallbacks m_callbacks;
    SIZE m_thumbnailSize{136, 102};

    Bytes m_stored;   // the event's record as it was last loaded or put, even when it could not be read
    Bytes m_unedited; // the page's record at that moment
    bool m_mustPut = false;
    bool m_putting = false;

    std::deque<Subtitle> m_subtitles;
    Page m_subtitleLook;
    std::string m_subtitleTimes; // to go with the next put
};

} // namespace cg

#pragma once

#include "platform/cgeditor/TakeParams.h"
#include "platform/cgeditor/play/Presentation.h"

#include <map>

namespace cg {

// What the job holds for a page.
struct PageRecords {
    Bytes layout{};
    Bytes motion{};

    bool operator==(const PageRecords&) const = default;
};

// Cues pages and stills and takes them to air, and keeps those that were rendered ahead.
class Playout {
public:
    explicit Playout(PictureLibrary& pictures) : m_pictures{pictures} {}

    void Cue(const CGTAKEPARAMS& params, const PageRecords& page);
    void Take(const CGTAKEPARAMS& params, const PageRecords& page);
    void DropCue() { m_cue.reset(); }

    // A still that is no page. False when it cannot be loaded; the output then stays as it is.
    bool CueStill(const CGTAKEPARAMS& params);
    bool TakeStill(const CGTAKEPARAMS& params);

    // Renders ahead, and returns the handle for CGTP_FROM_MEMORY.
    const void* Keep(const PageRecords& page);
    void Release(const void* handle) { m_kept.erase(handle); }
    // The data for CGTP_FROM_PRELOAD.
    static Bytes Preload(const Picture& page);

private:
    // Everything that a presentation was made from, so that a cue never outlives an edit.
    struct Origin {
        PageRecords page;
        int source;
        std::string path;
        RevealUnit unit;

        bool operator==(const Origin&) const = default;
    };
    struct Cued {
        Origin origin;
        Presentation presentation;
    };

    const Presentation& Prepare(const CGTAKEPARAMS& params, const PageRecords& page);
    Picture RenderedAhead(const CGTAKEPARAMS& params) const;
    SharedPicture LoadStill(const CGTAKEPARAMS& params);

    PictureLibrary& m_pictures;
    std::optional<Cued> m_cue;
    std::map<const void*, std::unique_ptr<Bytes>> m_kept; // run-length encoded; a handle is the block's address
};

} // namespace cg

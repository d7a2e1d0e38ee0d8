#pragma once

#include "platform/cgeditor/play/AnimationFile.h"
#include "platform/cgeditor/render/PageRenderer.h"

#include <windows.h>

#include <list>
#include <memory>

namespace cg {

struct NamedPicture {
    std::string name{}; // under which it can be asked for again
    Picture picture{};  // empty when it could not be loaded
};

// The pictures that pages name. The program knows where they lie, so it is asked for them; the last few are kept.
class PictureLibrary {
public:
    void SetFrame(HWND frame) { m_frame = frame; }

    // For the renderer. An animation gives its middle frame, which shows more than either end.
    PictureSource Source();
    SharedPicture Get(const std::string& name, int width, int height);
    std::shared_ptr<const AnimationClip> Animation(const std::string& name);

    // Asks the program afresh. An empty name means the picture that it is handing over.
    NamedPicture Fetch(const std::string& name) const;
    // Lets the operator choose. The name is empty on Cancel.
    NamedPicture Browse(const char* title) const;

    void Clear();
    // Forgets the pictures that were missing, those whose file has changed, and those that the program found under
    // another name: a namesake nearer the program may have appeared since, or the named file come back.
    void DropStale();

private:
    struct Entry {
        std::string name;
        int width = 0; // 0 for the picture's own size
        int height = 0;
        std::string file; // where the program found it
        std::uint64_t fileTime = 0;
        SharedPicture picture;
    };

    const Entry& Lookup(const std::string& name, int width, int height);
    NamedPicture Request(const std::string& name, std::uint32_t flags, const char* title) const;
    Entry Make(const std::string& name, int width, int height);

    HWND m_frame = nullptr;
    std::list<Entry> m_entries; // the most recently used first
};

} // namespace cg

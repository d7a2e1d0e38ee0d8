#pragma once

#include "platform/cgeditor/edit/Document.h"

namespace cg {

// Bits of [Preferences] RenderingFlags: where an edit shows at once.
constexpr int RENDER_TO_PROGRAM = 0x2;
constexpr int RENDER_TO_PREVIEW = 0x4;
constexpr int RENDER_EFFECTS = 0x8;
int ReadRenderingFlags();

// Everything behind the library's entries that needs no window. The effects library works on it too.
struct Studio {
    PageEditor editor;
    PictureLibrary pictures;
    Document document{editor, pictures};
    Playout playout{pictures};

    HWND frame = nullptr;
    int renderingFlags = 0;
    std::string shownFile; // stands in for the page in the next export

    // Behind the page while it is edited; neither goes to air.
    Picture pattern;
    Picture hostPicture;

    // A screen of whichever of the two is in use.
    Picture Backdrop(const View& view) const;
};

Studio& TheStudio();
// Starts afresh, releasing the page and all pictures.
void ResetStudio();

// A box or picture of this size in pixels, centred on the page and shrunk to `largest` of the screen if need be.
Shape ShapeForPicture(const NamedPicture& picture, double largest);

} // namespace cg

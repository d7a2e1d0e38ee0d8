#pragma once

#include "platform/board/Board.h"
#include "platform/cgeditor/page/Motion.h"
#include "platform/cgeditor/play/PictureLibrary.h"

#include <functional>

namespace cg {

// A page that is ready for the board, so that taking it costs no more rendering.
struct Presentation {
    SharedPicture still{}; // all there is to a still page, and the preview of a moving one
    std::function<void(unsigned channels, int frames)> play{}; // set for a moving page
    int frames = 0;                                            // the page's own length
    double screens = 1.0;                                      // what a speed has to cover
};

enum class RevealUnit {
    Lines,
    Letters
};

// Whether the page has to be played from its layout, since no single picture can stand for it.
bool IsMoving(const Page& page);

Presentation Present(const Page& page, const Motion& motion, RevealUnit unit, PictureLibrary& pictures);

// A speed is in screens a second. 0 for a speed that is not positive.
int FramesAtSpeed(double speed, double screens);

// The page's own length, or `otherwise` when it has none.
int FramesOf(const Page& page, int otherwise);

// Gives the page a background, or none. An animation brings its title type and its length, and takes them away again.
void SetBackground(Page& page, const std::string& name);

// The length that a page is given when it becomes of this type.
int DefaultFrames(int titleType);

} // namespace cg

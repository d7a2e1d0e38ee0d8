#pragma once

#include "platform/cgeditor/page/Motion.h"
#include "platform/cgeditor/render/Geometry.h"
#include "platform/image/Picture.h"

namespace cg {

// The smallest area that holds every pixel that is not clear; empty when there is none.
PictureArea InkArea(const Picture& picture);
Picture CropPicture(const Picture& picture, const PictureArea& area);

// A rendered page that can be shown at any keyframe. Any thread may use it.
class MovingPage {
public:
    explicit MovingPage(const Picture& page);

    // Where its ink lies, in pixels.
    Bounds BoundsAt(const Keyframe& key) const;
    Picture Render(const Keyframe& key) const;

private:
    View m_screen;
    PictureArea m_inkArea;
    Picture m_ink;
};

} // namespace cg

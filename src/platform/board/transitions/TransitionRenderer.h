#pragma once

#include "platform/board/transitions/OrderMap.h"
#include "platform/board/transitions/Transition.h"
#include "platform/image/Picture.h"

namespace board {

// One transition at one raster, as a pure function of two frames and progress. Making it does the costly part.
class TransitionRenderer {
public:
    TransitionRenderer(const Transition& transition, int width, int height);

    // Whether it draws this transition, whatever its length.
    bool Draws(const Transition& transition, int width, int height) const;

    // The frames are premultiplied and of the raster's size. Progress 0 gives `from`, and 1 gives `to`.
    void Render(const Picture& from, const Picture& to, double progress, Picture& out) const;

private:
    void RenderShape(const Picture& from, const Picture& to, double progress, Picture& out) const;
    void RenderPush(const Picture& from, const Picture& to, double progress, Picture& out) const;

    Transition m_transition;
    int m_width;
    int m_height;
    OrderMap m_map;
};

} // namespace board

#pragma once

namespace board {

enum class Effect {
    Cut,
    Wipe,
    Tile,
    Louvre,
    Dissolve,
    Push,
};

// How a still replaces what is on air. Values out of range are brought into it.
struct Transition {
    Effect effect = Effect::Cut;
    int pattern = 0; // 0 to 31 the shapes, 32 to 63 the same with a soft edge; Cut and Dissolve: 1 is not keyed
    int size = 1;    // 1 to 5: repeats of a wipe, size of the tiles, number of slats
    int frames = 0;  // its length; 0 is a cut

    bool operator==(const Transition&) const = default;
};

} // namespace board

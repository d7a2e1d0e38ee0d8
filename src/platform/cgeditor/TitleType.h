#pragma once

// How a page comes on. 0 to 4 are also the entries of the tool bar's title-type list.
enum TitleType : int {
    TITLE_STILL = 0,
    TITLE_ROLL = 1,
    TITLE_CRAWL = 2,
    TITLE_REVEAL = 3,
    TITLE_ANIMATION = 4,       // moved by the animation editor
    TITLE_ANIMATION_FILE = 10, // its background is an imported animation
};

#pragma once

// What the splash window and the About box show for the running edition.
struct EditionArt {
    const char* title;
    int aboutPicture;
    int splashPicture;
};

EditionArt GetEditionArt();

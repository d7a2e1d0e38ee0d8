// Pages as picture files.
#pragma once

/// Asks for a file and writes the current page, or in the still store the selected image, into it.
bool ExportImage();
/// Asks for a folder and a format and writes every event's picture there, under its render name.
void ExportAllImages();

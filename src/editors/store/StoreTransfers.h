// Moves pictures between the still store and the scrap book, the Windows clipboard or the CG editor.
#pragma once

#include "platform/base/Bytes.h"

#include <string>

struct ImageRequestBlock;

// A packed DIB that a scrap-book drop leaves for the next PasteClipboardToStore.
extern Bytes g_hPendingStoreDib;

// Puts every selected image, with its postage stamp, into the scrap book.
void CopyStoreSelectionToScrapBook();
// Copies the first selected image. False when nothing reached the clipboard.
bool CopyStoreSelectionToClipboard();
// The pending picture, or else the clipboard's, becomes a new image with this title. `quiet` shows no message.
void PasteClipboardToStore(const std::string& name, bool quiet);
// Loads the image that the request's source names into its target.
bool ReadStoreImageByName(const ImageRequestBlock& request);

#pragma once

// What each kind of put does to its event.

#include "platform/base/Bytes.h"

class CRollEvent;

void PutPicture(CRollEvent& event, ByteView dib);
void PutLayout(CRollEvent& event, ByteView data);
// CG pages only.
void PutAnimation(CRollEvent& event, ByteView data);
void PutBlock9(CRollEvent& event, ByteView data);
// Also names a page that the operator has not named.
void PutPagePath(CRollEvent& event, ByteView text);
void PutTimes(CRollEvent& event, ByteView record);
// The times are the last two parts of the text that begin with '<'.
void PutTimesText(CRollEvent& event, ByteView text);

#pragma once

#include "platform/base/Bytes.h"
#include "platform/cgeditor/TitleType.h"

#include <windows.h>

#include <string>
#include <string_view>

// Questions to a layout record. A null or empty record means the page in the editor; a damaged one reads as a blank
// still page and is never changed. All of these work before the editor has started.

int CGDLL_getLayoutType(const Bytes* layout);
// Without a record it sets the type of the editor's page and of the callback (else current) event's stored layout.
// Non-zero on success.
int CGDLL_setLayoutType(Bytes* layout, int type);

// The page's lines, each ended by CR LF.
std::string CGDLL_getLayoutText(const Bytes* layout);
// Replaces the lines one by one, keeping their looks; CR LF or LF parts them. Follow with CGCMD_REDRAW.
bool CGDLL_setLayoutText(Bytes* layout, std::string_view text);

// The name of the background picture; empty when there is none.
std::string getLayoutBackground(const Bytes* layout);

// Frames, or a negated speed.
double getLayoutDuration(const Bytes* layout);
void setLayoutDuration(Bytes* layout, double frames);

// Inverses of each other; 0 gives 0. A speed is in screens a second: a transition covers one screen, and when the
// editor's page is a roll or a crawl, it covers as many as it has to travel.
double CGDLL_getSpeedFromDuration(int milliseconds);
int CGDLL_getDurationFromSpeed(double speed);

// The nearest frame count that the editor's page can be played in.
int getRegulatedFrames(HWND editor, int frames);

// Whether text is typed in a double-byte character set.
bool getDBCS();

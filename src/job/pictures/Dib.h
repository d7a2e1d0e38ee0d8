#pragma once

#include "job/files/JobRecords.h"
#include "platform/base/Bytes.h"

#include <windows.h>

// Holds a packed DIB on its way into a job record or onto the clipboard. (platform/image measures and draws DIBs.)
class CDib {
public:
    void Free() { m_hDib = {}; }

    // Writes the DIB under the key as a BMP file image, reduced to 8 bits when the key is a picture's.
    // False when the write fails; no DIB, or a malformed one, is no picture and no failure.
    [[nodiscard]] bool SaveToJobDatabase(JobRecordKey key) const;

    Bytes m_hDib;
};

inline CDib g_Dib;

// Puts g_Dib's picture on the Windows clipboard and empties the holder. False when the clipboard did not take it.
[[nodiscard]] bool CopyDibToClipboard(HWND owner);

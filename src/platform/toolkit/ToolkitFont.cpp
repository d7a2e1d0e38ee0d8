#include "platform/toolkit/ToolkitFont.h"

#include "platform/base/Handles.h"

#include <map>

HFONT ToolkitFont(int points)
{
    constexpr int pointsPerInch = 72;
    static std::map<int, UniqueFont> fonts;
    UniqueFont& font = fonts[points];
    if (!font) {
        LOGFONT description{};
        description.lfHeight = -MulDiv(points, GetDeviceCaps(WindowDC{}, LOGPIXELSY), pointsPerInch);
        description.lfWeight = FW_NORMAL;
        description.lfCharSet = DEFAULT_CHARSET;
        lstrcpyn(description.lfFaceName, "MS Shell Dlg 2", LF_FACESIZE);
        font.reset(CreateFontIndirect(&description));
    }
    return font.get();
}

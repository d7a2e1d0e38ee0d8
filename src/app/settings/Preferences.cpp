#include "shared/Configuration.h"

#include "app/preferences/PreferencePages.h"
#include "app/settings/SettingValues.h"
#include "job/RowStyle.h"
#include "job/Sites.h"
#include "job/files/OnlineFiles.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/image/Bitmaps.h"
#include "platform/store/Store.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/PageBindings.h"
#include "playout/strip/JobList.h"
#include "shared/AppState.h"
#include "shared/Frame.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int DEFAULT_RASTER_WIDTH = 512;
constexpr int DEFAULT_RASTER_HEIGHT = 486;
constexpr int PAL_FRAME_RATE = 25;
constexpr int NTSC_FRAME_RATE = 30;
constexpr int SMALLEST_FRAME_WIDTH = 700;
constexpr int SMALLEST_FRAME_HEIGHT = 500;
constexpr int FRAME_SCREEN_MARGIN = 25;

std::string g_animationTypes = "PXA";
std::optional<int> g_acceptedOemType; ///< nothing before the first load

int ReadPreference(const char* key, int fallback = 0)
{
    return ProfileGetInt(PREFERENCES_SECTION, key, fallback);
}

void WritePreference(const char* key, int value)
{
    ProfileWriteInt(PREFERENCES_SECTION, key, value);
}

template <class Names>
std::optional<int> IndexOfName(const Names& names, const std::string& name)
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional{static_cast<int>(found - names.begin())};
}

void LoadOnlineFormat()
{
    constexpr std::array<std::string_view, ONLINE_FORMAT_NONE> names{"PXS", "BMP", "TGA", "QY", "PCT"};
    const auto name = ProfileGetString(PREFERENCES_SECTION, "OnLineOutputFormat", OnlineFormatExtension());
    g_nOnLineOutputFormat = IndexOfName(names, name).value_or(ONLINE_FORMAT_PXS);
}

void LoadRowColours(const PageRecord& page)
{
    const auto colour = [&](const char* key, size_t index) { return static_cast<COLORREF>(page.NumberAt(key, index)); };
    const std::pair oldBorders{g_crSelectedBorder, g_crUnselectedBorder};
    g_crSelectedText = colour("ForegroundColours", 0);
    g_crUnselectedText = colour("ForegroundColours", 1);
    g_crSelectedBack = colour("BackgroundColours", 0);
    g_crUnselectedBack = colour("BackgroundColours", 1);
    g_crSelectedBorder = colour("BackgroundColours", 2);
    g_crUnselectedBorder = colour("BackgroundColours", 3);
    if (g_pMainFrame && oldBorders != std::pair{g_crSelectedBorder, g_crUnselectedBorder})
        bars::JobList().RecalcSize();
}

void LoadSequencerSettings()
{
    const PageRecord page = ReadPageRecord(nullptr, IDD_PREFS_SEQUENCER);
    LoadRowColours(page);
    g_szOnlineDirectory = page.Text("OnlineDirectory");
    g_bDefaultNonKeyedCuts = page.Flag("DefaultNonKeyedCuts");
    g_dwSequencerFlags = page.Flag("DefaultToGroupHeader") ? SEQUENCER_DEFAULT_TO_HEADER : 0;
    g_nDefaultTriggerType =
        IndexOfName(g_aszTriggerNames, page.Text("DefaultTriggerType")).value_or(g_nDefaultTriggerType);
    if (g_pEventEditorSite) {
        g_pEventEditorSite->m_bDefaultNonKeyedCuts = g_bDefaultNonKeyedCuts;
        g_pEventEditorSite->m_nTriggerIndex = g_nDefaultTriggerType;
    }
}

bool IsFrameTooSmall()
{
    return g_display.width < SMALLEST_FRAME_WIDTH || g_display.height < SMALLEST_FRAME_HEIGHT;
}

struct DisplayKey {
    const char* name;
    int DisplayPreferences::*value;
};
constexpr DisplayKey DISPLAY_KEYS[] = {
    {"DisplayX", &DisplayPreferences::x},
    {"DisplayY", &DisplayPreferences::y},
    {"DisplayDX", &DisplayPreferences::width},
    {"DisplayDY", &DisplayPreferences::height},
    {"TypeSpecsDisplayX", &DisplayPreferences::typeSpecsX},
    {"TypeSpecsDisplayY", &DisplayPreferences::typeSpecsY},
    {"TypeSpecsDisplayTop", &DisplayPreferences::typeSpecsTop},
    {"PaletteDisplayX", &DisplayPreferences::paletteX},
    {"PaletteDisplayY", &DisplayPreferences::paletteY},
    {"PaletteDisplayLeft", &DisplayPreferences::paletteLeft},
};

void LoadDisplayPreferences()
{
    g_bOemShowMaximized = ReadPreference("OemShowMaximized") != 0;
    for (const auto& key : DISPLAY_KEYS)
        g_display.*key.value = std::clamp<int>(ReadPreference(key.name), SHRT_MIN, SHRT_MAX);
    if (IsHostMode())
        g_display.paletteShown = ReadPreference("PaletteDisplay", 1);

    // The place may be on a monitor that is no longer there.
    const RECT place{g_display.x, g_display.y, g_display.x + g_display.width, g_display.y + g_display.height};
    if (IsFrameTooSmall() || !MonitorFromRect(&place, MONITOR_DEFAULTTONULL)) {
        g_display.x = g_display.y = FRAME_SCREEN_MARGIN;
        g_display.width = GetSystemMetrics(SM_CXSCREEN) - 2 * FRAME_SCREEN_MARGIN;
        g_display.height = GetSystemMetrics(SM_CYSCREEN) - 2 * FRAME_SCREEN_MARGIN;
    }
}

void ForceOnlineFormat(int oemType)
{
    if (const char* format = ForcedOnlineFormat(oemType))
        ProfileWriteString(PREFERENCES_SECTION, "OnLineOutputFormat", format);
}

void AcceptOemSetting(int oemType, OemState state)
{
    g_acceptedOemType = oemType;
    g_nOemState = state;
    if (state == OEM_HARVEL)
        g_dwOemFlags |= OEM_FLAG_JOB_THUMBNAIL;
    else if (state == OEM_CORVANE)
        g_dwOemFlags &= ~OEM_FLAG_CORVANE_UNFIT;
    if (DeliversOnlineFiles())
        ProfileWriteString(PREFERENCES_SECTION, "OemFlags", Format("0x%lx", g_dwOemFlags));
    ForceOnlineFormat(oemType);
}

void LoadOemSetting()
{
    g_dwOemFlags = static_cast<DWORD>(ReadPreference("OemFlags"));
    const int oemType = ReadPreference("OemType", -1);
    const OemState state = OemStateOfType(oemType).value_or(g_nOemState);
    if (g_acceptedOemType && state == g_nOemState)
        return;
    if (!g_acceptedOemType || ConfirmOemChange()) {
        AcceptOemSetting(oemType, state);
    }
    else {
        WritePreference("OemType", *g_acceptedOemType);
        ForceOnlineFormat(*g_acceptedOemType);
    }
}

/// Whether anything changed that only a new start puts into effect.
bool LoadRaster()
{
    const std::tuple before{g_nHorzResolution, g_nVertResolution, g_nMultiChannel};
    const auto side = [](const char* key, int fallback) {
        return SaneRasterSide(ProfileGetInt(CONFIGURATION_SECTION, key, fallback), fallback);
    };
    g_nHorzResolution = side("HorzResolution", DEFAULT_RASTER_WIDTH);
    g_nVertResolution = side("VertResolution", DEFAULT_RASTER_HEIGHT);
    g_nMultiChannel = ProfileGetInt(CONFIGURATION_SECTION, "MultiChannel", 0);
    return before != std::tuple{g_nHorzResolution, g_nVertResolution, g_nMultiChannel};
}

void OfferRelaunch()
{
    const char* name = g_chEdition == 'C' ? "Pictavo" : "Tessaly";
    const auto question =
        Format("Parameters have changed that require %s to be re-launched. Exit %s now ?", name, name);
    if (ToolkitMessageBox(frame::Window(), question, GetProductTitle(), MB_YESNO) == IDYES) {
        g_bRelaunchPending = true;
        frame::Post(WM_COMMAND, ID_APP_EXIT);
    }
}

} // namespace

void LoadEdition()
{
    const auto letter = ToUpper(ProfileGetString(PREFERENCES_SECTION, "Edition", ""));
    if (letter == "G" || letter == "V" || letter == "C" || letter == "S")
        g_chEdition = letter[0];
    g_dwEditionFlags = static_cast<std::uint32_t>(ReadPreference("EditionFlags", EDITION_ANIMATION));
    GetProductTitle();
}

void LoadPreferences(bool afterDialog)
{
    StoreReadIni();
    LoadSequencerSettings();
    LoadOemSetting();
    LoadOnlineFormat();
    // The file holds the frame's place of the last run; later the frame itself knows better.
    if (!afterDialog)
        LoadDisplayPreferences();
    g_bOneToOneAspect = ProfileGetFlag(PREFERENCES_SECTION, "OneToOneAspectRatio", false);
    g_bUseJobStrip = ProfileGetFlag(PREFERENCES_SECTION, "UseJobStrip", true);
    g_bOemTab = ProfileGetFlag(PREFERENCES_SECTION, "OemTab", true);
    g_nSystemDelay = ProfileGetInt("TimeCodeReader", "SystemDelay", 1);
    g_anDiskPerformance = ParseDiskRatings(ProfileGetString(CONFIGURATION_SECTION, "DiskPerformance", ""));
    LoadBackgroundPattern(afterDialog);
    if (LoadRaster() && afterDialog)
        OfferRelaunch();
}

void LoadStartupSettings()
{
    g_szLayoutDirectory = ProfileGetString(PREFERENCES_SECTION, "LayoutDirectory", "");
    if (g_szLayoutDirectory.empty())
        g_szLayoutDirectory = ProgramFolder();
    g_animationTypes = ProfileGetString(PREFERENCES_SECTION, "AnimationTypes", g_animationTypes);

    const auto scanMode = ProfileGetString(CONFIGURATION_SECTION, "ScanMode", "NTSC");
    g_nFrameRate = EqualsNoCase(scanMode, "PAL") ? PAL_FRAME_RATE : NTSC_FRAME_RATE;
    const auto aspect = ProfileGetString(CONFIGURATION_SECTION, "Aspect", "4:3");
    g_nAspectMode = aspect == "16:9" ? ASPECT_16_9 : aspect == "0" ? ASPECT_RASTER : ASPECT_4_3;
}

void SavePreferences()
{
    if (IsFrameTooSmall()) {
        g_display.x = g_display.y = 0;
        g_display.width = SMALLEST_FRAME_WIDTH;
        g_display.height = SMALLEST_FRAME_HEIGHT;
    }
    ProfileWriteString(PREFERENCES_SECTION, "OnLineOutputFormat", OnlineFormatExtension());
    WritePreference("OnLineMode", g_bOnLine);
    WritePreference("DefaultToGroupHeader", (g_dwSequencerFlags & SEQUENCER_DEFAULT_TO_HEADER) != 0);
    WritePreference("TypeSpecsDisplay", g_display.typeSpecsShown);
    WritePreference("PaletteDisplay", g_display.paletteShown);
    for (const auto& key : DISPLAY_KEYS)
        WritePreference(key.name, g_display.*key.value);
    WritePreference("ToolTips", g_bToolTips);
    WritePreference("OemShowMaximized", g_bOemShowMaximized);
}

void LoadBackgroundPattern(bool onlyIfStandard)
{
    if (onlyIfStandard && IsHostMode() && !frame::StandardBackground())
        return;
    const int pattern = ReadPreference("BackgroundPattern");
    if (pattern < 0 || pattern > IDB_BACKGROUND_LAST - IDB_BACKGROUND_FIRST)
        return;
    const UniqueBitmap bitmap{static_cast<HBITMAP>(LoadImage(
        g_hInstance, MAKEINTRESOURCE(IDB_BACKGROUND_FIRST + pattern), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))};
    const Picture picture = bitmap ? PictureFromBitmap(bitmap.get()) : Picture{};
    if (picture.width == BACKGROUND_PATTERN_SIDE && picture.height == BACKGROUND_PATTERN_SIDE)
        CG_SetBackgroundPattern(picture.pixels);
}

bool IsAnimationFile(std::string_view fileName)
{
    return IsExtensionInList(g_animationTypes, fileName);
}

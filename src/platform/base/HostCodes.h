#pragma once

#include <cstdint>

/// The wParam of the notify message that the program shares with its host editor and with the font manager.
/// They are whole values, not flags.
enum class HostCode : std::uint32_t {
    ProgramHere = 0x1,
    HostHere = 0x2,
    LoadTitles = 0x4,
    Show = 0x8,
    TitlesReady = 0x10,
    /// From the host: forget the changes. To the host: 1 the program leaves the screen, -1 show your About box.
    Dismiss = 0x20,
    HostClosing = 0x40,
    TitlesLoaded = 0x80,
    ProgramClosing = 0x100,
    CurrentTitleReady = 0x200,
    PartnerEnded = 0x400,
    PartnerHere = 0x800,
    PartnerShown = 0x1000,
    FontsChanged = 0x4000,
    PartnerChangedFonts = 0x10000,
    KeepAlive = 0x80000,
    CheckMode = 0x100000,
    LockTitleType = 0x400000,
    ReturnAllTitles = 0x800000,
    AttachPlugIn = 0x1000000,
    RefreshBackground = 0x2000000,
    JobDelivered = 0x20000000,
    LoadTitleFile = 0x40000000,
    ReturnAllTitlesToo = 0x41000000,
    NewTitle = 0x42000000,
    TitleFileReady = 0x80000000,
    PathWanted = 0x81000000,
};

// The edition that the program runs as: a letter (g_chEdition) and a flag word, both fixed for the run.
#pragma once

#include "job/Environment.h"

#include <cstdint>
#include <string>

constexpr std::uint32_t EDITION_ANIMATION = 0x20;
constexpr std::uint32_t EDITION_TOOLBUND = 0x400000;

inline std::uint32_t g_dwEditionFlags = EDITION_ANIMATION;

inline bool EditionHas(std::uint32_t flag)
{
    return (g_dwEditionFlags & flag) != 0;
}

/// The editions that only make titles: their tool bar offers no sequencer.
inline bool IsTitlerEdition()
{
    return g_chEdition == 'G' || EditionHas(EDITION_TOOLBUND);
}

/// The editions with the still store's workspace and the shot box.
inline bool IsStoreEdition()
{
    return g_chEdition == 'C' || g_chEdition == 'V';
}

/// The edition's product title; it also becomes g_szCaption.
std::string GetProductTitle();

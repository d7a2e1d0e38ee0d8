/*
 * Chooses the product title from the edition letter and two flag bits, a letter without a case
 * getting the default one, and overwrites g_szCaption with it at every call.
 */
#include "shared/Edition.h"

namespace {

const char* ProductTitle()
{
    const bool animation = EditionHas(EDITION_ANIMATION);
    switch (g_chEdition) {
    case 'C':
        return animation ? "Pictavo Vorlan 3.2.6" : "Pictavo 3.2.6";
    case 'G':
        return "Tessaly/CG 3.2.6 + Toolbund";
    case 'S':
        if (EditionHas(EDITION_TOOLBUND))
            return animation ? "Tessaly/CG 3.2.6 + Toolbund Vorlan" : "Tessaly/CG 3.2.6 + Toolbund";
        return animation ? "Tessaly/CG Vorlan 3.2.6" : "Tessaly/CG Meridel 3.2.6";
    default:
        return "Tessal/ZRP 3.0 (Alpha)";
    }
}

} // namespace

std::string GetProductTitle()
{
    g_szCaption = ProductTitle();
    return g_szCaption;
}

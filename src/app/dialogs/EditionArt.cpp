/*
 * Chooses the title and pictures by edition, and the order of the tests matters: 'C' comes before
 * any feature, and Toolbund before animation, so an edition with both shows Toolbund pictures.
 */
#include "app/dialogs/EditionArt.h"

#include "app/dialogs/DialogIds.h"
#include "shared/Edition.h"

EditionArt GetEditionArt()
{
    const bool animation = EditionHas(EDITION_ANIMATION);
    if (g_chEdition == 'C')
        return {"Pictavo 3.2.6", IDB_ABOUT_PICTAVO, IDB_SPLASH_PICTAVO};
    if (EditionHas(EDITION_TOOLBUND)) {
        return {animation ? "Tessaly Toolbund Vorlan 3.2.6" : "Tessaly/CG 3.2.6 + Toolbund", IDB_ABOUT_TOOLBUND,
                IDB_SPLASH_TOOLBUND};
    }
    if (animation)
        return {"Tessaly/CG Vorlan 3.2.6", IDB_ABOUT_VORLAN, IDB_SPLASH_VORLAN};
    return {"Tessaly/CG Meridel 3.2.6", IDB_ABOUT_MERIDEL, IDB_SPLASH_MERIDEL};
}

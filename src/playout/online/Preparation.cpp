/*
 * Carries an event from released output to something that can be played: a page held in memory, a
 * preloaded page or a file on disk. StartPreparation must come before FinishPreparation, which
 * picks its path by the handle that the first step left in the event.
 */
#include "platform/framework/LiveRecord.h"
#include "playout/online/Preparation.h"

#include "job/Environment.h"
#include "job/events/RollEvent.h"
#include "job/files/OnlineFiles.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/store/Store.h"
#include "playout/take/EventOutput.h"
#include "playout/take/Take.h"

namespace {

bool PlaysFromMemory(const CRollEvent& event)
{
    return event.Value(FIELD_SOURCE) == SOURCE_MEMORY;
}

// Only a CG page has anything to write.
bool WriteOnlineFile(CRollEvent& event, const std::string& path)
{
    if (!event.IsPage())
        return true;
    // The stamp is tried only after a successful render. If either fails, the event's render is
    // invalidated.
    const bool written = event.SendCommand(CGCMD_RENDERFILE, LiveRecord{path}) && StampOnlineFile(path, &event);
    if (!written)
        event.InvalidateRender();
    return written;
}

} // namespace

void StartPreparation(CRollEvent& event)
{
    event.ReleaseOutput();
    SetupEvent(nullptr, TAKE_MODE_PLAIN);
    if (!PlaysFromMemory(event))
        return;
    CGTAKEPARAMS params = TakeParamsOf(event);
    params.nSource = CGTP_RENDER_TO_MEMORY | (g_bOnLine ? 0 : CGTP_OFFLINE);
    event.SendCommand(CGCMD_SETUP, LiveRecord{params});
    // Read after the command, which hands its result back through the record.
    event.m_hPrerendered = params.pSource;
}

bool FinishPreparation(CRollEvent& event, const std::string& path, bool writeFile)
{
    if (event.m_hPrerendered) {
        event.m_pPreloaded.reset();
        return !writeFile || WriteOnlineFile(event, path);
    }
    if (PlaysFromMemory(event))
        event.SendCommand(CGCMD_PRELOAD);
    // A preloaded page needs no file, so `writeFile` is not looked at here.
    if (event.m_pPreloaded) {
        event.m_nOnlineState = ONLINE_IN_MEMORY;
        return true;
    }
    // Leaves before the state and file name change, so a failed write isn't recorded as rendered.
    if (writeFile && !WriteOnlineFile(event, path))
        return false;
    event.m_nOnlineState = ONLINE_RENDERED;
    event.m_szOnlineFile = path;
    return true;
}

bool CheckRemoteBackground(CRollEvent& event, const std::string& background)
{
    // The event must have a source field; the pointer isn't checked.
    CSourceField& source = *event.SourceField();
    source.m_bOutsideStore = !StoreIsInStore(background);
    // An image in the store counts as available without a further look.
    source.m_bAvailable = !source.m_bOutsideStore || (!StoreIsOnCd(background) && StoreQuickCheckIfAvail(background));
    return source.m_bAvailable;
}

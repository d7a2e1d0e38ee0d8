#include "app/export/ImageExport.h"

#include "app/FolderPickers.h"
#include "editors/cg/CGEditorProc.h"
#include "job/Sites.h"
#include "job/files/OnlineFiles.h"
#include "job/list/JobGroups.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/LiveRecord.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/strip/JobList.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/PacifyDlg.h"

namespace {

std::vector<EventRef> EventsToExport()
{
    std::vector<EventRef> events;
    for (const CRollEvent* event : AllEvents()) {
        if (!event->IsHeader() && event->NameField())
            events.emplace_back(event);
    }
    return events;
}

bool ExportEvent(CRollEvent& event, const ImageFolder& target, CPacifyDlg& progress)
{
    // This also replaces a render name that could lead out of the folder.
    GetOnlineFilePath(&event);
    const std::string& name = event.NameField()->GetRenderName();
    if (!IsPlainFileName(name))
        return false;
    const std::string path = JoinPath(target.folder, name + target.extension);
    progress.SetMessage("Exporting Image " + path);

    const ScopedValue exported{g_pCallbackEvent, &event};
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    return SendCGCommand(CGCMD_RENDERFILE, LiveRecord{path}) != 0;
}

bool ExportEvents(const ImageFolder& target)
{
    const auto events = EventsToExport();
    CPacifyDlg progress{frame::Window(), "Exporting Images...", static_cast<int>(events.size())};
    for (const EventRef& reference : events) {
        progress.StepIt();
        if (CRollEvent* event = reference.Get(); event && !ExportEvent(*event, target, progress))
            return false;
    }
    return true;
}

} // namespace

bool ExportImage()
{
    if (g_nWorkspace == WORKSPACE_STORE) {
        const ScopedValue live{g_bLiveView, true};
        bars::JobList().OnJobStripNotify(SNC_STORETOEDITOR, 0);
    }
    else if (g_nWorkspace == WORKSPACE_SEQUENCER || g_nWorkspace == WORKSPACE_FRAME_GRAB) {
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_EXPORT);
    }
    return SendCGCommand(CGID_EXPORT_IMAGE) != 0;
}

void ExportAllImages()
{
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    const auto target = BrowseImageFolder(frame::Window());
    if (!target)
        return;
    const bool exported = ExportEvents(*target);
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    if (!exported)
        ToolkitMessageBox(frame::Window(), "Error writing file", GetProductTitle(), MB_ICONEXCLAMATION);
}

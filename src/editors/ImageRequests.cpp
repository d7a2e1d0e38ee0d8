#include "editors/ImageRequests.h"

#include "editors/cg/CGEditorProc.h"
#include "editors/store/StoreTransfers.h"
#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/NamedRecords.h"
#include "job/list/JobEvents.h"
#include "job/list/Numbering.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/board/Zrp.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/PictureLoader.h"
#include "platform/scrapbook/Scrapbook.h"
#include "platform/store/Store.h"
#include "platform/toolkit/Pickers.h"
#include "shared/AppState.h"
#include "shared/PlayoutWindows.h"

namespace {

bool Load(const PictureSourceRecord& source, const ImageRequestBlock& request)
{
    return LoadPicture(source, *request.pTarget) == PICTURE_OK;
}

// The host editor's video frame stands in while the title is edited; it is never rendered into the title.
void LoadHostFrame(const ImageRequestBlock& request)
{
    constexpr int HOST_FRAME_DEPTH = 32;
    if (g_bRenderInProgress)
        return;
    request.pSource->name = "*kesto*";
    const CRollEvent* event = g_pCallbackEvent ? g_pCallbackEvent : GetCurrentEvent();
    if (event && event->IsHeader())
        event = event->m_pGroup->FindNextEvent(EVENT_LAYOUT, event);
    if (event && !event->m_pHostPicture.empty())
        Load({.bytes = event->m_pHostPicture,
              .rawWidth = g_nLayoutWidth,
              .rawHeight = g_nLayoutHeight,
              .rawDepth = HOST_FRAME_DEPTH},
             request);
}

bool LoadFromStore(const ImageRequestBlock& request)
{
    if (g_nBoardType != BOARD_TYPE_5200 || !ZRP(ZRP_CONTROL, ZRP_WANTS_THUMBNAIL, 0))
        return ReadStoreImageByName(request);
    const std::optional<StoreImageRecord> image = StoreGetRecord(request.pSource->name);
    const UniqueBitmap thumbnail = image ? StoreReadThumbnail(*image) : nullptr;
    return thumbnail && Load({.bitmap = thumbnail.get()}, request);
}

bool LoadFromScrapBook(const ImageRequestBlock& request)
{
    constexpr int EDITOR_PAINT_RECORD = 6;
    const std::string& name = request.pSource->name;
    Bytes block = LoadNamedRecord(name);
    if (const CRollEvent* event = GetCurrentEvent(); event && block.empty() && SB_GetType(name) == SCRAP_FILE)
        block = event->ReadPaintRecord(EDITOR_PAINT_RECORD);
    if (name == g_szImageRequestName)
        g_szImageRequestName.clear();
    return !block.empty() && Load({.bytes = block}, request);
}

// A job that has moved to another machine finds its pictures beside the program, beside itself or among the samples.
std::string FindFile(const std::string& path)
{
    if (FileExists(path) || path.find('\\') == std::string::npos)
        return path;
    for (const std::string& folder : {ProgramFolder(), FolderOf(g_szJobPath), JoinPath(ProgramFolder(), "samples")}) {
        if (std::string namesake = JoinPath(folder, FileNameOf(path)); FileExists(namesake))
            return namesake;
    }
    return path;
}

bool LoadByName(const ImageRequestBlock& request)
{
    const CWaitCursor wait;
    std::string& name = request.pSource->name;
    if (name.empty())
        name = g_szImageRequestName;
    // A picture that exists as a file is loaded from it directly, except in edition C, which asks the store first.
    const std::string lowered = ToLower(name);
    const bool missing = g_chEdition == 'C' || !FileExists(lowered);
    if (missing && (StoreIsInStore(lowered) || StoreFileInStore(lowered))) {
        name = lowered;
        return LoadFromStore(request);
    }
    if (SB_InScrapBook(name))
        return LoadFromScrapBook(request);
    // An image that has left the store is looked for where it came from.
    if (std::string file = FindFile(StoreBaseName(name)); FileExists(file))
        name = std::move(file);
    return Load(*request.pSource, request);
}

// The item that the sequencer has just logged takes the chosen picture's name, or goes again when it gets none. Only
// that item goes, and with it the group that was made for it, which holds nothing else.
void FinishLoggedItem(CRollEvent& item, bool loaded, const std::string& name)
{
    constexpr int HEADER_AND_ITEM = 2;
    if (loaded) {
        if (CNameField* field = item.NameField()) {
            field->SetName(name);
            field->SetModified();
        }
    }
    else if (item.m_pGroup->Size() <= HEADER_AND_ITEM)
        playout::DeleteLoggedGroup(item.m_nGroupNumber);
    else {
        // The panel deletes the first selected item from that index on.
        item.Select(true);
        playout::DeleteLoggedItems(item.m_nGroupNumber, item.m_nIndex);
    }
}

void Browse(const ImageRequestBlock& request)
{
    const EventRef logged = playout::TakeLoggedItem();
    const bool handedOver = (g_nWorkspace == WORKSPACE_STORE || g_bImportingAnimation) && !g_szImageRequestName.empty();
    if (handedOver)
        request.pSource->name.clear();
    const bool loaded = handedOver ? LoadByName(request)
                                   : PickImage(GetActiveWindow(), *request.pSource, *request.pTarget,
                                               request.pszDialogText) == PICTURE_OK;
    if (CRollEvent* item = logged.Get(); item && g_nWorkspace == WORKSPACE_SEQUENCER && playout::HasEventList())
        FinishLoggedItem(*item, loaded, request.pSource->name);
}

} // namespace

void ResolveImageRequest(const ImageRequestBlock& request)
{
    if (!request.pSource || !request.pTarget)
        return;
    if (g_nOemState == OEM_KESTO && request.pSource->name.starts_with('*'))
        LoadHostFrame(request);
    else if ((request.pSource->flags & PICTURE_BROWSE) && !SB_InScrapBook(g_szImageRequestName))
        Browse(request);
    else
        LoadByName(request);
}

#include "editors/store/StoreTransfers.h"

#include "job/Sites.h"
#include "job/pictures/Dib.h"
#include "platform/base/Clipboard.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/PictureLoader.h"
#include "platform/scrapbook/Scrapbook.h"
#include "platform/store/Store.h"
#include "shared/Frame.h"

Bytes g_hPendingStoreDib;

namespace {

constexpr char CLIP_FILE_NAME[] = "clip.bmp";

// Null, or what went wrong.
const char* CopyToScrapBook(const StoreImageRecord& image)
{
    ScrapbookRecord record;
    record.kind = SCRAP_PICTURE;
    if (!StoreReadImage({.dib = &record.image}, image))
        return "Unable to copy store image to scrap book";
    if (!StoreReadImage({.width = STORE_THUMBNAIL_WIDTH, .height = STORE_THUMBNAIL_HEIGHT, .dib = &record.picture},
                        image))
        return "Unable to copy store postage stamp to scrap book";
    return SB_Add(record) ? nullptr : "Scrap book error copying store image.";
}

} // namespace

void CopyStoreSelectionToScrapBook()
{
    const CWaitCursor wait;
    for (const StoreImageRecord& image : StoreGetSelected()) {
        if (const char* failure = CopyToScrapBook(image)) {
            ShowJobMessage(failure);
            return;
        }
    }
}

bool CopyStoreSelectionToClipboard()
{
    const std::optional<StoreImageRecord> image = StoreGetFirstSelected();
    g_Dib.Free();
    return image && StoreReadImage({.dib = &g_Dib.m_hDib}, *image) && CopyDibToClipboard(frame::Window());
}

void PasteClipboardToStore(const std::string& name, bool quiet)
{
    const Bytes dib =
        g_hPendingStoreDib.empty() ? GetFromClipboard(frame::Window(), CF_DIB) : std::exchange(g_hPendingStoreDib, {});
    if (dib.empty())
        return;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    StoreImageRecord image;
    image.title = name;
    // The date and time tell the operator when it came. The file name is what the control language and the job's
    // items know it by, so it must not be another image's: pastes within a second would otherwise share their path.
    image.path =
        Format("\\%d-%d-%d\\%d:%d:%d\\", now.wDay, now.wMonth, now.wYear, now.wHour, now.wMinute, now.wSecond) +
        StoreFreeFileName(CLIP_FILE_NAME);
    StoreAddImage(image, dib, quiet);
}

bool ReadStoreImageByName(const ImageRequestBlock& request)
{
    if (!request.pSource || !request.pTarget)
        return false;
    StoreImageRecord image;
    image.path = request.pSource->name;
    return StoreReadImage(*request.pTarget, image);
}

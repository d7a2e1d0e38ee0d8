/*
 * Prints the store images that were selected when the sheet was made. The constructor reads the
 * page settings and the selection; PageCount and PrintPage both derive the grid from those
 * settings, so they agree on the pages. PrintPage passes a callback that reads an image only when
 * its cell is drawn.
 */
#include "editors/print/ContactSheet.h"

#include "editors/print/PictureSheet.h"
#include "platform/base/Text.h"
#include "platform/image/PictureLoader.h"
#include "platform/store/Store.h"
#include "shared/PageIds.h"

namespace {

// A negative setting prints as one never made.
SheetGrid Grid(const PageRecord& settings)
{
    return SheetGrid{settings, SheetGrid::Negative::AS_UNSET};
}

std::vector<CaptionLine> CaptionOf(const StoreImageRecord& image, const PageRecord& settings)
{
    // Padding puts every colon in the eleventh column.
    const std::pair<const char*, std::string> lines[] = {
        {"Number", Format("Number    : %d", image.number)},
        {"Title", "Title     : " + image.title},
        {"Keywords", "Keywords  : " + image.keywords},
        {"Filename", "File Name : " + image.fileName},
        {"Filesize", Format("File Size : %u", image.fileSize)},
        {"CompressedSize", Format("Comp. Size: %u", image.compressedSize)},
        {"Resolution", Format("Resolution: %dx%d", image.width, image.height)},
    };
    std::vector<CaptionLine> caption;
    for (const auto& [key, text] : lines) {
        if (settings.Flag(key))
            caption.push_back({text});
    }
    return caption;
}

Picture PictureOf(const StoreImageRecord& image)
{
    Picture picture;
    PictureTargetRecord target{.picture = &picture};
    StoreReadImage(target, image);
    // A picture still empty here prints as an empty frame.
    return picture;
}

} // namespace

ContactSheet::ContactSheet() : m_settings(ReadPageRecord(nullptr, IDD_PREFS_STORE_PRINT)), m_images(StoreGetSelected())
{
    StoreSuspendThreads();
}

ContactSheet::~ContactSheet()
{
    // Ends the hold begun in the constructor; copying is deleted, so each hold ends once.
    StoreResumeThreads();
}

void ContactSheet::SelectAll()
{
    StoreOnCommand(ID_STORE_SELECT_ALL, 0);
    // The list is a snapshot, so it must be read again after the selection changes.
    m_images = StoreGetSelected();
}

UINT ContactSheet::PageCount() const
{
    return Grid(m_settings).PagesFor(static_cast<int>(m_images.size()));
}

void ContactSheet::PrintPage(HDC dc, const CPrintInfo& info) const
{
    // An empty record is enough to count lines, as the settings alone decide which are shown.
    const auto captionLines = static_cast<int>(CaptionOf({}, m_settings).size());
    PrintPictureSheet(dc, info, Grid(m_settings), captionLines, static_cast<int>(m_images.size()), [&](int index) {
        return SheetCell{PictureOf(m_images[index]), CaptionOf(m_images[index], m_settings)};
    });
}

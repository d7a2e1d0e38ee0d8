/*
 * Shows one image record in the info pages and reads the operator's changes back out. Show keeps a
 * copy of the record in m_shown, and TakeEdits compares the controls with that copy, so edits must
 * be taken before the next Show replaces both. With no copy held, TakeEdits reports nothing.
 */
#include "platform/store/browser/InfoPages.h"

#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/store/StoreIds.h"
#include "platform/store/catalog/StorePath.h"

#include <algorithm>

namespace store {
namespace {

constexpr COLORREF LAMP_FILE = RGB(70, 180, 90);
constexpr COLORREF LAMP_PASTED = RGB(230, 160, 40);

void ShowText(HWND page, int id, const std::string& text)
{
    SetDlgItemText(page, id, text.c_str());
}

void ShowEditable(HWND page, int id, const std::string& text, bool enabled)
{
    ShowText(page, id, text);
    EnableWindow(GetDlgItem(page, id), enabled);
}

void ReadText(HWND page, int id, std::string& text)
{
    // A missing page or control leaves the text as it was, so it never counts as an edit.
    if (const HWND edit = GetDlgItem(page, id))
        text = WindowTextOf(edit);
}

std::string SizeText(std::uint32_t bytes)
{
    return bytes ? Format("%u bytes", bytes) : "";
}

int AspectButton(const StoreImageRecord& image)
{
    // Divides by at least 1, as an empty record has height 0. 720 x 576 gives 1.25 and the 4:3
    // button, 1920 x 1080 gives 1.78 and 16:9; ratios outside both ranges get the square button.
    const double aspect = static_cast<double>(image.width) / std::max(1, image.height);
    if (aspect >= 1.2 && aspect <= 1.5)
        return IDC_STORE_ASPECT_4_3;
    return aspect >= 1.75 && aspect <= 1.8 ? IDC_STORE_ASPECT_16_9 : IDC_STORE_ASPECT_SQUARE;
}

} // namespace

void InfoPages::Show(const StoreImageRecord* image, const Settings& settings)
{
    // Filling the controls makes them report changes, which must not be taken for the operator's.
    m_shown.reset();
    StoreImageRecord shown = image ? *image : StoreImageRecord{};
    const std::string extension = ExtensionOf(shown.fileName);
    ShowEditable(keyInfo, IDC_STORE_TITLE, shown.title, image);
    ShowEditable(keyInfo, IDC_STORE_KEYWORDS, shown.keywords, image);
    ShowEditable(memo, IDC_STORE_MEMO, shown.memo, image);
    ShowText(keyInfo, IDC_STORE_DATE, image ? settings.DateOf(shown) : "");
    ShowText(keyInfo, IDC_STORE_RESOLUTION, image ? Format("%d x %d", shown.width, shown.height) : "");
    // The extension includes its dot: .tga becomes TGA.
    ShowText(keyInfo, IDC_STORE_TYPE, extension.empty() ? "" : ToUpper(extension.substr(1)));
    ShowText(keyInfo, IDC_STORE_USER, shown.user);
    ShowSource(shown);
    ShowStorage(shown);
    SendMessage(transition, WM_COMMAND, ID_STORE_SHOW_TRANSITION, LiveRecord{shown.transition});
    if (image)
        m_shown = std::move(shown);
}

void InfoPages::ShowSource(const StoreImageRecord& image) const
{
    // A pasted picture's path is made up, and begins with a single backslash.
    const std::string source{SourceOfStorePath(image.path)};
    // \\server\a.tga and C:\a.tga count as files, \grab as pasted.
    const bool pasted = source.starts_with('\\') && !source.starts_with("\\\\");
    ShowText(imageInfo, IDC_STORE_NETWORK_PATH, pasted ? "" : source);
    ShowText(imageInfo, IDC_STORE_VOLUME, pasted ? "" : image.volume);
    ShowText(imageInfo, IDC_STORE_SOURCE, source.empty() ? "" : pasted ? "Pasted or grabbed" : "File");
    const COLORREF lamp = source.empty() ? GetSysColor(COLOR_BTNFACE) : pasted ? LAMP_PASTED : LAMP_FILE;
    SetCtlBackColour(GetDlgItem(imageInfo, IDC_STORE_SOURCE_LAMP), lamp);
}

void InfoPages::ShowStorage(const StoreImageRecord& image) const
{
    // Image numbers start at 1, so 0 marks the empty record, which clears the buttons below.
    const bool present = image.number != 0;
    CheckDlgButton(imageInfo, IDC_STORE_PACK_PXS, present);
    CheckDlgButton(imageInfo, IDC_STORE_INCLUDED, present);
    // Relies on the three aspect ids being consecutive, 19435 to 19437.
    for (int id = IDC_STORE_ASPECT_SQUARE; id <= IDC_STORE_ASPECT_16_9; ++id)
        CheckDlgButton(imageInfo, id, present && id == AspectButton(image));
    ShowText(imageInfo, IDC_STORE_FILE_SIZE, SizeText(image.fileSize));
    ShowText(imageInfo, IDC_STORE_COMPRESSED_SIZE, SizeText(image.compressedSize));
}

std::optional<StoreImageRecord> InfoPages::TakeEdits()
{
    if (!m_shown)
        return std::nullopt;
    StoreImageRecord edited = *m_shown;
    ReadText(keyInfo, IDC_STORE_TITLE, edited.title);
    ReadText(keyInfo, IDC_STORE_KEYWORDS, edited.keywords);
    ReadText(memo, IDC_STORE_MEMO, edited.memo);
    // SendMessage returns only after the page has handled the request, so the transition is in
    // place for the comparison.
    SendMessage(transition, WM_COMMAND, ID_STORE_READ_TRANSITION, LiveRecord{edited.transition});
    if (edited == *m_shown)
        return std::nullopt;
    // The edits become the new basis, so a second call without further typing returns nothing.
    m_shown = edited;
    return edited;
}

} // namespace store

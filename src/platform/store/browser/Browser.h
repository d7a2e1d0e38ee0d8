#pragma once

#include "platform/store/browser/InfoPages.h"
#include "platform/store/browser/Settings.h"
#include "platform/store/browser/ThumbnailGrid.h"
#include "platform/store/catalog/ImageList.h"

#include <functional>
#include <string>
#include <vector>

namespace store {

// The open store as the operator sees it. Every change of what is on view or selected goes through here, so that the
// grid, the info pages, the folio buttons and the status bar agree. It works without any of its windows.
class Browser {
public:
    // Keeps what was typed into the info pages, makes the change, and shows the result.
    void Change(const std::function<void()>& change);
    // The operator picks the image at a place: it is scrolled to, and cued when the live modes ask for that.
    void Pick(int place, ImageList::Pick pick = ImageList::Pick::Alone);
    // Makes the image current, widening the view when it is not on it. False when there is no such image.
    bool Reveal(int number);
    void SetFolio(int folio);
    void SetSortKey(int key);
    // Shows only the matches of searchText, or everything again.
    void SetFiltered(bool filtered);
    void KeepEdits();
    void ShowState();

    // Adds a picture to the folio in use, without showing it yet. Answers its number, or 0.
    int Add(StoreImageRecord image, const Picture& picture);
    int AddFile(const std::string& path);

    std::string FolioName(int folio) const;
    // The imported keywords and those of the images, sorted and each once.
    std::vector<std::string> Keywords() const;
    int Ask(const std::string& text, UINT style) const;

    Catalog catalog;
    ImageList list{catalog};
    Settings settings;
    InfoPages pages;
    ThumbnailGrid grid{*this};
    std::string searchText;
    std::string findText;
    int holds = 0; // the background work waits while any is held

    HWND frame = nullptr;
    HWND jobStrip = nullptr;
    HWND folioBar = nullptr;
    HWND statusBar = nullptr;
    int scopeFolio = STORE_FOLIO_SYSTEM; // the one that the Personal/System button names

private:
    void ShowFolioButtons() const;
    void ShowStatus() const;
};

// The one store. Its catalog is closed until OpenStore.
Browser& TheBrowser();

} // namespace store

// The still store's commands in which the frame has a share.
#include "app/commands/CommandTable.h"

#include "editors/store/StoreTransfers.h"
#include "job/files/JobPaths.h"
#include "platform/base/Scope.h"
#include "platform/store/Store.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "shared/Commands.h"
#include "shared/Edition.h"

#include <windowsx.h>

namespace {

// Both paths are relative to the program folder.
constexpr const char* KEYWORD_FILES[] = {"KEYWORDS.TXT", "samples\\KEYWORDS.TXT"};

/// The commands of the browser's own controls, which it has already acted on.
bool IsBrowserNotice(UINT id)
{
    return id >= ID_STORE_THUMBNAIL_FIRST && id <= ID_STORE_THUMBNAIL_LAST;
}

void PasteImage()
{
    PasteClipboardToStore("Clipboard", false);
}

void CopyImage()
{
    CopyStoreSelectionToClipboard();
}

void CutImage()
{
    // One image is cut without a question. With several, the operator is warned that all are
    // removed but one is copied, and any answer but OK leaves the store and the clipboard
    // untouched.
    if (StoreGetSelectedCount() > 1 &&
        ToolkitMessageBox(frame::Window(),
                          "WARNING: You have selected more than 1 image. All selected images will be cut, but only 1 "
                          "image will be copied to the clipboard.",
                          GetProductTitle(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    // The delete depends on the copy: if nothing reached the clipboard, the images stay in the
    // store.
    if (CopyStoreSelectionToClipboard())
        StoreOnCommand(ID_STORE_DELETE, 0);
}

// Hands the command to the store with its full WPARAM, so the notification code goes along with
// the id.
Outcome ToStore(const FrameCommand& command)
{
    StoreOnCommand(command.WParam(), command.lParam);
    return Outcome::Done;
}

Outcome FocusShotBox(const FrameCommand&)
{
    const CShotBoxBar& shotBox = bars::ShotBox();
    // Without a shot box window there is nothing to focus, and the command is left for another
    // handler.
    if (!shotBox.HasWindow())
        return Outcome::PassOn;
    shotBox.FocusNumberForTyping();
    return Outcome::Done;
}

void ImportKeywords()
{
    bool imported = false;
    // `|=` doesn't stop at the first success, so both files are tried. The message appears only
    // when neither was imported; one success out of two is enough to stay quiet.
    for (const char* file : KEYWORD_FILES)
        imported |= ImportStockKeywords(MakeProgramPath(file));
    if (!imported)
        ToolkitMessageBox(frame::Window(), "There is no KEYWORDS.TXT in the program folder.", GetProductTitle(),
                          MB_ICONEXCLAMATION);
}

constexpr CommandEntry COMMANDS[] = {
    {ID_PASTE_INTO_STORE, Run<PasteImage, Outcome::Ended>},
    {ID_PASTE_IMAGE, Run<PasteImage, Outcome::Ended>},
    {ID_COPY_IMAGE, Run<CopyImage, Outcome::Ended>},
    {ID_CUT_IMAGE, Run<CutImage, Outcome::Ended>},
    {ID_STORE_NEW_JOB, ToStore},
    {ID_STORE_ADD_TO_JOB, ToStore},
    {ID_SHOT_BOX_SEARCH, FocusShotBox},
    {ID_IMPORT_KEYWORDS, Run<ImportKeywords, Outcome::Ended>},
};

} // namespace

CommandTable StoreCommands()
{
    return COMMANDS;
}

// Passes on to the store what the browser hasn't already dealt with, and keeps the shot box in
// step after a delete.
void RouteToStore(const FrameCommand& command)
{
    static bool finding = false;
    // While a find-next runs, further commands that arrive inside it are dropped, so that the
    // search isn't entered twice. ID_STORE_UPDATE_INFO still gets through, because the info
    // display has to follow the search.
    if (IsBrowserNotice(command.id) || (finding && command.id != ID_STORE_UPDATE_INFO))
        return;
    {
        // The old value is kept in the condition so that an update nested in a search doesn't
        // lower the flag: `finding` is true, the id is not find-next, and the result is still
        // true. The inner braces end the busy state before the shot box is updated.
        const ScopedValue busy{finding, finding || command.id == ID_STORE_FIND_NEXT};
        StoreOnCommand(command.WParam(), command.id == ID_STORE_FIND ? 0 : command.lParam);
    }
    // Asked after the delete, so this is the image selected now, not the one that went. With no
    // selection the shot box keeps its number.
    if (const auto image = command.id == ID_STORE_DELETE ? StoreGetFirstSelected() : std::nullopt)
        bars::ShotBox().ShowImageNumber(image->number);
}

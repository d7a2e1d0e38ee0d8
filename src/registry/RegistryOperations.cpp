/*
 * Carries out the manager's commands: add, update, rename, delete and load. The four that change
 * something keep to one order: collect the data and the operator's answers, write to the registry,
 * bring the list in line, then tell the owner. Whatever fails or is given up before the write is
 * done leaves registry and list as they were, and the owner hears nothing of it. Adding and
 * renaming may touch two records, so they run inside RegistryChangeTogether.
 */
#include "registry/RegistryOperations.h"

#include "platform/base/Handles.h"
#include "platform/base/Scope.h"
#include "registry/RegistryIds.h"
#include "registry/RegistryList.h"
#include "registry/RegistryPrompts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

void SetName(RegistryRequest& request, const std::string& name)
{
    // A name of 70 characters is cut to 62, and the null goes to index 62, inside the 64 of the
    // field.
    request.name[name.copy(request.name, REGISTRY_NAME_LENGTH)] = '\0';
}

// A request for the selected line. None without one, or for position 0 unless the flag allows it.
std::optional<RegistryRequest> SelectedRequest(const RegistrySession& session, DWORD zeroFlag)
{
    const auto entry = RegistryListGetSel(session.list);
    if (!entry || (entry->position == 0 && !session.Has(zeroFlag)))
        return std::nullopt;
    RegistryRequest request = session.NewRequest();
    request.position = entry->position;
    SetName(request, entry->name);
    return request;
}

// Asks the owner for an item's data, and takes a copy of it at once so that no way out can leak the owner's block.
std::optional<Bytes> SupplyData(const RegistrySession& session, RegistryRequest& request)
{
    const bool supplied = session.Notify(RNC_SUPPLYDATA, request) != 0;
    // Set up before the first return, so the owner's block is released even when the answer was 0.
    // On success it runs after the copy has been made.
    const ScopeExit release{[&] { RegistryReleaseData(request); }};
    // The owner may have filled the whole field, and the name is read up to its null from here on.
    request.name[REGISTRY_NAME_LENGTH] = '\0';
    if (!supplied || !request.data || request.size < 0)
        return std::nullopt;
    const auto size = static_cast<size_t>(request.size);
    if (!(request.dataFlags & RRF_GLOBAL))
        return CopyBytes({static_cast<const std::uint8_t*>(request.data), size});
    const GlobalView view{request.data};
    // A global block knows its own size: when the owner reports 100 bytes for a block of 64, 64
    // are copied.
    return CopyBytes(view.Data().first(std::min(size, view.Data().size())));
}

bool WriteItem(const RegistryRequest& request, ByteView data)
{
    return RegistryWriteItem(request.category, request.position, request.name, data, RegistryNameTag::Digit);
}

void ShowItem(const RegistrySession& session, WORD position)
{
    // The refresh comes first, since it replaces the line and would undo a selection made before
    // it.
    RegistryListRefresh(session.list, session.block.category, position);
    RegistryListSelect(session.list, position);
}

bool Confirm(const RegistrySession& session, const std::string& question, const std::string& caption)
{
    return session.Has(RDF_NO_CONFIRM) ||
           MessageBoxA(session.dialog, question.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Lets the operator name and place an item. `home` is where an item in the way can go: a free position, or the one
// that the item itself is leaving. Nothing when given up; else whether the item in the way is to go there.
std::optional<bool> ChoosePlace(const RegistrySession& session, RegistryRequest& request, int mode, int home)
{
    const bool renaming = mode == CONFLICT_CURRENT_ITEM;
    // A rename passes on the leave to use position 0 from any of the four flags, a new item only
    // from the one for adding.
    const DWORD inherited = session.block.flags & (RDF_FIXED_POSITION | (renaming ? RDF_ZERO_ANY : RDF_ZERO_ADD));
    const auto flags = static_cast<WORD>(inherited | (renaming ? REGEDIT_RENAME : 0));
    while (RegistryEditItem(session.dialog, &request.position, request.name, flags)) {
        // A renamed item that stays where it is finds itself there, which is no conflict.
        if ((renaming && request.position == home) || !RegistryItemExists(request.category, request.position))
            return false;
        const RegistryResolution resolution = RegistryResolveConflict(session.dialog, mode, request.position, home);
        // False here means that the item in the way is overwritten, as PlaceItem then writes
        // without moving it first.
        if (resolution != RESOLVE_CANCEL)
            return resolution == RESOLVE_SWAP;
        // After a cancelled conflict the operator starts again from the item's own position, but
        // keeps the name just typed.
        if (renaming)
            request.position = static_cast<WORD>(home);
    }
    return std::nullopt;
}

// Writes an item at its new place, after moving the item there to `home` when they swap.
bool PlaceItem(const RegistryRequest& request, ByteView data, bool swap, WORD home)
{
    const WORD category = request.category;
    // The item in the way has to move first, because the write replaces whatever lies there. To
    // rename 3 to 7 with a swap, record 7 is moved over 3, and then the renamed item is written at
    // 7 from the data in memory.
    return (!swap || RegistryMoveRecord(RegistryKey(category, request.position), RegistryKey(category, home))) &&
           WriteItem(request, data);
}

} // namespace

RegistryRequest RegistrySession::NewRequest() const
{
    RegistryRequest request;
    request.dialog = dialog;
    request.category = block.category;
    return request;
}

LRESULT RegistrySession::Notify(RegistryNotifyCode code, RegistryRequest& request) const
{
    // SendMessage returns only when the owner has dealt with the request, so a local one will do.
    // The owner can write to it, and callers set fields they rely on again.
    return SendMessageA(block.owner, WM_REGISTRY_NOTIFY, code, reinterpret_cast<LPARAM>(&request));
}

void RegistryReleaseData(RegistryRequest& request)
{
    if (!(request.dataFlags & RRF_FREE) || !request.data)
        return;
    if (request.dataFlags & RRF_GLOBAL)
        GlobalFree(request.data);
    else
        std::free(request.data);
    // Forgetting the pointer makes a second release do nothing.
    request.data = nullptr;
}

void RegistryOnAdd(const RegistrySession& session)
{
    RegistryRequest request = session.NewRequest();
    const auto data = SupplyData(session, request);
    if (!data)
        return;
    request.category = session.block.category;
    if (!*request.name)
        SetName(request, RegistryFormatMessage(IDS_REG_NEW_NAME, g_szCategoryNoun.c_str()));

    // A full category has its free key in the next one, where no item of this one may be moved.
    const int firstKey = RegistryKey(request.category, 1);
    const int freeKey = RegistryFindFreePosition(firstKey);
    // The search starts at position 1, so 0 is not handed out by itself. If category 2 is full
    // from 1 to 0xFFFF, the search gives a key of 0x30000 or above, whose high word is no longer
    // 2, and there is no free position.
    const int freePosition = freeKey < 0 || HIWORD(freeKey) != HIWORD(firstKey) ? -1 : LOWORD(freeKey);
    // The owner may have set a position of its own; 0 asks for the free one. In a full category
    // only an item with a position can still be added.
    if (request.position == 0) {
        if (freePosition < 0)
            return;
        request.position = static_cast<WORD>(freePosition);
    }
    const auto swap = ChoosePlace(session, request, CONFLICT_NEW_ITEM, freePosition);
    const auto home = static_cast<WORD>(freePosition);
    if (!swap || !RegistryChangeTogether([&] { return PlaceItem(request, *data, *swap, home); }))
        return;
    // After a swap the list has no line yet for the item moved to the free position. Its old line
    // is redone by ShowItem.
    if (*swap)
        RegistryListRefresh(session.list, request.category, home);
    ShowItem(session, request.position);
    session.Notify(RNC_ADDED, request);
}

void RegistryOnUpdate(const RegistrySession& session)
{
    auto request = SelectedRequest(session, RDF_ZERO_UPDATE);
    if (!request)
        return;
    // Kept aside because the owner gets the request to fill in: the data must go to the item that
    // was selected, though the owner may give it another name.
    const WORD position = request->position;
    const auto data = SupplyData(session, *request);
    request->category = session.block.category;
    request->position = position;

    const char* noun = g_szCategoryNoun.c_str();
    const std::string question = RegistryFormatMessage(IDS_REG_ASK_UPDATE, noun, position, noun);
    const std::string caption = RegistryString(IDS_REG_CAPTION);
    if (!data || !Confirm(session, question, caption.empty() ? "Registry Manager" : caption) ||
        !WriteItem(*request, *data))
        return;
    ShowItem(session, position);
    session.Notify(RNC_UPDATED, *request);
}

void RegistryOnRename(const RegistrySession& session)
{
    auto before = SelectedRequest(session, RDF_ZERO_RENAME);
    if (!before)
        return;
    // Read before anything is moved, since a swap puts the other item over this record.
    const auto item = RegistryReadItem(before->category, before->position);
    if (!item)
        return;
    RegistryRequest after = *before;
    const auto swap = ChoosePlace(session, after, CONFLICT_CURRENT_ITEM, before->position);
    if (!swap)
        return;
    // Moving 3 to 7 leaves a record at 3 that has to be deleted. A swap has filled 3 with the
    // other item, and a change of name alone stays at 3; deleting there would lose an item.
    const bool leavesGap = after.position != before->position && !*swap;
    const auto rename = [&] {
        return PlaceItem(after, item->data, *swap, before->position) &&
               (!leavesGap || RegistryDeleteItem(before->category, before->position));
    };
    if (!RegistryChangeTogether(rename))
        return;
    // Drops the line of the old position, or shows the item that was swapped into it.
    RegistryListRefresh(session.list, before->category, before->position);
    ShowItem(session, after.position);
    session.Notify(RNC_RENAME_OLD, *before);
    session.Notify(RNC_RENAME_NEW, after);
}

void RegistryOnDelete(const RegistrySession& session)
{
    auto request = SelectedRequest(session, RDF_ZERO_DELETE);
    if (!request)
        return;
    char caption[32] = {};
    GetWindowTextA(session.block.owner, caption, sizeof caption);
    const std::string question = RegistryFormatMessage(IDS_REG_ASK_DELETE, g_szCategoryNoun.c_str(), request->position);
    // The line goes only after the record has, so a failed delete leaves the item in the list.
    if (!Confirm(session, question, caption) || !RegistryDeleteItem(request->category, request->position))
        return;
    RegistryListDelete(session.list, request->position);
    session.Notify(RNC_DELETED, *request);
}

bool RegistryOnLoad(const RegistrySession& session)
{
    const auto entry = RegistryListGetSel(session.list);
    if (!entry)
        return false;
    const auto item = RegistryReadItem(session.block.category, entry->position);
    if (!item)
        return false;
    RegistryRequest request = session.NewRequest();
    request.position = entry->position;
    SetName(request, item->name);
    // The receiver, which may be another module, owns the block and passes it to RegistryReleaseData or free.
    request.data = std::malloc(item->data.size() + 1);
    // The extra byte keeps an empty item from asking malloc for 0 bytes, which may give null and
    // would look like a failure here. It is not counted in the size.
    if (!request.data)
        return false;
    std::ranges::copy(item->data, static_cast<std::uint8_t*>(request.data));
    request.size = static_cast<int>(item->data.size());
    request.dataFlags = RRF_FREE | RRF_DATABASE;

    // The owner's answer decides whether the load counts as done. With RDF_RETURN_ITEM the
    // caller's request gets the pointer instead, and with it the duty to release the block.
    if (!session.Has(RDF_RETURN_ITEM))
        return session.Notify(RNC_LOADED, request) != 0;
    *session.block.request = request;
    return true;
}

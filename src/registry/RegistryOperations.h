// What the Registry Manager's buttons do. Each operation keeps the list in step with the file, tells the owner what
// happened, and changes nothing when it fails or is given up.
#pragma once

#include "registry/RegistryManager.h"

// One running Registry Manager.
struct RegistrySession {
    HWND dialog = nullptr;
    HWND list = nullptr;
    RegistryDialogBlock& block;

    bool Has(DWORD flags) const { return (block.flags & flags) != 0; }
    RegistryRequest NewRequest() const;
    LRESULT Notify(RegistryNotifyCode code, RegistryRequest& request) const;
};

void RegistryOnAdd(const RegistrySession& session);
void RegistryOnUpdate(const RegistrySession& session);
void RegistryOnRename(const RegistrySession& session);
void RegistryOnDelete(const RegistrySession& session);

// Hands the selected item to the caller (RDF_RETURN_ITEM) or else to the owner. True when it was taken.
bool RegistryOnLoad(const RegistrySession& session);

#pragma once

#include "platform/framework/automation/Dispatch.h"

#include <windows.h>
#include <objbase.h>

#include <string>

// Makes one automation class of this program creatable from other processes. One running program serves them all.
class COleObjectFactory final : public IClassFactory {
public:
    // `create` gives a new object with one reference.
    COleObjectFactory(const CLSID& classId, std::string progId, DispatchObject* (*create)());

    // Starts serving clients. OLE must have been initialised on this thread.
    [[nodiscard]] bool Register();
    void Revoke();
    // Enters the class and this program as its server in the Windows registry.
    void UpdateRegistry() const;

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override;
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID id, void** object) override;
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

private:
    CLSID m_classId;
    std::string m_progId;
    DispatchObject* (*m_create)();
    DWORD m_registration = 0;
};

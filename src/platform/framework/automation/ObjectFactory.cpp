#include "platform/framework/automation/ObjectFactory.h"

#include "platform/base/ClassesRoot.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

#include <utility>

namespace {

std::string GuidText(const GUID& guid)
{
    constexpr int GUID_TEXT_SIZE = 39;
    wchar_t text[GUID_TEXT_SIZE]{};
    StringFromGUID2(guid, text, GUID_TEXT_SIZE);
    return Narrow(text);
}

} // namespace

COleObjectFactory::COleObjectFactory(const CLSID& classId, std::string progId, DispatchObject* (*create)())
    : m_classId{classId}, m_progId{std::move(progId)}, m_create{create}
{
}

bool COleObjectFactory::Register()
{
    return m_registration != 0 ||
           SUCCEEDED(CoRegisterClassObject(m_classId, this, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &m_registration));
}

void COleObjectFactory::Revoke()
{
    if (m_registration != 0)
        CoRevokeClassObject(std::exchange(m_registration, 0));
}

void COleObjectFactory::UpdateRegistry() const
{
    const std::string classId = GuidText(m_classId);
    const std::string classKey = "CLSID\\" + classId;
    SetClassesValue(m_progId, m_progId);
    SetClassesValue(m_progId + "\\CLSID", classId);
    SetClassesValue(classKey, m_progId);
    SetClassesValue(classKey + "\\ProgID", m_progId);
    SetClassesValue(classKey + "\\LocalServer32", '"' + ProgramFile() + '"');
}

HRESULT COleObjectFactory::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = id == IID_IUnknown || id == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT COleObjectFactory::CreateInstance(IUnknown* outer, REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    DispatchObject* created = m_create();
    const HRESULT status = created->QueryInterface(id, object);
    created->Release();
    return status;
}

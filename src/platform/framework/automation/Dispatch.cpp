#include "platform/framework/automation/Dispatch.h"

#include "platform/base/Scope.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace {

HRESULT Coerce(VARIANT& given, VARTYPE type, DispatchValue& value)
{
    VARIANT coerced;
    VariantInit(&coerced);
    const ScopeExit clear{[&] { VariantClear(&coerced); }};
    // Scripts pass their variables by reference.
    HRESULT status = VariantCopyInd(&coerced, &given);
    if (SUCCEEDED(status))
        status = VariantChangeType(&coerced, &coerced, 0, type);
    if (FAILED(status))
        return status == DISP_E_OVERFLOW ? status : DISP_E_TYPEMISMATCH;
    if (type == VT_BSTR)
        value = Narrow(coerced.bstrVal ? coerced.bstrVal : L"");
    else
        value = type == VT_I2 ? long{coerced.iVal} : coerced.lVal;
    return S_OK;
}

HRESULT CoerceAll(const DISPPARAMS& given, const std::vector<VARTYPE>& types, std::vector<DispatchValue>& values,
                  UINT* wrongArgument)
{
    if (given.cArgs != types.size())
        return DISP_E_BADPARAMCOUNT;
    // The arguments come last first.
    UINT position = given.cArgs;
    for (const VARTYPE type : types) {
        const HRESULT status = Coerce(given.rgvarg[--position], type, values.emplace_back());
        if (FAILED(status)) {
            if (wrongArgument)
                *wrongArgument = position;
            return status;
        }
    }
    return S_OK;
}

void Store(const DispatchValue& value, VARIANT& result)
{
    if (const auto* text = std::get_if<std::string>(&value)) {
        result.vt = VT_BSTR;
        result.bstrVal = SysAllocString(Widen(*text).c_str());
    }
    else if (const auto* flag = std::get_if<bool>(&value)) {
        result.vt = VT_BOOL;
        result.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
    }
    else {
        result.vt = VT_I4;
        result.lVal = std::get<long>(value);
    }
}

HRESULT Put(const DispatchMember& member, const DISPPARAMS& parameters, UINT* wrongArgument)
{
    if (!member.put)
        return DISP_E_MEMBERNOTFOUND;
    std::vector<DispatchValue> values;
    const HRESULT status = CoerceAll(parameters, {VT_BSTR}, values, wrongArgument);
    if (SUCCEEDED(status))
        member.put(std::get<std::string>(values.front()));
    return status;
}

HRESULT Call(const DispatchMember& member, const DISPPARAMS& parameters, VARIANT* result, UINT* wrongArgument)
{
    if (parameters.cNamedArgs != 0)
        return DISP_E_NONAMEDARGS;
    std::vector<DispatchValue> values;
    const HRESULT status = CoerceAll(parameters, member.parameters, values, wrongArgument);
    if (FAILED(status))
        return status;
    const DispatchValue value = member.call(DispatchArguments{std::move(values)});
    if (result)
        Store(value, *result);
    return S_OK;
}

} // namespace

DispatchObject::DispatchObject(const IID& interfaceId, std::vector<DispatchMember> members)
    : m_interfaceId{interfaceId}, m_members{std::move(members)}
{
}

HRESULT DispatchObject::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (id != IID_IUnknown && id != IID_IDispatch && id != m_interfaceId)
        return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

ULONG DispatchObject::AddRef()
{
    return ++m_references;
}

ULONG DispatchObject::Release()
{
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT DispatchObject::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT DispatchObject::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT DispatchObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids || count == 0 || !names[0])
        return E_INVALIDARG;
    std::fill_n(ids, count, DISPID_UNKNOWN);
    const std::string wanted = Narrow(names[0]);
    const auto member =
        std::ranges::find_if(m_members, [&](const DispatchMember& each) { return EqualsNoCase(each.name, wanted); });
    if (member == m_members.end())
        return DISP_E_UNKNOWNNAME;
    ids[0] = static_cast<DISPID>(member - m_members.begin()) + 1;
    // Any further names are those of arguments, which have none.
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT DispatchObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                               UINT* wrongArgument)
{
    if (id < 1 || static_cast<size_t>(id) > m_members.size())
        return DISP_E_MEMBERNOTFOUND;
    if (!parameters)
        return E_INVALIDARG;
    // A member may pump messages, and the client may let go meanwhile.
    AddRef();
    const ScopeExit release{[this] { Release(); }};
    const DispatchMember& member = m_members[id - 1];
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
        return Put(member, *parameters, wrongArgument);
    return Call(member, *parameters, result, wrongArgument);
}

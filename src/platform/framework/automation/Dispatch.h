#pragma once

// Late-bound automation objects without a type library: a table of members in, an IDispatch out.

#include <windows.h>
#include <oleauto.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

// Whatever a script passes is coerced to the member's parameter types before the member sees it.
using DispatchValue = std::variant<long, bool, std::string>;

class DispatchArguments {
public:
    explicit DispatchArguments(std::vector<DispatchValue> values) : m_values{std::move(values)} {}

    long Number(size_t index) const { return std::get<long>(m_values.at(index)); }
    const std::string& Text(size_t index) const { return std::get<std::string>(m_values.at(index)); }

private:
    std::vector<DispatchValue> m_values;
};

// A method, or with `put` a text property. Its dispatch id is its position in the table, from 1.
struct DispatchMember {
    const char* name;
    std::vector<VARTYPE> parameters; // VT_I2, VT_I4 or VT_BSTR
    std::function<DispatchValue(const DispatchArguments&)> call;
    std::function<void(const std::string&)> put{};
};

// The base of an automation object. It deletes itself with its last reference.
class DispatchObject : public IDispatch {
public:
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override;
    ULONG WINAPI AddRef() override;
    ULONG WINAPI Release() override;

    HRESULT WINAPI GetTypeInfoCount(UINT* count) override;
    HRESULT WINAPI GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT WINAPI GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    HRESULT WINAPI Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                          UINT* wrongArgument) override;

protected:
    // The object also answers to `interfaceId`, as its dispatch interface.
    DispatchObject(const IID& interfaceId, std::vector<DispatchMember> members);
    virtual ~DispatchObject() = default;

private:
    IID m_interfaceId;
    std::vector<DispatchMember> m_members;
    ULONG m_references = 1;
};

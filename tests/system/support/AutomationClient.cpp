/*
 * Drives the program through its COM automation object, with members called by name. Constructing
 * a client finds the class and creates the object in its local server. A call then turns the name
 * into a DISPID and the arguments into VARIANTs, and returns a status with a text or a number.
 * TryCall leaves a failed status to its caller, where Call throws. The registration functions
 * touch just the registry and need no client.
 */
#include "tests/system/support/AutomationClient.h"

#include "platform/base/Text.h"

#include <objbase.h>

#include <stdexcept>

namespace {

constexpr wchar_t PROG_ID[] = L"TESSALY.REMOTECG";
constexpr char SERVER_KEY[] = "CLSID\\{3D6B9A17-52C4-4F08-B1E9-70A4C2D58E63}\\LocalServer32";

void Check(HRESULT status, const std::string& what)
{
    if (FAILED(status))
        throw std::runtime_error{Format("%s failed with 0x%08lx", what.c_str(), static_cast<unsigned long>(status))};
}

// A text is allocated here and freed by VariantClear in TryCall.
VARIANT MakeVariant(const AutomationClient::Argument& argument)
{
    VARIANT variant{};
    if (const auto* text = std::get_if<std::string>(&argument)) {
        variant.vt = VT_BSTR;
        variant.bstrVal = SysAllocString(Widen(*text).c_str());
    }
    else {
        variant.vt = VT_I4;
        variant.lVal = std::get<long>(argument);
    }
    return variant;
}

} // namespace

AutomationClient::AutomationClient()
{
    // Static, so that OLE is initialized once, by the first client.
    [[maybe_unused]] static const HRESULT started = OleInitialize(nullptr);
    CLSID classId{};
    Check(CLSIDFromProgID(PROG_ID, &classId), "looking up the automation class");
    Check(CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(&m_object)), "creating the object");
}

AutomationClient::~AutomationClient()
{
    m_object->Release();
}

bool AutomationClient::IsRegistered()
{
    return RegGetValueA(HKEY_CLASSES_ROOT, SERVER_KEY, nullptr, RRF_RT_REG_SZ, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}

void AutomationClient::Unregister()
{
    RegDeleteKeyA(HKEY_CLASSES_ROOT, SERVER_KEY);
}

DISPID AutomationClient::IdOf(const std::string& member)
{
    std::wstring name = Widen(member);
    LPOLESTR names = name.data();
    // Stays unknown for a name that the object lacks, so that Invoke fails and its status tells.
    DISPID id = DISPID_UNKNOWN;
    m_object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
    return id;
}

AutomationClient::Answer AutomationClient::TryCall(const std::string& member, const std::vector<Argument>& arguments,
                                                   WORD flags)
{
    std::vector<VARIANT> values;
    // Invoke expects the last argument first.
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument)
        values.push_back(MakeVariant(*argument));
    DISPID put = DISPID_PROPERTYPUT;
    const bool isPut = flags == DISPATCH_PROPERTYPUT;
    // A property put must name its new value DISPID_PROPERTYPUT.
    DISPPARAMS parameters{values.data(), isPut ? &put : nullptr, static_cast<UINT>(values.size()), isPut ? 1u : 0u};

    VARIANT result{};
    Answer answer;
    answer.status =
        m_object->Invoke(IdOf(member), IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &result, nullptr, nullptr);
    if (result.vt == VT_BSTR)
        answer.text = Narrow(result.bstrVal ? result.bstrVal : L"");
    else
        answer.number = result.vt == VT_BOOL ? result.boolVal : result.lVal;

    VariantClear(&result);
    for (VARIANT& value : values)
        VariantClear(&value);
    return answer;
}

AutomationClient::Answer AutomationClient::Call(const std::string& member, const std::vector<Argument>& arguments)
{
    Answer answer = TryCall(member, arguments);
    Check(answer.status, member);
    return answer;
}

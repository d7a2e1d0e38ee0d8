#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <variant>
#include <vector>

// A late-bound client of the program's automation object. Failed calls throw, except through TryCall.
class AutomationClient {
public:
    using Argument = std::variant<long, std::string>;
    struct Answer {
        HRESULT status = S_OK;
        long number = 0; // a true BOOL is -1
        std::string text;
    };

    // Connects to the running program, or launches the registered one.
    AutomationClient();
    ~AutomationClient();
    AutomationClient(const AutomationClient&) = delete;
    AutomationClient& operator=(const AutomationClient&) = delete;

    // Whether the class has a server entered in the Windows registry, and the removal of that entry.
    static bool IsRegistered();
    static void Unregister();

    DISPID IdOf(const std::string& member);
    Answer TryCall(const std::string& member, const std::vector<Argument>& arguments = {},
                   WORD flags = DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    Answer Call(const std::string& member, const std::vector<Argument>& arguments = {});

private:
    IDispatch* m_object = nullptr;
};

#include "remote/AutomationServer.h"

#include "job/JobState.h"
#include "job/list/Numbering.h"
#include "platform/framework/automation/ObjectFactory.h"
#include "playout/take/Take.h"
#include "remote/RemoteControl.h"
#include "remote/WaitingCalls.h"

namespace {

constexpr CLSID CLSID_REMOTE_CG{0x3D6B9A17, 0x52C4, 0x4F08, {0xB1, 0xE9, 0x70, 0xA4, 0xC2, 0xD5, 0x8E, 0x63}};

int g_nLiveObjects = 0;
bool g_bEndWithLastClient = false;

// A client's handle on the program. All clients share the one interpreter.
class CRemoteCG final : public DispatchObject {
public:
    static DispatchObject* Create() { return new CRemoteCG; }

private:
    using Arguments = const DispatchArguments&;

    CRemoteCG() : DispatchObject{CLSID_REMOTE_CG, Members()} { ++g_nLiveObjects; }

    ~CRemoteCG() override
    {
        if (--g_nLiveObjects == 0 && g_bEndWithLastClient)
            PostQuitMessage(0);
    }

    std::vector<DispatchMember> Members()
    {
        const auto nothing = [](Arguments) { return false; };
        return {
            {"Result", {}, [this](Arguments) { return m_strResult; }, [this](const auto& text) { m_strResult = text; }},
            {"Take", {VT_I2}, Take},
            {"Setup", {VT_I2}, Setup},
            {"FileIO", {VT_I2, VT_BSTR, VT_I2}, FileIO},
            {"Command", {VT_I4, VT_I4}, Command},
            {"ShotBoxControl", {VT_I4, VT_I4, VT_I4, VT_BSTR}, nothing},
            {"StoreCommand", {VT_I4, VT_I4, VT_I4, VT_BSTR}, nothing},
            {"GetWindow", {VT_I2}, GetWindow},
            {"CGControl", {VT_BSTR, VT_BSTR, VT_BSTR}, [this](Arguments given) { return CGControl(given); }},
            {"AppControl", {VT_BSTR, VT_BSTR}, AppControl},
        };
    }

    // A take or a cue that came after calls which wait goes to air after them, with the event that they made current.
    static bool Take(Arguments given)
    {
        const long mode = given.Number(0);
        WhenFree(CallKind::Play, [mode] {
            if (!IsPlayoutHeld())
                TakeEvent(GetCurrentEvent(), mode);
        });
        return true;
    }

    static bool Setup(Arguments given)
    {
        const long mode = given.Number(0);
        WhenFree(CallKind::Play, [mode] {
            if (!IsPlayoutHeld())
                SetupEvent(GetCurrentEvent(), mode);
        });
        return true;
    }

    // Its answer is always False, so a file command that comes while the job is busy can only wait.
    static bool FileIO(Arguments given)
    {
        WhenFree(CallKind::Exclusive, [kind = given.Number(0), name = given.Text(1), prompt = given.Number(2)] {
            CRemoteControl::FileIO(kind, name, prompt);
        });
        return false;
    }

    static void WhenFree(CallKind kind, std::function<void()> call)
    {
        if (MustWait(kind))
            Defer(std::move(call));
        else
            call();
    }

    static bool Command(Arguments given) { return CRemoteControl::Command(given.Number(0), given.Number(1)); }
    static long GetWindow(Arguments given) { return HandleToLong(CRemoteControl::GetWindow(given.Number(0))); }
    static long AppControl(Arguments given) { return g_remoteControl.AppControl(given.Text(0), given.Text(1)); }

    long CGControl(Arguments given)
    {
        const ControlAnswer answer = g_remoteControl.Execute(given.Text(0), given.Text(1), given.Text(2));
        m_strResult = answer.text;
        return answer.value;
    }

    std::string m_strResult;
};

COleObjectFactory g_factory{CLSID_REMOTE_CG, "TESSALY.REMOTECG", CRemoteCG::Create};

} // namespace

void StartAutomationServer()
{
    // Without a server the operator can still work, and a client gets its own error.
    static_cast<void>(g_factory.Register());
}

void UpdateAutomationRegistry()
{
    g_factory.UpdateRegistry();
}

void StopAutomationServer()
{
    g_factory.Revoke();
}

bool StayForAutomationClients()
{
    g_bEndWithLastClient = g_nLiveObjects > 0;
    return g_bEndWithLastClient;
}

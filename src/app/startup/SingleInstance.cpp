#include "app/startup/SingleInstance.h"

#include "app/Messages.h"

namespace {

// All processes that run this program file share these. A window handle has 32 significant bits.
[[gnu::section(".shared"), gnu::shared]] volatile LONG g_nInstanceCount = -1;
[[gnu::section(".shared"), gnu::shared]] volatile LONG g_hwndFirstInstance = 0;

} // namespace

SingleInstance::SingleInstance() : m_first(InterlockedIncrement(&g_nInstanceCount) == 0) {}

SingleInstance::~SingleInstance()
{
    if (m_first)
        Publish(nullptr);
    InterlockedDecrement(&g_nInstanceCount);
}

void SingleInstance::Publish(HWND frame)
{
    InterlockedExchange(&g_hwndFirstInstance, HandleToLong(frame));
}

void SingleInstance::HandOver(const std::string& file) const
{
    const auto frame = static_cast<HWND>(LongToHandle(g_hwndFirstInstance));
    if (!frame)
        return;
    SetForegroundWindow(frame);
    if (file.empty())
        return;
    // The receiver deletes the atom.
    const ATOM atom = GlobalAddAtom(file.c_str());
    if (atom && !PostMessage(frame, g_msgOriskaLoadNotify, atom, 0))
        GlobalDeleteAtom(atom);
}

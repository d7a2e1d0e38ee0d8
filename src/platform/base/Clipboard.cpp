#include "platform/base/Clipboard.h"

#include "platform/base/Handles.h"
#include "platform/base/Scope.h"

namespace {

constexpr int OPEN_ATTEMPTS = 50;
constexpr DWORD OPEN_PAUSE_MS = 10;

// The clipboard is shared by every program on the desktop, and any of them may hold it open for a moment.
bool OpenClipboardSoon(HWND owner)
{
    for (int attempt = 1; !OpenClipboard(owner); ++attempt) {
        if (attempt == OPEN_ATTEMPTS)
            return false;
        Sleep(OPEN_PAUSE_MS);
    }
    return true;
}

} // namespace

bool PutOnClipboard(HWND owner, UINT format, ByteView bytes)
{
    UniqueGlobal block = CopyToGlobal(bytes);
    if (bytes.empty() || !block || !OpenClipboardSoon(owner))
        return false;
    const ScopeExit close{[] { CloseClipboard(); }};
    // The clipboard owns the block once it has taken it.
    return EmptyClipboard() && SetClipboardData(format, block.get()) && block.release();
}

Bytes GetFromClipboard(HWND owner, UINT format)
{
    if (!IsClipboardFormatAvailable(format) || !OpenClipboardSoon(owner))
        return {};
    const ScopeExit close{[] { CloseClipboard(); }};
    return CopyBytes(GlobalView{GetClipboardData(format)}.Data());
}

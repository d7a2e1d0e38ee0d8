#include "platform/base/Clipboard.h"

#include "platform/base/Handles.h"
#include "platform/base/Scope.h"

bool PutOnClipboard(HWND owner, UINT format, ByteView bytes)
{
    UniqueGlobal block = CopyToGlobal(bytes);
    if (bytes.empty() || !block || !OpenClipboard(owner))
        return false;
    const ScopeExit close{[] { CloseClipboard(); }};
    // The clipboard owns the block once it has taken it.
    return EmptyClipboard() && SetClipboardData(format, block.get()) && block.release();
}

Bytes GetFromClipboard(HWND owner, UINT format)
{
    if (!IsClipboardFormatAvailable(format) || !OpenClipboard(owner))
        return {};
    const ScopeExit close{[] { CloseClipboard(); }};
    return CopyBytes(GlobalView{GetClipboardData(format)}.Data());
}

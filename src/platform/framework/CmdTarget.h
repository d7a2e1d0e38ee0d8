#pragma once

#include <windows.h>

#include <functional>
#include <type_traits>
#include <vector>

class CCmdTarget;

/// What an update handler says of a command's menu item or tool-bar button.
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool enable = true) = 0;
    virtual void SetCheck(bool check = true) = 0;
    /// Declines: the next handler on the route is asked.
    void ContinueRouting() { m_bContinueRouting = true; }

    const UINT m_nID;
    bool m_bContinueRouting = false;
};

/// A command on its way to a handler or, with `update` set, the question of how its item should look.
struct CommandMessage {
    UINT id = 0;
    UINT code = 0; ///< A control's notification code; 0 for menus, accelerators and clicks.
    CCmdUI* update = nullptr;
};

/// A class's table of handlers for commands and for messages that have no virtual function in CWnd:
///
///     const MessageMap& CMyBar::GetMessageMap() const
///     {
///         static const MessageMap map{CDialogBar::GetMessageMap(), {
///             on::Command(ID_EXPAND, &CMyBar::OnExpand),                  // void (), void (UINT id) or bool (UINT id)
///             on::CommandRange(ID_FIRST, ID_LAST, &CMyBar::OnChannel),    // the same three forms
///             on::Control(CBN_SELCHANGE, IDC_LIST, &CMyBar::OnPick),      // the same three forms
///             on::Update(ID_EXPAND, &CMyBar::OnUpdateExpand),             // void (CCmdUI&)
///             on::Message(g_msgStripNotify, &CMyBar::OnStripNotify),      // LRESULT (WPARAM, LPARAM)
///         }};
///         return map;
///     }
///
/// A handler that returns false passes the command on. Nothing is disabled for want of a handler.
class MessageMap {
public:
    struct Entry {
        enum class Kind {
            Message,
            Command,
            Update
        };
        Kind kind;
        UINT first;
        UINT last;
        UINT code;
        std::function<LRESULT(CCmdTarget&, WPARAM, LPARAM)> onMessage;
        std::function<bool(CCmdTarget&, const CommandMessage&)> onCommand;
    };

    MessageMap() = default;
    MessageMap(const MessageMap& base, std::vector<Entry> entries);

    /// The handler of a window message, or null.
    const Entry* FindMessage(UINT message) const;
    /// Offers the command to each matching handler, the derived class's first, until one takes it.
    bool Dispatch(CCmdTarget& target, const CommandMessage& command) const;

private:
    std::vector<Entry> m_entries;
};

/// Anything that can take commands: windows, documents and the application.
class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    /// Routes a command or an update. The frame asks the active view, its document and child frame, itself, and last
    /// the application.
    virtual bool OnCmdMsg(const CommandMessage& command);

protected:
    virtual const MessageMap& GetMessageMap() const;
};

/// The entries of a MessageMap.
namespace on {

template <class Target>
MessageMap::Entry Message(UINT message, LRESULT (Target::*handler)(WPARAM, LPARAM))
{
    auto call = [handler](CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
        return (static_cast<Target&>(target).*handler)(wParam, lParam);
    };
    return {MessageMap::Entry::Kind::Message, message, message, 0, call, {}};
}

template <class Target, class Handler>
MessageMap::Entry ControlRange(UINT code, UINT first, UINT last, Handler Target::*handler)
{
    auto call = [handler](CCmdTarget& target, const CommandMessage& command) {
        auto& self = static_cast<Target&>(target);
        if constexpr (std::is_invocable_v<decltype(handler), Target&>)
            (self.*handler)();
        else if constexpr (std::is_void_v<std::invoke_result_t<decltype(handler), Target&, UINT>>)
            (self.*handler)(command.id);
        else
            return static_cast<bool>((self.*handler)(command.id));
        return true;
    };
    return {MessageMap::Entry::Kind::Command, first, last, code, {}, call};
}

template <class Handler>
MessageMap::Entry Control(UINT code, UINT id, Handler handler)
{
    return ControlRange(code, id, id, handler);
}

template <class Handler>
MessageMap::Entry CommandRange(UINT first, UINT last, Handler handler)
{
    return ControlRange(BN_CLICKED, first, last, handler);
}

template <class Handler>
MessageMap::Entry Command(UINT id, Handler handler)
{
    return CommandRange(id, id, handler);
}

template <class Target, class Handler>
MessageMap::Entry UpdateRange(UINT first, UINT last, Handler Target::*handler)
{
    auto call = [handler](CCmdTarget& target, const CommandMessage& command) {
        command.update->m_bContinueRouting = false;
        (static_cast<Target&>(target).*handler)(*command.update);
        return !command.update->m_bContinueRouting;
    };
    return {MessageMap::Entry::Kind::Update, first, last, 0, {}, call};
}

template <class Handler>
MessageMap::Entry Update(UINT id, Handler handler)
{
    return UpdateRange(id, id, handler);
}

} // namespace on

/*
 * Loads the control and colour picker libraries on first use and releases each when its last user
 * is done. The exported functions work on three global counters, one for each library, so every
 * load that counted needs one unload. PickColor does both around a single call.
 */
#include "platform/controls/ControlLibraries.h"

#include "platform/base/Paths.h"
#include "platform/base/Scope.h"

namespace {

// A library that nested users load and unload.
class CountedLibrary {
public:
    // Being constexpr, it lets the globals below be ready before any constructor that runs at
    // program start.
    constexpr CountedLibrary(const char* file, const char* registerEntry, const char* unregisterEntry)
        : m_file{file}, m_registerEntry{registerEntry}, m_unregisterEntry{unregisterEntry}
    {
    }

    bool Load(int code, bool countFailure = false)
    {
        // Only the first load registers, so the code of a nested call is not used.
        if (m_count == 0) {
            m_module = REGLoadLibrary(m_file);
            if (const auto entry = Entry<BOOL(int)>(m_registerEntry))
                entry(code);
        }
        // A failure that is not counted leaves the count at 0: the next call tries again, and the
        // caller must not unload.
        if (m_module || countFailure)
            ++m_count;
        return m_module != nullptr;
    }

    void Unload()
    {
        if (m_count == 0 || --m_count > 0 || !m_module)
            return;
        // A library that still has windows stays in memory: their next message would run freed code.
        const auto entry = Entry<BOOL()>(m_unregisterEntry);
        // An unregister entry that answers FALSE keeps the library loaded. The handle is forgotten
        // either way, and the next Load fetches it anew.
        if (!entry || entry())
            FreeLibrary(m_module);
        m_module = nullptr;
    }

    template <class Function>
    Function* Entry(const char* name) const
    {
        return m_module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(m_module, name)))
                        : nullptr;
    }

private:
    const char* m_file;
    const char* m_registerEntry;
    const char* m_unregisterEntry;
    // Not freed by a destructor, for the same reason: windows may outlive the static objects.
    HMODULE m_module = nullptr;
    int m_count = 0;
};

CountedLibrary g_colorPicker{"Tintsel.dll", "TintselRegister", "TintselUnregister"};
CountedLibrary g_buttons{"KTPkg.dll", "KTBtnRegister", "KTBtnUnregister"};
CountedLibrary g_positions{"KTPos.dll", "KTPosRegister", "KTPosUnregister"};

} // namespace

HMODULE REGLoadLibrary(const char* fileName)
{
    return LoadLibrary(JoinPath(ProgramFolder(), fileName).c_str());
}

BOOL LoadCustomControlDlls()
{
    if (!LoadButtonControlDll(CONTROL_LIBRARY_CODE))
        return FALSE;
    // A failed load was not counted, so only the buttons are undone below.
    if (LoadPositionControlDll(CONTROL_LIBRARY_CODE))
        return TRUE;
    UnloadButtonControlDll();
    return FALSE;
}

void UnloadCustomControlDlls()
{
    UnloadButtonControlDll();
    UnloadPositionControlDll();
}

BOOL LoadButtonControlDll(int code)
{
    return g_buttons.Load(code);
}

void UnloadButtonControlDll()
{
    g_buttons.Unload();
}

BOOL LoadPositionControlDll(int code)
{
    return g_positions.Load(code);
}

void UnloadPositionControlDll()
{
    g_positions.Unload();
}

BOOL LoadColorPicker()
{
    return g_colorPicker.Load(COLOR_PICKER_CODE, true);
}

void UnloadColorPicker()
{
    g_colorPicker.Unload();
}

std::optional<COLORREF> PickColor(HWND owner, COLORREF initial)
{
    // The result can be ignored: a failed load counts too, which keeps the unload balanced, and
    // Entry then gives null.
    LoadColorPicker();
    const ScopeExit unload{UnloadColorPicker};
    const auto pick = g_colorPicker.Entry<BOOL(HWND, COLORREF*)>("GimmeAColor");
    return pick && pick(owner, &initial) ? std::optional{initial} : std::nullopt;
}

/*
 * Measures a process from outside: GDI objects from a table in its own memory, handles from the
 * system-wide list, windows by walking its window trees. A figure that Require guards throws when
 * it can't be read, so a failure never passes for a count of 0.
 */
#include "tests/system/support/Usage.h"

#include "platform/base/Bytes.h"
#include "tests/system/support/Desktop.h"

#include <psapi.h>
#include <winternl.h>

#include <stdexcept>

namespace {

// The process block points at the table of GDI objects.
constexpr std::size_t GDI_TABLE_POINTER_OFFSET = 0xF8;
constexpr std::size_t GDI_TABLE_ENTRIES = 0x10000;
// Must match the foreign table byte for byte: 24 bytes an entry, 65536 entries, so 1.5 MB are
// copied.
struct GdiTableEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t generation;
    std::uint8_t type; // 0: free
    std::uint8_t flags;
    std::uint64_t userPointer;
};

void Require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error{std::string{"can't read the program's "} + what};
}

int CountGdiObjects(HANDLE process)
{
    PROCESS_BASIC_INFORMATION basic{};
    const void* table = nullptr;
    std::vector<GdiTableEntry> entries(GDI_TABLE_ENTRIES);
    // The order matters: the first call finds the process block, the second the table's address in
    // it, the third copies the table.
    Require(NT_SUCCESS(NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr)) &&
                ReadProcessMemory(process, reinterpret_cast<char*>(basic.PebBaseAddress) + GDI_TABLE_POINTER_OFFSET,
                                  &table, sizeof table, nullptr) &&
                ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(GdiTableEntry), nullptr),
            "GDI objects");
    return static_cast<int>(std::ranges::count_if(entries, [](const GdiTableEntry& entry) { return entry.type != 0; }));
}

int CountHandles(DWORD processId)
{
    // If the list outgrows these 4 MB, the call fails and the test stops instead of counting too
    // few.
    constexpr ULONG ROOM = 4 << 20;
    Bytes buffer(ROOM);
    Require(NT_SUCCESS(NtQuerySystemInformation(SystemHandleInformation, buffer.data(), ROOM, nullptr)), "handles");
    const auto* all = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    return static_cast<int>(
        std::ranges::count(std::span{&all->Handle[0], all->Count}, processId, &SYSTEM_HANDLE_ENTRY::OwnerPid));
}

int CountWindows(DWORD processId)
{
    std::size_t count = 0;
    for (const HWND window : TopWindowsOf(processId))
        count += 1 + DescendantsOf(window).size();
    return static_cast<int>(count);
}

} // namespace

Usage UsageOf(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS memory{};
    Require(GetProcessMemoryInfo(process, &memory, sizeof memory), "memory");
    const DWORD processId = GetProcessId(process);
    // Taken one after another, so compare figures only while the process is idle.
    return {CountGdiObjects(process), CountHandles(processId), CountWindows(processId), memory.PagefileUsage};
}

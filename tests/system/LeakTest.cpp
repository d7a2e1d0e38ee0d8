// A program that is on air for weeks must give back whatever it takes.

#include "shared/Commands.h"
#include "tests/system/support/Program.h"
#include "tests/system/support/Usage.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// Caches and pools come and go by this much; a leak of one object in a round soon exceeds it.
constexpr int SPARE_OBJECTS = 8;
constexpr std::size_t SPARE_MEMORY = 40 << 20; // the pool of large blocks alone may keep 36 MB
constexpr long TAKE = 3;
constexpr long PREVIEW = 2;

// The kinds of thing of which the program holds more than it did.
std::string Growth(const Usage& before, const Usage& after)
{
    std::string kinds;
    kinds += after.gdiObjects > before.gdiObjects + SPARE_OBJECTS ? "GDI objects;" : "";
    kinds += after.handles > before.handles + SPARE_OBJECTS ? "handles;" : "";
    kinds += after.windows > before.windows + SPARE_OBJECTS ? "windows;" : "";
    kinds += after.memory > before.memory + SPARE_MEMORY ? "memory;" : "";
    return kinds;
}

class Leaks : public testing::Test {
protected:
    static constexpr int PAGES = 4;

    void SetUp() override
    {
        program.Start();
        for (const char* transition : {"cut", "dissolve", "wipe", "push"}) {
            if (transition != std::string_view{"cut"})
                program.Command(ID_LOG_EVENT);
            program.Set("text", transition);
            program.Set("transition", transition);
            program.Set("speed", "1");
        }
        program.Control("file", "saveas", job);
    }

    void TakePage(int round)
    {
        program.Set("jobposition", std::to_string(round % PAGES + 1));
        program.Remote().Call("Setup", {PREVIEW});
        program.Remote().Call("Take", {TAKE});
    }

    void ExpectFlat(const char* what, int rounds, const std::function<void(int)>& work)
    {
        constexpr int WARM_UP = 3 * PAGES;
        for (int round = 0; round < WARM_UP; ++round)
            work(round);
        const Usage before = UsageOf(program.Process());
        for (int round = 0; round < rounds; ++round)
            work(round);
        const Usage after = UsageOf(program.Process());
        std::printf("%d %s: GDI objects %d -> %d, handles %d -> %d, windows %d -> %d, memory %zu -> %zu KB\n", rounds,
                    what, before.gdiObjects, after.gdiObjects, before.handles, after.handles, before.windows,
                    after.windows, before.memory >> 10, after.memory >> 10);
        EXPECT_EQ(Growth(before, after), "") << what;
    }

    Program program;
    const std::string job = program.File("LEAKS.TLJ");
};

TEST_F(Leaks, TakesHoldNothing)
{
    const int takes = IsStressRun() ? 5'000 : 60;
    ExpectFlat("takes off-line", takes, [&](int round) { TakePage(round); });
    program.Set("online", "on");
    ASSERT_EVENTUALLY(program.Get("online"), "1");
    ExpectFlat("takes on-line", takes, [&](int round) { TakePage(round); });
}

TEST_F(Leaks, OpeningSavingAndClosingHoldNothing)
{
    ExpectFlat("rounds of open and close", IsStressRun() ? 200 : 20, [&](int) {
        program.Control("file", "new");
        program.Control("file", "open", job);
        program.Control("file", "save");
        ASSERT_EQ(LeadingInt(program.Get("total")), PAGES);
    });
}

TEST_F(Leaks, APlantedLeakIsCaught)
{
    const HANDLE process = program.Process();
    // The system's libraries lie at the same address in every process.
    const FARPROC makeBrush = GetProcAddress(GetModuleHandle("gdi32.dll"), "CreateSolidBrush");
    const Bytes filling(SPARE_MEMORY / SPARE_OBJECTS, 1);
    const Usage before = UsageOf(process);
    for (int leak = 0; leak < 2 * SPARE_OBJECTS; ++leak) {
        const UniqueHandle thread{CreateRemoteThread(
            process, nullptr, 0, std::bit_cast<LPTHREAD_START_ROUTINE>(makeBrush), nullptr, 0, nullptr)};
        WaitForSingleObject(thread.get(), INFINITE);
        HANDLE copy = nullptr;
        DuplicateHandle(GetCurrentProcess(), thread.get(), process, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
        void* block = VirtualAllocEx(process, nullptr, filling.size(), MEM_COMMIT, PAGE_READWRITE);
        WriteProcessMemory(process, block, filling.data(), filling.size(), nullptr);
    }
    EXPECT_EQ(Growth(before, UsageOf(process)), "GDI objects;handles;memory;");
}

} // namespace

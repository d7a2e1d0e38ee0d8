#pragma once

#include <chrono>
#include <functional>
#include <string>

// Generous, because it only runs out when something is wrong.
constexpr std::chrono::seconds PATIENCE{60};

// Asks again and again, serving this thread's messages meanwhile. False when the time ran out.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = PATIENCE);
// The same, for what a test can't go on without: throws, naming what it waited for.
void Await(const std::string& what, const std::function<bool()>& condition);

// The value as soon as it equals the wanted one, else the last one seen:
//   EXPECT_EQ(Eventually([&] { return WindowText(edit); }, "12"), "12");
template <class Read, class Wanted>
auto Eventually(Read read, const Wanted& wanted)
{
    auto value = read();
    static_cast<void>(value == wanted || WaitUntil([&] { return (value = read()) == wanted; }));
    return value;
}

#define EXPECT_EVENTUALLY(expression, wanted) EXPECT_EQ(Eventually([&] { return expression; }, wanted), wanted)
#define ASSERT_EVENTUALLY(expression, wanted) ASSERT_EQ(Eventually([&] { return expression; }, wanted), wanted)

// A path from the environment that the build set (TESSALY_DIST, TESSALY_BIN, TESSALY_SOURCE), in Windows form.
std::string BuildPath(const char* variable);
// Whether scripts/stress asked for the long form of the seeded tests.
bool IsStressRun();

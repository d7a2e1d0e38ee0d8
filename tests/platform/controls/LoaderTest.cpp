/*
 * Checks that the loaders count: two loads need two unloads before the libraries go and their
 * window classes vanish. The counts belong to the whole process, so a test has to unload as often
 * as it loads.
 */
#include "platform/controls/ControlLibraries.h"
#include "platform/controls/ControlMessages.h"

#include <gtest/gtest.h>

namespace {

// GetModuleHandle doesn't raise the library's reference count, so asking can't keep it loaded.
bool IsLoaded(const char* library)
{
    return GetModuleHandle(library) != nullptr;
}

bool IsRegistered(const char* windowClass)
{
    WNDCLASS found{};
    return GetClassInfo(GetModuleHandle(nullptr), windowClass, &found);
}

TEST(Loaders, TheLastUnloadFreesTheControlLibraries)
{
    UnloadCustomControlDlls(); // one too many must not be owed
    ASSERT_TRUE(LoadCustomControlDlls());
    ASSERT_TRUE(LoadCustomControlDlls());
    // One of the two loads is still open, so the classes must survive.
    UnloadCustomControlDlls();
    for (const char* windowClass : {KTBTN_CLASS, KTPOS_CLASS, KTWND_CLASS})
        EXPECT_TRUE(IsRegistered(windowClass)) << windowClass;

    UnloadCustomControlDlls();
    for (const char* windowClass : {KTBTN_CLASS, KTPOS_CLASS, KTWND_CLASS})
        EXPECT_FALSE(IsRegistered(windowClass)) << windowClass;
    EXPECT_FALSE(IsLoaded("KTPkg.dll"));
    EXPECT_FALSE(IsLoaded("KTPos.dll"));
}

TEST(Loaders, TheLastUnloadFreesTheColourPicker)
{
    ASSERT_TRUE(LoadColorPicker());
    ASSERT_TRUE(LoadColorPicker());
    UnloadColorPicker();
    EXPECT_TRUE(IsLoaded("Tintsel.dll"));
    UnloadColorPicker();
    EXPECT_FALSE(IsLoaded("Tintsel.dll"));
}

} // namespace

#include "platform/base/ClassesRoot.h"

#include <windows.h>

void SetClassesValue(const std::string& key, const std::string& value)
{
    const auto set = [&](HKEY root, const std::string& path) {
        return RegSetKeyValueA(root, path.c_str(), nullptr, REG_SZ, value.c_str(), value.size() + 1) == ERROR_SUCCESS;
    };
    if (!set(HKEY_CLASSES_ROOT, key))
        set(HKEY_CURRENT_USER, "Software\\Classes\\" + key);
}

#pragma once

#include "platform/cgeditor/edit/PageEditor.h"

#include <windows.h>

// Selected text travels as plain text. An object of the draw layer travels as a page that holds only that object.
namespace cg {

// False when nothing is selected or the clipboard cannot be had.
bool Copy(const PageEditor& editor, HWND owner);
void Paste(PageEditor& editor, HWND owner);

} // namespace cg

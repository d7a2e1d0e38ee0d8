/*
 * Holds the program's one scrap-book window behind plain functions. Without a window, adding fails
 * and a change of kind is ignored.
 */
#include "platform/scrapbook/Scrapbook.h"

#include "platform/base/Paths.h"
#include "platform/scrapbook/ScrapbookWindow.h"

#include <memory>

namespace {

std::unique_ptr<scrapbook::ScrapbookWindow> g_scrapbook;
std::string g_path;

} // namespace

HWND SB_ExOpen(const std::string& fileName, HWND parent, const RECT& rect)
{
    // The old window goes first, so that two never have the same file open.
    SB_Close();
    g_path = IsAbsolutePath(fileName) ? fileName : JoinPath(ProgramFolder(), fileName);
    g_scrapbook = std::make_unique<scrapbook::ScrapbookWindow>(g_path);
    g_scrapbook->Show(parent, rect);
    return *g_scrapbook;
}

void SB_Close()
{
    g_scrapbook.reset();
}

int SB_Add(const ScrapbookRecord& record)
{
    return g_scrapbook && g_scrapbook->Add(record);
}

void SB_CurType(int kind)
{
    if (g_scrapbook)
        g_scrapbook->SetCurrentKind(kind);
}

bool SB_CheckSpace(unsigned long long bytes)
{
    // The path outlives SB_Close, so the last file's drive is still the one measured.
    return DbFreeSpace(g_path.empty() ? ProgramFolder() : g_path) > bytes;
}

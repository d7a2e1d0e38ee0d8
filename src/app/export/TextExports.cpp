// The commands that export the job as subtitles and as text.
#include "app/Edition.h"
#include "app/dialogs/PacifyDlg.h"
#include "app/frame/MainFrame.h"
#include "editors/cg/CGEditorProc.h"
#include "job/export/JobExport.h"
#include "job/list/Numbering.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/sequencer/EventEditDlg.h"

#include <commdlg.h>

#include <algorithm>

namespace {

// The export must hold what the operator sees, also what was typed a moment ago.
void CommitForExport()
{
    if (g_nWorkspace == WORKSPACE_CG)
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    else if (g_nWorkspace == WORKSPACE_SEQUENCER) {
        g_pSeqEventEdit->ReadEventFields();
        g_pSeqEventEdit->RecalcTimes();
    }
}

std::optional<std::string> AskFileName(HWND owner, const std::string& extension, std::string filter)
{
    char path[MAX_PATH] = {};
    ("roll." + extension).copy(path, sizeof path - 1);
    std::ranges::replace(filter, '|', '\0');
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrDefExt = extension.c_str();
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    return GetSaveFileNameA(&dialog) ? std::optional<std::string>{path} : std::nullopt;
}

// The file dialog asked only about the name that was chosen in it.
bool MayReplace(HWND owner, const std::string& chosen, const std::string& path)
{
    return IsSamePath(chosen, path) || !FileExists(path) ||
           ToolkitMessageBox(owner, path + " already exists.\nDo you want to replace it?", GetProductTitle(),
                             MB_YESNO | MB_ICONWARNING) == IDYES;
}

void RunExport(HWND owner, const char* message, const std::function<bool(const ExportProgress&)>& write)
{
    bool written = false;
    {
        const CWaitCursor wait;
        CPacifyDlg progress{owner, message, CountAllEvents()};
        written = write([&] { progress.StepIt(); });
    }
    if (!written)
        ToolkitMessageBox(owner, "Error writing file", GetProductTitle(), MB_ICONWARNING);
}

} // namespace

void CMainFrame::OnExportEbu()
{
    CommitForExport();
    if (const auto path = AskFileName(m_hWnd, "stl", "Subtitle EBU files (*.STL)|*.STL||"))
        RunExport(m_hWnd, "Writing EBU File...", [&](auto& step) { return ExportEbuFile(*path, GetACP(), step); });
}

void CMainFrame::ExportSequenceText(bool subtitlesOnly)
{
    CommitForExport();
    const auto chosen = AskFileName(
        m_hWnd, "txt", subtitlesOnly ? "Subtitle Text Files (*.TXT)|*.TXT||" : "Text Files (*.TXT)|*.TXT||");
    if (!chosen)
        return;
    const std::string path = TextExportPath(*chosen);
    if (!MayReplace(m_hWnd, *chosen, path))
        return;
    if (subtitlesOnly)
        RunExport(m_hWnd, "Writing Subtitle Text File...",
                  [&](auto& step) { return ExportSubtitleTextFile(path, step); });
    else
        RunExport(m_hWnd, "Writing Sequencer Text File...",
                  [&](auto& step) { return ExportSequenceTextFile(path, GetProductTitle(), step); });
}

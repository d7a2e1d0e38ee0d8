// The commands that export the job as subtitles and as text.
#include "app/frame/MainFrame.h"
#include "job/export/JobExport.h"
#include "job/list/Numbering.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Pickers.h"
#include "shared/Edition.h"
#include "shared/PacifyDlg.h"

namespace {

FileNameRequest ExportRequest(HWND owner, const std::string& extension, const std::string& filter)
{
    return {.owner = owner, .filter = filter, .name = "roll." + extension, .extension = extension, .toWrite = true};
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
    CommitEdits();
    if (const auto path = PickFileName(ExportRequest(m_hWnd, "stl", "Subtitle EBU files (*.STL)|*.STL")))
        RunExport(m_hWnd, "Writing EBU File...", [&](auto& step) { return ExportEbuFile(*path, GetACP(), step); });
}

void CMainFrame::ExportSequenceText(bool subtitlesOnly)
{
    CommitEdits();
    FileNameRequest request =
        ExportRequest(m_hWnd, "txt", subtitlesOnly ? "Subtitle Text Files (*.TXT)|*.TXT" : "Text Files (*.TXT)|*.TXT");
    request.complete = TextExportPath;
    const auto path = PickFileName(request);
    if (!path)
        return;
    if (subtitlesOnly)
        RunExport(m_hWnd, "Writing Subtitle Text File...",
                  [&](auto& step) { return ExportSubtitleTextFile(*path, step); });
    else
        RunExport(m_hWnd, "Writing Sequencer Text File...",
                  [&](auto& step) { return ExportSequenceTextFile(*path, GetProductTitle(), step); });
}

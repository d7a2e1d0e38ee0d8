/*
 * Puts the job commands' messages, file dialog and save question over the frame window.
 * BrowseJobFile hands CompleteJobFileName to the picker, so that a typed name gets the job
 * extension. AskToSave has SaveQuestion word the text by the kind of change and turns the button
 * into a SaveAnswer.
 */
#include "app/jobfile/JobPrompts.h"

#include "job/JobState.h"
#include "job/files/JobPaths.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Pickers.h"
#include "shared/Edition.h"
#include "shared/Frame.h"

namespace {

std::string CompleteJobFileName(const std::string& path)
{
    std::string name = ToLower(FileNameOf(path));
    // With a dot in the name only the letters are added: "Show" becomes "show.tlj", and so does
    // "Show.", but "show.v2" becomes "show.v2tlj". The folder keeps its case.
    if (!ContainsNoCase(name, ".tlj"))
        name += name.find('.') == std::string::npos ? ".tlj" : "tlj";
    return JoinPath(FolderOf(path), name);
}

std::string SaveQuestion(JobModifiedState state)
{
    if (IsHostMode())
        return "Save Changes ?";
    const bool untitled = IsUntitledJobPath(g_szJobPath);
    const char* job = untitled ? UNTITLED_JOB_TITLE : g_szJobPath.c_str();
    if (state == JOB_CHANGED)
        return Format("Save Changes in %s", job);
    return Format("You have made changes to on-line files. To maintain on-line integrity you must save this job file%c "
                  "Save changes in %s ?",
                  untitled ? '.' : '!', job);
}

} // namespace

void ShowJobFileError(const std::string& text, const char* caption)
{
    ToolkitMessageBox(frame::Window(), text, caption ? caption : GetProductTitle(), MB_ICONEXCLAMATION);
}

std::optional<std::string> BrowseJobFile(JobDialog purpose)
{
    return PickFileName({.owner = frame::Window(),
                         .title = "Open Job",
                         .filter = "Tessaly (*.TLJ)|*.TLJ",
                         .folder = g_szLayoutDirectory,
                         .extension = "TLJ",
                         .toWrite = purpose == JobDialog::Save,
                         .complete = CompleteJobFileName});
}

SaveAnswer AskToSave(JobModifiedState state)
{
    const int answer =
        ToolkitMessageBox(frame::Window(), SaveQuestion(state), GetProductTitle(), MB_YESNO | MB_ICONQUESTION);
    // Whatever is neither Yes nor No counts as Keep. SaveModifiedJob then returns false, which
    // stops the command that wanted to replace the job.
    return answer == IDYES ? SaveAnswer::Save : answer == IDNO ? SaveAnswer::Discard : SaveAnswer::Keep;
}

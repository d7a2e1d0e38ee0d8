// File > Import > Import Animation.

#include "app/frame/MainFrame.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/events/RollEvent.h"
#include "job/list/Numbering.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/cgeditor/play/AnimationFile.h"
#include "platform/toolkit/Pickers.h"
#include "shared/AppState.h"
#include "shared/bars/EditorBar.h"

namespace {

constexpr char PICKER_SECTION[] = "Animation Preferences";

void HandToEditor(const std::string& path)
{
    const ScopedValue name{g_szImageRequestName, path};
    const ScopedValue importing{g_bImportingAnimation, true};
    SendCGCommand(CGCMD_PLACEIMAGE);
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
}

} // namespace

void CMainFrame::ImportAnimation()
{
    const std::optional<std::string> path = PickFileName({.owner = m_hWnd,
                                                          .filter = "Animation (*.PXA)|*.PXA",
                                                          .folder = LastPickerFolder(PICKER_SECTION),
                                                          .name = "*.pxa",
                                                          .extension = "TLJ"});
    if (!path)
        return;
    RememberPickerFolder(PICKER_SECTION, FolderOf(*path));
    HandToEditor(*path);
    SetTitleType(nullptr, TITLE_ANIMATION_FILE);

    CRollEvent* event = GetCurrentEvent();
    CFramesField* length = event ? event->FramesField() : nullptr;
    if (!length || event->m_pLayout.empty())
        return;
    // A table too short for its framing records would give a negative length; the page keeps its own then, as it
    // does without the file or its table.
    if (const std::optional<int> frames = cg::CountedAnimationLength(*path); frames && *frames >= 0) {
        length->m_nFrames = length->m_nAgreedFrames = *frames;
        length->SetModified();
        setLayoutDuration(&event->m_pLayout, *frames);
    }
    if (g_apEditorBar[WORKSPACE_SEQUENCER])
        length->ShowInEditor();
}

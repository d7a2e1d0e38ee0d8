// File > Import > Import Animation.

#include "app/AppState.h"
#include "app/bars/EditorBar.h"
#include "app/frame/MainFrame.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/events/RollEvent.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/cgeditor/play/AnimationFile.h"
#include "platform/toolkit/Pickers.h"

namespace {

bool HandToEditor(const std::string& path)
{
    const ScopedValue name{g_szImageRequestName, path};
    const ScopedValue importing{g_bImportingAnimation, true};
    const bool placed = SendCGCommand(CGCMD_PLACEIMAGE);
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    return placed;
}

} // namespace

void CMainFrame::ImportAnimation()
{
    const std::vector<std::string> paths = PickFiles({.owner = m_hWnd,
                                                      .title = "Import Animation",
                                                      .filter = "Animation (*.PXA)|*.PXA",
                                                      .section = "Animation Preferences"});
    if (paths.empty())
        return;
    // A file without frames leaves the page as it is: marked as an animation, it would play nothing.
    const std::optional<int> frames = cg::AnimationLength(paths.front());
    if (!frames || !HandToEditor(paths.front())) {
        MessageBeep(MB_ICONWARNING);
        return;
    }
    SetTitleType(nullptr, TITLE_ANIMATION_FILE);

    CRollEvent* event = GetCurrentEvent();
    CFramesField* length = event ? event->FramesField() : nullptr;
    if (!length || event->m_pLayout.empty())
        return;
    length->m_nFrames = length->m_nAgreedFrames = *frames;
    length->SetModified();
    setLayoutDuration(&event->m_pLayout, *frames);
    if (g_apEditorBar[WORKSPACE_SEQUENCER])
        length->ShowInEditor();
}

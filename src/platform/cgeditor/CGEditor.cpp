// The library's entries, and the commands that the program sends.

#include "platform/cgeditor/CGEditor.h"

#include "platform/board/Board.h"
#include "platform/cgeditor/Studio.h"
#include "platform/cgeditor/render/Typeface.h"
#include "platform/cgeditor/ui/AttributePages.h"
#include "platform/cgeditor/ui/OperatorCommands.h"
#include "platform/cgeditor/ui/Workbench.h"
#include "platform/framework/LiveRecord.h"
#include "platform/image/PictureFile.h"
#include "platform/image/PictureOps.h"
#include "platform/toolkit/Profile.h"

using namespace cg;

namespace {

constexpr double INSET_SHARE = 1.0 / 3;

// A handler whose lParam is a record. Any process can send the editor a command, so the record counts only while a
// LiveRecord vouches for it; a missing one, or one that nobody vouches for, fails the command.
template <class Record, class Handler>
bool With(LPARAM lParam, Handler&& handler)
{
    // The const in Record is part of the type looked up; only CGCMD_SETUP asks for a record it can
    // write to.
    Record* record = FindLiveRecord<Record>(lParam);
    return record && handler(*record);
}

// Edits reach the job as soon as the operator pauses, so that the tile follows and no later command can lose them.
void OnIdle(Studio& studio)
{
    // Cleared ahead of the early return, so a name given by CGCMD_SHOWFILE lasts only until the
    // next idle, even when there is nothing to put.
    studio.shownFile.clear();
    // While the mouse is captured a drag may still be under way, and its page is not final.
    // IsPutting guards against an idle that arrives from within a put.
    if (GetCapture() || studio.document.IsPutting() || !studio.document.IsEdited())
        return;
    studio.document.Put();
    // Rendering at raster size is skipped unless one of the two displays follows the edits. When
    // both do, they share a single rendering.
    if (!(studio.renderingFlags & (RENDER_TO_PREVIEW | RENDER_TO_PROGRAM)))
        return;
    const SharedPicture page = Share(studio.document.Render(RasterView()));
    if (studio.renderingFlags & RENDER_TO_PREVIEW)
        board::ShowPreview(page);
    if (studio.renderingFlags & RENDER_TO_PROGRAM)
        board::PlayStill(0, page);
}

// Every code but CGREFRESH_RELAYOUT loads the page again. During a put the request is dropped,
// since loading would replace the page being put; OnCommand still reports it as carried out.
void Refresh(Studio& studio, LPARAM code)
{
    if (studio.document.IsPutting())
        return;
    studio.shownFile.clear();
    if (code == CGREFRESH_RELAYOUT)
        studio.document.Relayout();
    else
        studio.document.Load();
}

// CGUPDATE_IF_EDITED puts only an edited page and any other code puts regardless. Within a put
// even those fall back to PutIfEdited, so that CatchUp cannot move the document to another event
// halfway through.
void Update(Document& document, LPARAM code)
{
    if (code == CGUPDATE_IF_EDITED || document.IsPutting())
        return document.PutIfEdited();
    // The selection may have moved on without a refresh; one event's page must never replace another's.
    document.CatchUp();
    document.Put();
}

// Adds a picture to the event now selected, which is why CatchUp comes first. It fails before
// touching the page when the name yields neither a still nor an animation.
bool PlaceImage(const CGPlaceImage& request)
{
    Studio& studio = TheStudio();
    studio.document.CatchUp();
    NamedPicture picture = studio.pictures.Fetch(request.name);
    // An animation counts even if its still is empty. The path is tested first, so that other
    // files are not looked up as animations.
    const bool isAnimation = IsAnimationPath(picture.name) && studio.pictures.Animation(picture.name);
    if (picture.picture.Empty() && !isAnimation)
        return false;
    // The page refers to the picture by the name the caller gave. With an empty name, as in the
    // default request, the one that Fetch returned stays.
    if (!request.name.empty())
        picture.name = request.name;

    // An animation becomes the background whatever placement was asked for.
    if (isAnimation || request.placement == CGPLACE_BACKGROUND)
        studio.editor.Edit([&](Page& page) { SetBackground(page, picture.name); });
    else
        studio.editor.AddShape(ShapeForPicture(picture, request.placement == CGPLACE_INSET ? INSET_SHARE : 1.0));
    // Put at once rather than at the next idle, so the event holds the picture when the command
    // returns.
    studio.document.Put();
    return true;
}

bool Take(const CGTAKEPARAMS& params)
{
    Studio& studio = TheStudio();
    // The take works from the event's records, so pending edits must be put before RecordsOf reads
    // them. Without an event there is nothing to bring up to date.
    if (params.pEvent)
        studio.document.PutIfEdited();
    studio.playout.Take(params, studio.document.RecordsOf(params.pEvent));
    return true;
}

// Prepares, keeps or releases a page according to nSource. The record is not const because
// rendering to memory hands its result back in pSource, which the caller passes in again to
// release it.
bool Setup(CGTAKEPARAMS& params)
{
    Studio& studio = TheStudio();
    // CGTP_OFFLINE is a flag beside the source, so it is masked out before the two memory cases
    // are recognised.
    const int source = params.nSource & ~CGTP_OFFLINE;
    if (source == CGTP_RENDER_TO_MEMORY) {
        // Inside a put, the event may not hold the page yet.
        params.pSource =
            studio.playout.Keep(studio.document.RecordsOf(studio.document.IsPutting() ? nullptr : params.pEvent));
    }
    else if (source == CGTP_RELEASE_MEMORY) {
        studio.playout.Release(params.pSource);
    }
    else if (params.nSource == CGTP_STORE_IMAGE) {
        studio.playout.DropCue();
    }
    else {
        // As in Take, pending edits go into the event before its records are read for the cue.
        if (params.pEvent)
            studio.document.PutIfEdited();
        studio.playout.Cue(params, studio.document.RecordsOf(params.pEvent));
    }
    return true;
}

// Keeps a copy of the host's frame, since the record need only live for the call. The pixels are
// read as width times height without padding between rows.
bool SetHostPicture(const CGHostPicture& host)
{
    if (!host.pixels || !IsSanePictureSize(host.width, host.height))
        return false;
    Picture picture{host.width, host.height};
    std::memcpy(picture.pixels.data(), host.pixels, picture.pixels.size() * sizeof(Pixel));
    // The frame's alpha is not relied on: ORing in opaque black makes each pixel opaque and leaves
    // its colour alone.
    for (Pixel& pixel : picture.pixels)
        pixel |= PIXEL_BLACK;
    TheStudio().hostPicture = std::move(picture);
    TheWorkbench().Invalidate();
    return true;
}

bool SetLayoutParams(const CGLayoutParams& params)
{
    TheStudio().document.SetThumbnailSize(params.thumbWidth, params.thumbHeight);
    return true;
}

// Only the low byte of wParam is used, so the character is a single-byte code.
bool TypeCharacter(const MSG& message)
{
    TheWorkbench().Type(static_cast<char>(message.wParam));
    return true;
}

// The commands that can fail. The ones that work on the editor's own page when lParam is 0 still fail for a record
// that nobody vouches for, rather than putting that page on air.
std::optional<bool> TryCommand(Studio& studio, UINT id, LPARAM lParam)
{
    CGTAKEPARAMS ownPage{.nSource = CGTP_OFFLINE};
    switch (id) {
    case CGCMD_TAKE:
        return lParam == 0 ? Take(ownPage) : With<const CGTAKEPARAMS>(lParam, Take);
    case CGCMD_SETUP:
        return lParam == 0 ? Setup(ownPage) : With<CGTAKEPARAMS>(lParam, Setup);
    case CGCMD_PREVIEWIMAGE:
        return With<const CGTAKEPARAMS>(lParam,
                                        [&](const CGTAKEPARAMS& params) { return studio.playout.CueStill(params); });
    case CGCMD_LOADIMAGE:
        return With<const CGTAKEPARAMS>(lParam,
                                        [&](const CGTAKEPARAMS& params) { return studio.playout.TakeStill(params); });
    case CGCMD_RENDERFILE:
        return With<const std::string>(lParam, [&](const std::string& path) {
            return WritePictureFile(path, studio.document.Render(RasterView()));
        });
    case CGCMD_SETBACKGROUND:
        return With<const std::string>(lParam, [](const std::string& name) {
            return PlaceImage({CGPLACE_BACKGROUND, name});
        });
    case CGCMD_PLACEIMAGE:
        return lParam == 0 ? PlaceImage({}) : With<const CGPlaceImage>(lParam, PlaceImage);
    case CGCMD_BACKGROUND:
        return With<const CGHostPicture>(lParam, SetHostPicture);
    case CGCMD_LAYOUTPARAMS:
        return With<const CGLayoutParams>(lParam, SetLayoutParams);
    case CGCMD_CHAR:
        return With<const MSG>(lParam, TypeCharacter);
    // A name that nobody vouches for fails the command and leaves the earlier one in place; only 0
    // clears it.
    case CGCMD_SHOWFILE:
        if (lParam == 0)
            studio.shownFile.clear();
        else if (const auto* name = FindLiveRecord<const std::string>(lParam))
            studio.shownFile = *name;
        else
            return false;
        return true;
    // No value means that the command is not one of these, and OnCommand goes on looking; false
    // would end the search as a failure.
    default:
        return std::nullopt;
    }
}

bool OnCommand(WPARAM wParam, LPARAM lParam)
{
    Studio& studio = TheStudio();
    const UINT id = LOWORD(wParam);
    // This tests whether there is an answer, not what it is: a failed command returns its false
    // here and does not reach the switch below.
    if (const std::optional<bool> done = TryCommand(studio, id, lParam))
        return *done;

    switch (id) {
    case CGCMD_IDLE:
        OnIdle(studio);
        return false;
    case CGCMD_REFRESH:
        Refresh(studio, lParam);
        break;
    case CGCMD_UPDATE:
        Update(studio.document, lParam);
        break;
    case CGCMD_REDRAW:
        studio.document.PutIfEdited();
        TheWorkbench().Invalidate();
        break;
    case CGCMD_HANDOVER:
        studio.document.HandOverToScrapBook();
        break;
    case CGCMD_PRELOAD:
        studio.document.Preload();
        break;
    case CGCMD_RENDERFLAGS:
        studio.renderingFlags = ReadRenderingFlags();
        break;
    // The cue may have been rendered with the old fonts, so it goes together with the typefaces.
    // CG_TabbedDlg answers the same command by refilling its list of faces.
    case CGCMD_FONTSCHANGED:
        Typeface::ForgetAll();
        studio.playout.DropCue();
        TheWorkbench().Invalidate();
        break;
    case CGCMD_STARTED:
        TheWorkbench().Focus();
        break;
    default:
        // The high word carries the control's notification code, which the operator's commands get
        // along with the id.
        return RunOperatorCommand(id, HIWORD(wParam));
    }
    return true;
}

} // namespace

void Init_CG_Dll(HWND frame, HINSTANCE, const EditorDataCallbacks& callbacks)
{
    Studio& studio = TheStudio();
    studio.frame = frame;
    // Only the exact text "16:9" selects wide screen; any other value, or none, does not.
    SetWideScreen(Profile{SETTINGS_FILE_NAME, "Configuration"}.Read("Aspect") == "16:9");
    studio.renderingFlags = ReadRenderingFlags();
    studio.document.Connect(frame, callbacks);
    studio.editor.onChange = [] { TheWorkbench().OnPageChanged(); };
}

// The windows close first, while the studio whose pages they show still has its state; the
// typefaces go last.
void Close_CG_Dll()
{
    CG_Exit(0);
    ResetStudio();
    Typeface::ForgetAll();
}

HWND CG_Init(HINSTANCE, HWND host, HWND, HMENU, HWND toolBar, HWND statusBar, DWORD)
{
    TheWorkbench().BindBars(toolBar, statusBar);
    return TheWorkbench().AddWindow(host);
}

// Closes the workbench only. The studio keeps its document and settings until Close_CG_Dll.
void CG_Exit(int)
{
    TheWorkbench().Close();
}

// Adds an editor window like CG_Init, but binds no bars and leaves the window hidden.
HWND CG_PlugInit(HINSTANCE, HWND frame)
{
    const HWND window = TheWorkbench().AddWindow(frame);
    ShowWindow(window, SW_HIDE);
    return window;
}

// Takes the palette's messages and the program's commands alike. For WM_COMMAND the result is 1 or
// 0 from OnCommand.
LRESULT CG_Dlg(HWND palette, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        TheWorkbench().BindPalette(palette);
        return TRUE;
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_KEYDOWN:
        return RunKey(static_cast<UINT>(wParam));
    default:
        return FALSE;
    }
}

int CG_TabbedDlg(HWND bar, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        TheWorkbench().Attributes().Create(bar);
    else if (message == WM_COMMAND && LOWORD(wParam) == CGCMD_FONTSCHANGED)
        TheWorkbench().Attributes().FillFaces();
    else
        return FALSE;
    return TRUE;
}

void CG_HoldDisplays(bool hold)
{
    TheWorkbench().HoldDisplays(hold);
}

// Replaces the host's frame with a square pattern. It starts as opaque black and the pixels are
// ORed in, so a short span leaves the rest black, and pixels beyond the square are ignored.
void CG_SetBackgroundPattern(std::span<const std::uint32_t> pixels)
{
    Studio& studio = TheStudio();
    studio.hostPicture = {};
    studio.pattern = {BACKGROUND_PATTERN_SIDE, BACKGROUND_PATTERN_SIDE, PIXEL_BLACK};
    for (std::size_t i = 0; i < std::min(pixels.size(), studio.pattern.pixels.size()); ++i)
        studio.pattern.pixels[i] |= pixels[i];
    TheWorkbench().Invalidate();
}

// ZFMMGR.EXE shows the installed fonts. Started with -L, it joins the titler as its partner (docs/host-protocol.md).
#include "fontmanager/FontManagerIds.h"
#include "fontmanager/FontManagerLink.h"
#include "platform/base/Handles.h"
#include "platform/base/HostCodes.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/base/ProgramIcon.h"
#include "platform/base/Text.h"
#include "platform/framework/Dialog.h"

#include <commctrl.h>

#include <set>

namespace {

constexpr int SAMPLE_HEIGHT = 36;
constexpr char SAMPLE_TEXT[] = "The quick brown fox jumps over the lazy dog 0123456789";

const UINT g_msgEditorNotify = RegisterWindowMessage("EDITOR_NOTIFY");
const UINT g_msgFrameCommand = RegisterWindowMessage(FONT_MANAGER_COMMAND_MESSAGE);
constexpr char SETTINGS_FILE[] = "tessal.ini";

// The titler's settings lie beside both programs.
std::string SettingsPath()
{
    return JoinPath(ProgramFolder(), SETTINGS_FILE);
}

std::string KeptFace()
{
    char face[LF_FACESIZE]{};
    GetPrivateProfileString(FONT_MANAGER_SECTION, FONT_MANAGER_FACE_KEY, "", face, sizeof face, SettingsPath().c_str());
    return face;
}

std::set<std::string> InstalledFaces()
{
    const auto add = [](const LOGFONT* font, const TEXTMETRIC*, DWORD type, LPARAM faces) {
        // Bitmap fonts make no titles, and a face that begins with @ is another one turned on its side.
        if (type != RASTER_FONTTYPE && font->lfFaceName[0] != '@')
            reinterpret_cast<std::set<std::string>*>(faces)->insert(font->lfFaceName);
        return 1;
    };
    std::set<std::string> faces;
    LOGFONT any{};
    any.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesEx(WindowDC{}, &any, add, reinterpret_cast<LPARAM>(&faces), 0);
    return faces;
}

class FontManagerDialog : public CDialog {
public:
    explicit FontManagerDialog(bool linked) : CDialog(IDD_FONT_MANAGER), m_bLinked(linked) {}

    bool OnInitDialog() override
    {
        GiveProgramIcon(m_hWnd);
        SetDlgItemText(m_hWnd, IDC_FONT_SAMPLE_TEXT, SAMPLE_TEXT);
        FillList(KeptFace());
        if (m_bLinked) {
            SetProp(m_hWnd, FONT_MANAGER_PROPERTY, m_hWnd);
            Tell(HWND_BROADCAST, HostCode::PartnerHere);
        }
        return true;
    }

protected:
    const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map{CDialog::GetMessageMap(),
                                    {on::Control(LBN_SELCHANGE, IDC_FONT_LIST, &FontManagerDialog::OnFaceChosen),
                                     on::Control(EN_CHANGE, IDC_FONT_SAMPLE_TEXT, &FontManagerDialog::ShowSample),
                                     on::Message(WM_FONTCHANGE, &FontManagerDialog::OnFontChange),
                                     on::Message(g_msgEditorNotify, &FontManagerDialog::OnEditorNotify),
                                     on::Message(g_msgFrameCommand, &FontManagerDialog::OnFrameCommand)}};
        return map;
    }

    void OnDestroy() override
    {
        RemoveProp(m_hWnd, FONT_MANAGER_PROPERTY);
        Tell(m_titler, HostCode::PartnerEnded);
        CDialog::OnDestroy();
    }

private:
    void Tell(HWND window, HostCode code) const
    {
        if (window)
            PostMessage(window, g_msgEditorNotify, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(m_hWnd));
    }

    std::string ChosenFace() const
    {
        char face[LF_FACESIZE]{};
        const HWND list = Item(IDC_FONT_LIST);
        SendMessage(list, LB_GETTEXT, SendMessage(list, LB_GETCURSEL, 0, 0), reinterpret_cast<LPARAM>(face));
        return face;
    }

    void FillList() { FillList(ChosenFace()); }

    void FillList(const std::string& chosen)
    {
        const HWND list = Item(IDC_FONT_LIST);
        const std::set<std::string> faces = InstalledFaces();
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        for (const std::string& face : faces)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face.c_str()));
        SendMessage(list, LB_SETCURSEL, faces.contains(chosen) ? std::distance(faces.begin(), faces.find(chosen)) : 0,
                    0);
        SetDlgItemText(m_hWnd, IDC_FONT_COUNT, Format("%zu fonts", faces.size()).c_str());
        ShowSample();
    }

    void ShowSample()
    {
        UniqueFont font{CreateFont(-SAMPLE_HEIGHT, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH,
                                   ChosenFace().c_str())};
        SendDlgItemMessage(m_hWnd, IDC_FONT_SAMPLE, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        m_sampleFont = std::move(font);
        SetDlgItemText(m_hWnd, IDC_FONT_SAMPLE, ItemText(IDC_FONT_SAMPLE_TEXT).c_str());
    }

    LRESULT OnFontChange(WPARAM, LPARAM)
    {
        FillList();
        Tell(m_titler, HostCode::PartnerChangedFonts);
        return 0;
    }

    void OnFaceChosen()
    {
        static_cast<void>(WriteIniEntry(SettingsPath(), FONT_MANAGER_SECTION, FONT_MANAGER_FACE_KEY, ChosenFace()));
        ShowSample();
    }

    LRESULT OnFrameCommand(WPARAM command, LPARAM)
    {
        if (command == FONT_MANAGER_RELOAD_SETTINGS)
            FillList(KeptFace());
        return 0;
    }

    LRESULT OnEditorNotify(WPARAM wParam, LPARAM lParam)
    {
        const auto code = static_cast<HostCode>(static_cast<std::uint32_t>(wParam));
        // The answer to our registration is sent; what is posted is a titler announcing itself to all.
        if (code == HostCode::ProgramHere && InSendMessage()) {
            m_titler = static_cast<HWND>(LongToHandle(static_cast<LONG>(lParam)));
            Tell(m_titler, HostCode::PartnerShown);
        }
        else if (code == HostCode::ProgramClosing && m_titler) {
            m_titler = nullptr;
            Post(WM_CLOSE);
        }
        return 0;
    }

    const bool m_bLinked;
    HWND m_titler = nullptr;
    UniqueFont m_sampleFont;
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    InitCommonControls();
    return FontManagerDialog{StartsWithNoCase(commandLine, "-L")}.DoModal() == -1;
}

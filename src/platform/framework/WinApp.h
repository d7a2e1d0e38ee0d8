#pragma once

#include "platform/framework/CmdTarget.h"
#include "platform/framework/StandardIds.h"

#include <memory>
#include <string>
#include <vector>

class CMDIFrameWnd;
class CMultiDocTemplate;

/// The application object: start-up, the message loop with its idle time, and the document templates.
class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    /// The whole of WinMain: InitInstance, the message loop when that succeeds, and ExitInstance in either case.
    int Main(HINSTANCE instance, const char* commandLine, int showCommand);

    virtual bool InitInstance() = 0;
    virtual int ExitInstance();
    /// Called with a rising count while the queue is empty, until it returns false. The base version carries out a
    /// delayed layout and updates the bars' buttons.
    virtual bool OnIdle(long count);
    /// The base version offers the message to its window and then to each parent or owner.
    virtual bool PreTranslateMessage(MSG* message);
    /// Pre-translates, translates and dispatches one message, as the main loop does.
    void ProcessMessage(MSG& message);
    /// The base version has no help to give.
    virtual void WinHelp(ULONG_PTR data, UINT command = HELP_CONTEXT);

    void AddDocTemplate(std::unique_ptr<CMultiDocTemplate> docTemplate);
    /// By order of adding, from 0; null past the end.
    CMultiDocTemplate* GetDocTemplate(size_t index) const;
    /// Hides the main window and its floating bars, before the program ends.
    void HideApplication();

    HINSTANCE m_hInstance = nullptr;
    /// The arguments, without the program's name.
    std::string m_strCmdLine;
    int m_nCmdShow = SW_SHOWNORMAL;
    /// Full path of the INI file in which the dock state is kept.
    std::string m_strProfilePath;
    /// Set by CMDIFrameWnd::LoadFrame before the frame's OnCreate; not owned.
    CMDIFrameWnd* m_pMainWnd = nullptr;

protected:
    /// Handles ID_FILE_PRINT_SETUP.
    const MessageMap& GetMessageMap() const override;

private:
    void Run();
    void OnFilePrintSetup();

    std::vector<std::unique_ptr<CMultiDocTemplate>> m_docTemplates;
};

/// The application object, or null in a program that has none.
CWinApp* CurrentApp();
/// Its main window, or null.
HWND MainWindow();

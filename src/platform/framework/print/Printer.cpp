/*
 * Keeps the printer settings in two global memory handles and opens a new device context from them
 * for each print or preview. Both dialogs go through RunPrintDialog, which lends the handles out
 * and takes back what it finds afterwards.
 */
#include "platform/framework/print/Printer.h"

#include "platform/framework/WinApp.h"

namespace framework {
namespace {

UniqueGlobal g_deviceMode;
UniqueGlobal g_deviceNames;

/// Runs the common dialog on the kept settings, which it may replace.
bool RunPrintDialog(PRINTDLGA& dialog)
{
    // The handles are released, not just read, because PrintDlg may free or reallocate them; an
    // owner that kept the old values would free them a second time.
    dialog.hDevMode = g_deviceMode.release();
    dialog.hDevNames = g_deviceNames.release();
    const bool accepted = PrintDlgA(&dialog);
    // Taken back after a cancel too, or the settings would leak and be forgotten.
    g_deviceMode.reset(dialog.hDevMode);
    g_deviceNames.reset(dialog.hDevNames);
    return accepted;
}

UniqueDC OpenChosenPrinter()
{
    const GlobalView names{g_deviceNames.get()};
    const GlobalView mode{g_deviceMode.get()};
    if (names.Data().empty())
        return {};
    const auto* const texts = reinterpret_cast<const char*>(names.Data().data());
    // The offsets count characters from the start of the DEVNAMES block, so a wDeviceOffset of 20
    // means the name begins at texts + 20.
    const auto& offsets = *reinterpret_cast<const DEVNAMES*>(texts);
    return UniqueDC{CreateDCA(texts + offsets.wDriverOffset, texts + offsets.wDeviceOffset, nullptr,
                              reinterpret_cast<const DEVMODEA*>(mode.Data().data()))};
}

} // namespace

void ShowPrintMessage(const char* text)
{
    MessageBoxA(MainWindow(), text, "Print", MB_ICONEXCLAMATION);
}

void ShowPrintSetup(HWND owner)
{
    PRINTDLGA dialog{sizeof dialog, owner};
    dialog.Flags = PD_PRINTSETUP;
    RunPrintDialog(dialog);
}

bool ChoosePrinter(HWND owner, CPrintInfo& info)
{
    PRINTDLGA dialog{sizeof dialog, owner};
    if (!g_deviceNames) {
        // PD_RETURNDEFAULT fetches the default printer's settings without showing a dialog, and
        // needs both handles to be null on entry.
        dialog.Flags = PD_RETURNDEFAULT;
        RunPrintDialog(dialog);
    }
    // If there is still no printer name, the dialog is skipped and the opening below fails with
    // its message.
    if (g_deviceNames && !info.m_bPreview && !info.m_bDirect) {
        // Copies and collation are left to the driver, as the print loop sends each page once.
        dialog.Flags = info.m_dwDialogFlags | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE;
        dialog.nCopies = 1;
        if (!RunPrintDialog(dialog))
            return false;
        info.m_dwDialogFlags = dialog.Flags;
    }
    info.m_printer = OpenChosenPrinter();
    if (!info.m_printer) {
        // The next try starts from the default printer again.
        g_deviceNames.reset();
        g_deviceMode.reset();
        ShowPrintMessage("No printer can be opened. Install a printer, or choose another, and try again.");
        return false;
    }
    const HDC printer = info.m_printer.get();
    info.m_rectDraw = {0, 0, GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
    info.m_pixelsPerInch = GetDeviceCaps(printer, LOGPIXELSY);
    return true;
}

} // namespace framework

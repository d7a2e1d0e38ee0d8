// The printer that the operator chose, kept for the run.
#pragma once

#include "platform/framework/print/PrintInfo.h"

namespace framework {

void ShowPrintSetup(HWND owner);
/// Opens the printer into `info`, through the print dialog unless it is a preview or a direct print. False when the
/// operator cancels, or has been told that there is no printer.
bool ChoosePrinter(HWND owner, CPrintInfo& info);
/// A message about a print.
void ShowPrintMessage(const char* text);

} // namespace framework

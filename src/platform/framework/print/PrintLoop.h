#pragma once

class CView;

namespace framework {

/// Prints the view's pages, with a dialog from which the operator can cancel.
void PrintView(CView& view, bool direct);
/// Shows the view's pages on the screen. True when the operator asks to print them.
bool PreviewView(CView& view);

} // namespace framework

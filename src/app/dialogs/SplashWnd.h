#pragma once

#include "platform/base/Handles.h"
#include "platform/framework/Wnd.h"

// The edition's picture, shown for a moment at start-up.
class CSplashWnd : public CWnd {
public:
    // The long variant stays three seconds and says that the last run did not end cleanly.
    static void EnableSplashScreen(BOOL bLong, BOOL bEnable);
    static void ShowSplashScreen(CWnd* parent);
};

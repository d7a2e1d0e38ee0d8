#pragma once

#include "platform/base/Handles.h"
#include "platform/framework/Wnd.h"

// The edition's picture, shown for a moment at start-up.
class CSplashWnd : public CWnd {
public:
    // The long variant stays three seconds and says that the last run did not end cleanly.
    static void EnableSplashScreen(bool bLong, bool bEnable);
    // Does nothing while the window is up, or when VTSRES.DLL lacks the picture.
    static void ShowSplashScreen(const CWnd* parent);

private:
    void Show(HWND parent);
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void PostNcDestroy() override { m_bitmap.reset(); }

    static inline bool c_bShowSplashWnd = false;
    static inline bool c_bLongSplash = false;
    UniqueBitmap m_bitmap;
};

#pragma once

#include "app/children/WorkspaceFrame.h"

/// The frame of a workspace that shows video: it opens centred, at the size of the raster or what fits of it.
class CVideoFrame : public CWorkspaceFrame {
public:
    using CWorkspaceFrame::CWorkspaceFrame;

    /// CalcAspectFitSize; the frame's own client area and the MDI client's stand in for a null rectangle.
    void FitToVideo(int& cx, int& cy, const RECT* client = nullptr, const RECT* limit = nullptr) const;

protected:
    RECT DefaultPlacement() const override;
    /// Gives the frame the display aspect again.
    void SnapToVideo();
};

/// The CG editor's frame.
class CChildFrame : public CVideoFrame {
public:
    CChildFrame();

protected:
    void OnEnterSizeMove() override;
    void OnExitSizeMove() override;
    void OnDestroy() override;
};

/// The sequencer's frame, whose height snaps to whole event rows.
class CChildRollFrame : public CWorkspaceFrame {
public:
    CChildRollFrame();

protected:
    void AdjustSize(int& cx, int& cy) const override;
    void OnWindowPosChanging(WINDOWPOS& position) override;
};

/// The animation editor's frame.
class CDveChildFrame : public CVideoFrame {
public:
    CDveChildFrame();

protected:
    void OnEnterSizeMove() override;
    void OnExitSizeMove() override;
    void OnDestroy() override;
};

/// The still store's frame, whose size snaps to whole thumbnails.
class CStoreChildFrame : public CWorkspaceFrame {
public:
    CStoreChildFrame();

protected:
    void AdjustSize(int& cx, int& cy) const override;
};

/// The frame grabber's frame, the only one that Close destroys.
class CFrameChildFrame : public CVideoFrame {
public:
    CFrameChildFrame();

protected:
    void OnEnterSizeMove() override;
    void OnExitSizeMove() override;
    void OnDestroy() override;
};

/// The logo composer's frame, never larger than the composer can use.
class CLogoChildFrame : public CVideoFrame {
public:
    CLogoChildFrame();

protected:
    void AdjustSize(int& cx, int& cy) const override;
};

#pragma once

#include "app/children/WorkspaceFrame.h"

/// The frame of a workspace that shows video: it opens centred, at the size of the raster or what fits of it.
class CVideoFrame : public CWorkspaceFrame {
public:
    using CWorkspaceFrame::CWorkspaceFrame;

    /// CalcAspectFitSize; the frame's own client area and the MDI client's stand in for a null rectangle.
    void FitToVideo(int& cx, int& cy, const RECT* client = nullptr, const RECT* limit = nullptr) const;

protected:
    RECT DefaultPlacement(const RECT& freeArea) const override;
};

/// A video frame that takes the display aspect again whenever the operator has sized it.
class CSnappingVideoFrame : public CVideoFrame {
public:
    using CVideoFrame::CVideoFrame;

protected:
    void OnEnterSizeMove() override;
    void OnExitSizeMove() override;
};

/// The CG editor's frame.
class CChildFrame : public CSnappingVideoFrame {
public:
    CChildFrame();

protected:
    void EndEditor() override;
};

/// The sequencer's frame, whose height snaps to whole event rows.
class CChildRollFrame : public CWorkspaceFrame {
public:
    CChildRollFrame();

protected:
    void AdjustClientSize(SIZE& size) const override;
};

/// The animation editor's frame.
class CDveChildFrame : public CVideoFrame {
public:
    CDveChildFrame();

protected:
    void EndEditor() override;
    void OnEnterSizeMove() override;
    void OnExitSizeMove() override;
};

/// The still store's frame, whose size snaps to whole thumbnails.
class CStoreChildFrame : public CWorkspaceFrame {
public:
    CStoreChildFrame();

protected:
    void AdjustClientSize(SIZE& size) const override;
};

/// The frame grabber's frame, the only one that Close destroys.
class CFrameChildFrame : public CSnappingVideoFrame {
public:
    CFrameChildFrame();

protected:
    void EndEditor() override;
    void OnClose() override;
};

/// The logo composer's frame, never larger than the composer can use.
class CLogoChildFrame : public CVideoFrame {
public:
    CLogoChildFrame();

protected:
    void AdjustClientSize(SIZE& size) const override;
};

#pragma once

#include "editors/print/PictureSheet.h"
#include "job/events/RollEvent.h"
#include "platform/toolkit/PageBindings.h"

/// One print of the job: a picture and a caption for each of its pages and effects.
class Storyboard {
public:
    /// Takes the settings and the job's items as they are now.
    Storyboard();

    UINT PageCount() const;
    /// Asks what to do about on-line files that are out of date. False when the operator cancels.
    bool ChoosePictures();
    void PrintPage(HDC dc, const CPrintInfo& info) const;

private:
    Picture PictureOf(CRollEvent& event) const;

    PageRecord m_settings;
    std::vector<EventRef> m_items;
    bool m_bPrintFromMemory = false;
};

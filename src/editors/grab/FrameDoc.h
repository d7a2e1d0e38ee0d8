#pragma once

#include "platform/framework/views/Document.h"

// The frame-grab workspace's document: only its title.
class FrameDoc : public CDocument {
public:
    bool OnNewDocument() override
    {
        SetTitle("Frame Grab");
        return CDocument::OnNewDocument();
    }
};

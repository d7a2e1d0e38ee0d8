#pragma once

#include "platform/framework/views/Document.h"

// The still-store workspace's document: only its title.
class StoreDoc : public CDocument {
public:
    bool OnNewDocument() override
    {
        SetTitle("Digital Store");
        return CDocument::OnNewDocument();
    }
};

#pragma once

#include "platform/framework/CmdTarget.h"

#include <string>

/// What a view shows. Ours keep nothing in files, so a document is little more than its window's title.
class CDocument : public CCmdTarget {
public:
    /// Runs before the frame and view are made; false abandons the document.
    virtual bool OnNewDocument() { return true; }

    const std::string& GetTitle() const { return m_title; }
    /// The child frame takes the title when it is created.
    void SetTitle(std::string title) { m_title = std::move(title); }

private:
    std::string m_title;
};

// What the CG editor is told when an event is cued or taken.
#pragma once

#include "platform/cgeditor/TakeParams.h"
#include "platform/framework/LiveRecord.h"

#include <string>

class CRollEvent;

// Takes or cues the page that the CG editor holds, which is the current event's.
void SendEditorPage(UINT command);

// The event with its transition, length and channels, and no source.
CGTAKEPARAMS TakeParamsOf(CRollEvent& event);

// The name of the background picture of its page; empty when there is none.
std::string BackgroundOf(const CRollEvent& event);

// TakeParamsOf with the source that the on-line mode calls for. It keeps the path that the record points to.
class EventOutput {
public:
    explicit EventOutput(CRollEvent& event);
    EventOutput(const EventOutput&) = delete;
    EventOutput& operator=(const EventOutput&) = delete;

    CGTAKEPARAMS& Params() { return m_params; }
    LPARAM AsParam() const { return m_record; }

private:
    void ChooseFile(CRollEvent& event);

    CGTAKEPARAMS m_params;
    std::string m_path;
    // The editor honours the parameters only while this vouches for them.
    LiveRecord m_record{m_params};
};

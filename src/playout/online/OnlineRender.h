// Getting single events ready for on-line play-out.
#pragma once

class CRollEvent;
class CTimeCodeField;

// After an editor changed the event: renders it to its file or into memory, or finds its remote background.
// A call from inside another does nothing.
void RenderOnlineFile(CRollEvent* event);

// After an editor sent new times: the event's length follows its duration, and the event before it ends where this
// one starts.
void UpdateEventDuration(CRollEvent* event, const CTimeCodeField* in, const CTimeCodeField* out,
                         const CTimeCodeField* duration);

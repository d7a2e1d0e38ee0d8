/*
 * Wraps the frame-counting reader so that callers deal in packed time codes, and manages the
 * single shared instance in g_pClock. A wait passes the messages it takes to ServeMessage, so the
 * program stays responsive meanwhile.
 */
#include "playout/take/ClockSource.h"

#include "job/Environment.h"
#include "platform/framework/WinApp.h"
#include "playout/take/PlayoutSite.h"
#include "playout/take/Take.h"

namespace {

// A wait takes messages from the queue, and hands them on as the main loop would.
void ServeMessage(MSG& message)
{
    if (CWinApp* app = CurrentApp()) {
        app->ProcessMessage(message);
        return;
    }
    TranslateMessage(&message);
    DispatchMessage(&message);
}

bool IsClockInUse()
{
    return IsTakeInProgress() || CurrentPlayoutSite().IsEditorClockRunning();
}

} // namespace

CTimeCodeReader::CTimeCodeReader(TimeBase& base) : m_reader{g_nFrameRate, ServeMessage, base} {}

PackedTimeCode CTimeCodeReader::GetTimeCode()
{
    return FramesToTimeCode(m_reader.Read());
}

void CTimeCodeReader::SetTimeCode(PackedTimeCode time)
{
    m_reader.Preset(TimeCodeToFrames(time));
}

int CTimeCodeReader::WaitForTrigger(int flags, PackedTimeCode value, const TriggerCallback& callback, int reference)
{
    return m_reader.Wait(flags, TimeCodeToFrames(value), callback, reference);
}

CTimeCodeReader& EnsureClock()
{
    if (!g_pClock)
        g_pClock = std::make_shared<CTimeCodeReader>();
    return *g_pClock;
}

void RestartClock()
{
    // While the clock is in use DropClock does nothing and EnsureClock finds the old one, so the
    // time runs on instead of starting again at zero.
    DropClock();
    EnsureClock();
}

void DropClock()
{
    // This gives up only the global's share: a wait with its own shared_ptr keeps the reader
    // alive.
    if (!IsClockInUse())
        g_pClock.reset();
}

PackedTimeCode ReadClock()
{
    return g_pClock ? g_pClock->GetTimeCode() : 0;
}

#include "playout/take/ClockSource.h"

#include "job/Environment.h"
#include "platform/framework/WinApp.h"
#include "playout/sequencer/EventEditDlg.h"
#include "playout/take/Take.h"

namespace {

bool IsClockInUse()
{
    return IsTakeInProgress() || (g_pSeqEventEdit && g_pSeqEventEdit->m_bLiveClock);
}

} // namespace

CTimeCodeReader::CTimeCodeReader() : m_reader{g_nFrameRate, [](MSG& message) { CurrentApp()->ProcessMessage(message); }}
{
}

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
    DropClock();
    EnsureClock();
}

void DropClock()
{
    if (!IsClockInUse())
        g_pClock.reset();
}

PackedTimeCode ReadClock()
{
    return g_pClock ? g_pClock->GetTimeCode() : 0;
}

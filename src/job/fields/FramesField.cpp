/*
 * Keeps the length of an effect as a frame count and as a speed, and shows and edits one of the
 * two. The conversions between them go through the title editor site, in milliseconds. Typed text
 * is read under the mode it was shown in, the other measure is derived from it, and then the
 * toggle may switch the mode. A repeating page also has an agreed pass length, which typed frames,
 * the spinner's step and the cell's text follow.
 */
#include "job/fields/FramesField.h"

#include "job/Sites.h"
#include "job/events/RollEvent.h"
#include "job/fields/Columns.h"
#include "job/fields/EditorControls.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/controls/ControlMessages.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// ReadValue accepts this mark or a higher one; for a lower number it takes no pass length from the
// record.
constexpr std::uint32_t FORMAT_MARK = 0xFFFF'0002;
constexpr int SPEED_DIGITS = 4;
constexpr int HIGHEST_SPEED = 10;
constexpr int MOST_FRAMES = 9999;
constexpr float SPEED_STEP = 0.1F;
// The edit shows a speed with two decimals, so reading it back gives the speed only to within this.
constexpr double SHOWN_SPEED_ERROR = 0.0051;

// The CG editor's speeds are reckoned at this rate, whatever the job's is.
constexpr std::int64_t SPEED_FRAME_RATE = 30;
constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;

double SpeedForFrames(int frames)
{
    // Division drops the remainder in both directions: 50 frames become 1666 ms, and 1666 ms
    // become 49 frames. A value should therefore not be converted back and forth without need.
    const std::int64_t milliseconds = frames * MILLISECONDS_PER_SECOND / SPEED_FRAME_RATE;
    return g_pTitleEditorSite ? g_pTitleEditorSite->SpeedFromDuration(
                                    static_cast<int>(std::clamp<std::int64_t>(milliseconds, INT_MIN, INT_MAX)))
                              : 0;
}

int FramesForSpeed(double speed)
{
    const int milliseconds = g_pTitleEditorSite ? g_pTitleEditorSite->DurationFromSpeed(speed) : 0;
    return static_cast<int>(milliseconds * SPEED_FRAME_RATE / MILLISECONDS_PER_SECOND);
}

double SoundSpeed(double speed)
{
    // NaN and infinity become 0, so neither typed text nor a stored record can bring them into
    // later reckoning.
    return std::isfinite(speed) ? std::clamp<double>(speed, INT_MIN, INT_MAX) : 0;
}

bool IsRepeatingPage(const CRollEvent& event)
{
    if (!event.IsPage() || event.m_pLayout.empty() || !g_pTitleEditorSite)
        return false;
    const int type = g_pTitleEditorSite->LayoutType(event.m_pLayout);
    return type == TITLE_ANIMATION || type == TITLE_ANIMATION_FILE;
}

void SetUpSpinner(HWND spinner, int maximum, const char* format, float step)
{
    SendMessageA(spinner, WM_POS_SET, POS_MAXIMUM, maximum);
    SendMessageA(spinner, WM_POS_SETFORMAT, 0, reinterpret_cast<LPARAM>(format));
    // The step goes by address, so this must stay a synchronous send: the parameter is gone once
    // the function returns.
    SendMessageA(spinner, WM_POS_SET, POS_STEP_AT_FLOAT, reinterpret_cast<LPARAM>(&step));
}

} // namespace

std::string FormatSpeed(double speed, int digits)
{
    const std::string text = Format("%.*g", digits, speed);
    // A whole number gets a decimal part, so 2 reads "2.0" and can't be taken for a frame count;
    // "2e+04" stays as it is.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

CFramesField::CFramesField(CRollEvent& event)
    : CEventField{event, FIELD_FRAMES, FRAMES_WIDTH}, m_dSpeed{SpeedForFrames(0)}
{
}

void CFramesField::SetSpeedMode(bool frames)
{
    if (!g_bEventPageCreated)
        return;
    // The member holds the opposite of the argument, so equality here means that the mode has
    // changed. Calling again with the current mode marks nothing, and ValueToEditor relies on that
    // to load the spinner.
    if (std::exchange(m_bSpeedMode, !frames) == frames)
        SetModified();
    const HWND spinner = g_pEventEditorSite ? Control(IDC_EVENT_FRAMES_SPIN) : nullptr;
    if (!spinner)
        return;
    if (frames) {
        // One click moves a repeating page by a whole pass, 25 frames if 25 are agreed. The lower
        // bound of 1 keeps a zero pass length from giving a step of nothing.
        SetUpSpinner(spinner, MOST_FRAMES, "%.0f", static_cast<float>(std::max(m_nAgreedFrames, 1)));
        SetSpinnerValue(IDC_EVENT_FRAMES_SPIN, m_nFrames);
        return;
    }
    SetUpSpinner(spinner, HIGHEST_SPEED, "%.2f", SPEED_STEP);
    const auto speed = static_cast<float>(m_dSpeed);
    SendMessageA(spinner, WM_POS_SET, POS_VALUE_AT_FLOAT, reinterpret_cast<LPARAM>(&speed));
}

void CFramesField::ApplySpeedMode(int mode)
{
    if (g_pEventEditorSite && !ShowsBlank(mode))
        SetSpeedMode(IsChecked(IDC_EVENT_FRAMES_TOGGLE));
}

void CFramesField::CopyValue(const CEventField& source)
{
    const auto& other = static_cast<const CFramesField&>(source);
    m_nFrames = other.m_nFrames;
    m_dSpeed = other.m_dSpeed;
    m_bSpeedMode = other.m_bSpeedMode;
    m_nAgreedFrames = other.m_nAgreedFrames;
}

std::string CFramesField::CellText()
{
    if (m_bSpeedMode)
        return FormatSpeed(m_dSpeed, SPEED_DIGITS);
    if (!IsRepeatingPage(Event()))
        return Format("Fr %d", m_nFrames);
    // A zero is filled in from the other number: with 50 in either one and 0 in the other, the
    // cell reads "Fr 50 x 1". Drawing can thus change both members, which is why this method isn't
    // const.
    if (m_nAgreedFrames == 0)
        m_nAgreedFrames = m_nFrames;
    if (m_nFrames == 0)
        m_nFrames = m_nAgreedFrames;
    // With 25 agreed and 100 frames this reads "Fr 25 x 4". The test for zero keeps the division
    // valid when both numbers are 0.
    return Format("Fr %d x %d", m_nAgreedFrames > 1 ? m_nAgreedFrames : m_nFrames,
                  m_nAgreedFrames > 0 ? m_nFrames / m_nAgreedFrames : 1);
}

void CFramesField::Draw(RowCursor& row)
{
    DrawTextCell(row, CellText());
}

void CFramesField::ValueToEditor(int /*mode*/)
{
    SetChecked(IDC_EVENT_FRAMES_TOGGLE, !m_bSpeedMode);
    SetSpeedMode(!m_bSpeedMode);
    SelectTextIfPicked(IDC_EVENT_FRAMES);
}

// A repeating page runs a whole number of times.
void CFramesField::TakeTypedFrames(int frames)
{
    // With 25 agreed, 60 is cut to 50, while 10, zero or a negative number is raised to one pass
    // of 25.
    m_nFrames = m_nAgreedFrames > 1 ? std::max(frames - frames % m_nAgreedFrames, m_nAgreedFrames) : frames;
    m_dSpeed = SpeedForFrames(m_nFrames);
}

void CFramesField::TakeTypedSpeed(double speed)
{
    // A stored 1.23456 is shown as 1.23 and differs by 0.00456 when read back. Without this test,
    // merely leaving the editor would round the speed and mark the event.
    if (std::abs(speed - m_dSpeed) < SHOWN_SPEED_ERROR)
        return;
    m_dSpeed = speed;
    m_nFrames = FramesForSpeed(speed);
    SetModified();
}

void CFramesField::ValueFromEditor()
{
    const int before = m_nFrames;
    const std::string typed = ControlText(IDC_EVENT_FRAMES);
    if (m_bSpeedMode)
        TakeTypedSpeed(SoundSpeed(std::strtod(typed.c_str(), nullptr)));
    else
        TakeTypedFrames(LeadingInt(typed));
    // The toggle comes after the text is read; the other way round, a count of 50 frames would be
    // read as a speed of 50.
    SetSpeedMode(IsChecked(IDC_EVENT_FRAMES_TOGGLE));
    // A changed speed has already been marked by TakeTypedSpeed; the event's times depend on the
    // frames alone.
    if (m_nFrames == before)
        return;
    SetModified();
    ShowTimesOfEvent();
}

void CFramesField::WriteValue(ByteWriter& out) const
{
    out.Int32(m_nFrames);
    out.Double(m_dSpeed);
    out.Int32(m_bSpeedMode);
    out.UInt32(FORMAT_MARK);
    out.Int32(m_nAgreedFrames);
    out.Int32(0);
}

void CFramesField::ReadValue(ByteReader& in)
{
    m_nFrames = in.Int32();
    m_dSpeed = SoundSpeed(in.Double());
    m_bSpeedMode = in.Int32() != 0;
    // The mark is read before the pass length. A negative length becomes 0, which CellText later
    // fills in from the frames.
    m_nAgreedFrames = in.UInt32() >= FORMAT_MARK ? std::max(in.Int32(), 0) : 1;
}

void CFramesField::SetEditorFocus()
{
    ValueToEditor(1);
    FocusEdit(IDC_EVENT_FRAMES);
}

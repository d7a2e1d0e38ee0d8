#include "playout/sequencer/time/TimeCodeEdit.h"

#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/framework/WindowTools.h"

#include <windowsx.h>

#include <algorithm>
#include <array>

namespace {

constexpr int TEXT_LENGTH = 11;
constexpr int PART_WIDTH = 3; // two digits and a colon

bool IsColonPosition(int position)
{
    return position < TEXT_LENGTH && position % PART_WIDTH == PART_WIDTH - 1;
}

bool IsDigit(UINT character)
{
    return character >= '0' && character <= '9';
}

bool IsValidText(std::string_view text)
{
    if (text.size() != TEXT_LENGTH)
        return false;
    for (int position = 0; position < TEXT_LENGTH; ++position) {
        if (IsColonPosition(position) ? text[position] != ':' : !IsDigit(text[position]))
            return false;
    }
    return true;
}

std::array<int, 4> ParseText(std::string text)
{
    text.resize(TEXT_LENGTH, ' ');
    std::array<int, 4> parts{};
    for (size_t part = 0; part < parts.size(); ++part)
        parts[part] = LeadingInt(text.substr(part * PART_WIDTH, 2));
    return parts;
}

int OffColon(int position)
{
    return IsColonPosition(position) ? position + 1 : position;
}

int MoveRight(int caret)
{
    return OffColon(std::min(caret + 1, TEXT_LENGTH));
}

int MoveLeft(int caret)
{
    const int position = std::max(caret - 1, 0);
    return IsColonPosition(position) ? position - 1 : position;
}

} // namespace

void CTimeCodeEdit::SetTime(int hours, int minutes, int seconds, int frames)
{
    const std::int64_t rate = m_nFrameRate;
    const std::int64_t total = ((hours * 60LL + minutes) * 60 + seconds) * rate + frames;
    const bool negative = std::min({hours, minutes, seconds, frames}) < 0;
    const std::int64_t held = negative ? 0 : std::min(total, 24 * 3600 * rate - 1);
    const auto whole = static_cast<int>(held / rate);
    m_pszText = Format("%02d:%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60, static_cast<int>(held % rate));
    ShowText();
}

void CTimeCodeEdit::GetTime(int* hours, int* minutes, int* seconds, int* frames)
{
    UpdateFromWindow();
    std::tie(*hours, *minutes, *seconds, *frames) = std::tuple_cat(ParseText(m_pszText));
}

LRESULT CTimeCodeEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT && !m_bSettingText) {
        const auto* text = reinterpret_cast<const char*>(lParam);
        if (!text || !IsValidText(text))
            return FALSE;
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        UpdateFromWindow();
        return result;
    }
    return message == WM_CONTEXTMENU ? 0 : CWnd::WindowProc(message, wParam, lParam);
}

CTimeCodeEdit::Selection CTimeCodeEdit::GetSelection() const
{
    const auto range = static_cast<DWORD>(Send(EM_GETSEL));
    return {LOWORD(range), HIWORD(range)};
}

void CTimeCodeEdit::PutCaret(int position) const
{
    Send(EM_SETSEL, position, position);
}

// Setting a text clears the edit's modified mark, by which its owner knows of typing that is not yet committed.
void CTimeCodeEdit::ShowText()
{
    if (!HasWindow() || Text() == m_pszText)
        return;
    const ScopedValue setting{m_bSettingText, true};
    const LRESULT modified = Send(EM_GETMODIFY);
    SetWindowTextA(m_hWnd, m_pszText.c_str());
    Send(EM_SETMODIFY, modified);
}

void CTimeCodeEdit::UpdateFromWindow()
{
    const auto [hours, minutes, seconds, frames] = ParseText(HasWindow() ? Text() : m_pszText);
    SetTime(hours, minutes, seconds, frames);
}

// A text that a paste has spoilt gives way to the last good one.
void CTimeCodeEdit::Overwrite(int start, int end, char digit)
{
    if (const std::string text = Text(); IsValidText(text)) {
        m_pszText = text;
        for (int position = start; position < std::min(end, TEXT_LENGTH); ++position) {
            if (!IsColonPosition(position))
                m_pszText[position] = digit;
        }
    }
    ShowText();
    Send(EM_SETMODIFY, TRUE);
}

void CTimeCodeEdit::OnKeyDown(UINT key, UINT /*repeat*/, UINT flags)
{
    const Selection selection = GetSelection();
    if (IsKeyHeld(VK_SHIFT)) {
        if (key == VK_LEFT || key == VK_RIGHT)
            Default();
    }
    else if (selection.end > selection.start)
        OnKeyOverSelection(key, selection);
    else
        OnKeyAtCaret(key, flags, OffColon(selection.start));
}

void CTimeCodeEdit::OnKeyOverSelection(UINT key, Selection selection)
{
    if (key == VK_DELETE) {
        Overwrite(selection.start, selection.end, '0');
        PutCaret(OffColon(selection.end));
    }
    else if (key == VK_LEFT || key == VK_RIGHT) {
        POINT point{};
        GetCaretPos(&point);
        const int caret = LOWORD(Send(EM_CHARFROMPOS, 0, MAKELPARAM(point.x, point.y)));
        PutCaret(key == VK_LEFT ? MoveLeft(std::min(caret, TEXT_LENGTH)) : MoveRight(caret));
    }
}

void CTimeCodeEdit::OnKeyAtCaret(UINT key, UINT flags, int caret)
{
    PutCaret(caret);
    switch (key) {
    case VK_END:
        UpdateFromWindow();
        Default();
        break;
    case VK_HOME:
        Default();
        break;
    case VK_UP:
    case VK_DOWN:
        break;
    case VK_DELETE:
        Overwrite(caret, caret + 1, '0');
        PutCaret(MoveRight(caret));
        break;
    case VK_BACK:
        Overwrite(MoveLeft(caret), MoveLeft(caret) + 1, '0');
        PutCaret(MoveLeft(caret));
        break;
    case VK_LEFT:
        PutCaret(MoveLeft(caret));
        break;
    case VK_RIGHT:
        PutCaret(MoveRight(caret));
        break;
    default:
        if (flags & KF_EXTENDED)
            Default();
    }
}

void CTimeCodeEdit::OnChar(UINT character, UINT /*repeat*/, UINT /*flags*/)
{
    const Selection selection = GetSelection();
    if (IsDigit(character)) {
        const int caret = OffColon(selection.start);
        Overwrite(selection.start, selection.end, '0');
        Overwrite(caret, caret + 1, static_cast<char>(character));
        PutCaret(MoveRight(caret));
    }
    else if (character < ' ' && character != VK_BACK && selection.start == selection.end)
        Default();
}

void CTimeCodeEdit::OnKillFocus(HWND /*next*/)
{
    UpdateFromWindow();
    Default();
}

// The edit's own menu could cut or paste the text out of shape.
void CTimeCodeEdit::OnRButtonDown(UINT /*flags*/, POINT /*point*/) {}

#pragma once

// What every verb of the control language shares: its words, and its ways into the program.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

struct ControlCommand {
    std::string object; // in lower case
    std::string argument;
};

struct ControlAnswer {
    int value = 0;
    std::string text{};
};

template <class Value>
struct Keyword {
    std::string_view word;
    Value value;
};

// The value of the first word that the text begins with. So a longer word must come before its own beginning.
template <class Value, size_t COUNT>
std::optional<Value> MatchKeyword(std::string_view text, const Keyword<Value> (&table)[COUNT])
{
    for (const Keyword<Value>& keyword : table)
        if (text.starts_with(keyword.word))
            return keyword.value;
    return std::nullopt;
}

// An argument counts as a number when it begins with a digit.
std::optional<int> NumberArgument(std::string_view argument);

void SendFrameCommand(UINT command);
void PostFrameCommand(UINT command);

// Each of these is null while there is no such window.
HWND BarWindow(UINT barId);
HWND RunPanelWindow();

// Puts a text into the shot box's number field; false when there is no shot box.
bool EnterShotNumber(const std::string& text);

// Makes a strip position current in the strip, the event list and the CG editor.
void GoToItem(int position);

// The shot box's controls and commands. Only #defines, so that resource scripts can include it.
#pragma once

#define IDD_SHOT_BOX 11078

#define IDC_SHOT_LEARN 11020
#define IDC_SHOT_SCROLL_UP 11021
#define IDC_SHOT_SCROLL_DOWN 11022
#define IDC_SHOT_FIND 11023   // lParam SHOT_FIND_SILENTLY: no message when the store has no such image
#define IDC_SHOT_SOURCE 11024 // unchecked: the store; checked: the play list
#define IDC_SHOT_BACKSPACE 11025
#define IDC_SHOT_PRESET_FIRST 11030
#define IDC_SHOT_PRESET_LAST 11033
#define IDC_SHOT_PREVIEW 19600
#define IDC_SHOT_TAKE 19601
#define IDC_SHOT_NUMBER 19602
#define IDC_SHOT_CHANNEL_1 19603
#define IDC_SHOT_CHANNEL_2 19604
#define IDC_SHOT_CHANNEL_3 19605
#define IDC_SHOT_DIGIT_0 19607
#define IDC_SHOT_DIGIT_9 19616
#define IDC_SHOT_CLEAR 19620

// Commands without a control.
#define ID_SHOT_STEP_BACK 11008
#define ID_SHOT_STEP_FORWARD 11009
#define ID_SHOT_FOLLOW_WORKSPACE 11034
#define ID_SHOT_SHOW_NUMBER 11035 // lParam: the image number
#define ID_SHOT_MOVE_LINES 11108  // lParam: lines, signed

#define SHOT_FIND_SILENTLY 1

// What fields do to the event editor's controls, by their ids. All but the first two need the editor to exist.
#pragma once

#include "job/ControlIds.h"

#include <optional>
#include <string>

bool IsEditorOnScreen();
// Whether fields write their values into the controls at present.
bool EditorShowsValues();

void EnableControl(int id, bool enabled);
void FocusControl(int id);

std::string ControlText(int id);
void SetControlText(int id, const std::string& text);
void SelectAllText(int id);

// The chosen entry of a combo box; -1 is none.
int ComboChoice(int id);
void SetComboChoice(int id, int index);

bool IsChecked(int id);
void SetChecked(int id, bool checked);
// Of a run of buttons, by the position in it. A position outside the run unchecks them all.
void CheckOneOf(int firstId, int lastId, int position);
std::optional<int> CheckedOneOf(int firstId, int lastId);

// The spinner writes the number into its edit.
void SetSpinnerValue(int id, int value);

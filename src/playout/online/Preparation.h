// The steps of getting an event ready that the generator and the render after an edit have in common.
#pragma once

#include <string>

class CRollEvent;

// Lets go of what was prepared for the event and, when it is played from memory, has the editor keep its page there.
void StartPreparation(CRollEvent& event);

// Pre-loads the page or notes its file as the source, and with `writeFile` renders the editor's page to `path`.
// False when that file could not be written; the event then stays stale.
bool FinishPreparation(CRollEvent& event, const std::string& path, bool writeFile);

// Marks in the event's source field whether its remote background can be had, and answers that.
bool CheckRemoteBackground(CRollEvent& event, const std::string& background);

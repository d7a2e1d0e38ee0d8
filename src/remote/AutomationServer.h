#pragma once

// The program as the automation server "TESSALY.REMOTECG".

// Lets clients in. Call it once the frame is up, and only when remote access is on and OLE was initialised.
void StartAutomationServer();
// Refreshes the class's entries in the Windows registry, by which a client finds or launches the program.
void UpdateAutomationRegistry();
// Lets no further client in. Call it before OLE is shut down; harmless when the server never started.
void StopAutomationServer();

// For the frame's close: while clients still hold objects this answers true, and the last release ends the program.
[[nodiscard]] bool StayForAutomationClients();

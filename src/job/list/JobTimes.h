#pragma once

// Works out every event's start, end and duration from the groups' triggers and the events' lengths and waits. Under
// a timed trigger each event starts where the one before it ended; under Manual and GPI each starts at 0.
// The times follow from other values, so no field is marked as changed.
void RecalcJobTimes();

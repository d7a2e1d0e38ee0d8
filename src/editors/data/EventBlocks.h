#pragma once

// What the puts and the gets share: the event that a callback is about, and the effect block's layout.

#include "job/events/RollEvent.h"

#include <cstddef>

// Where an effect's data keeps what the program reads and writes.
constexpr std::size_t EFFECT_STAMP_OFFSET = 28;
constexpr std::size_t EFFECT_FRAMES_OFFSET = 32;
constexpr std::size_t EFFECT_IN_TIME_OFFSET = 36;
constexpr std::size_t EFFECT_POSITION_OFFSET = 40;
constexpr std::size_t EFFECT_NAME_OFFSET = 44;

// The data pointers that the editors pass to one another, each handed back once.
Bytes& Mailbox(int code);

bool IsDataCode(int code);
// g_pCallbackEvent, else the current event.
CRollEvent* CallbackOrCurrentEvent();
// The kind that the sequencer's editor data mode is about; a CG page in every other case.
EventKind WantedKind();
// Whether the event is of that kind, with any playable one standing in for a CG page.
bool IsAcceptedEvent(const CRollEvent& event);

// These do nothing, or give 0, where the block is too short.
std::int32_t ReadWordAt(ByteView block, std::size_t offset);
void WriteWordAt(Bytes& block, std::size_t offset, std::int32_t value);

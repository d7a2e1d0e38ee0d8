#pragma once

// The settings that change the job: most act on the current event, and each marks what it changes.

#include "job/fields/EventField.h"

#include <string>

void SetEventTime(FieldKind kind, const std::string& argument);
void SetEventTransition(const std::string& argument);
void SetEventPattern(const std::string& argument);
void SetEventSpeed(const std::string& argument);
void SetEventFrames(const std::string& argument);
void SetEventWait(const std::string& argument);
void SetEventName(const std::string& argument);
void SetEventRenderName(const std::string& argument);
void SetEventChannels(const std::string& argument);
void SetPageText(const std::string& argument);
void SetPageTemplate(const std::string& argument);
void SetPageBackground(const std::string& argument);
void SetGroupTriggers(const std::string& argument);
void SetJobPosition(const std::string& argument);

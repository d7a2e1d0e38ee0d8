// Records of a job that are known by name, such as an event's paint images.
#pragma once

#include "platform/base/Bytes.h"

#include <string>

// The scrap book's temporary entry of that name, else the job's record; empty when there is neither.
Bytes LoadNamedRecord(const std::string& name);

// What the job file commands ask and tell the operator.
#pragma once

#include "job/list/JobEvents.h"

#include <cstdint>
#include <optional>
#include <string>

// A job is neither opened nor given a new name on a drive with less room than this.
constexpr std::uint64_t LEAST_FREE_SPACE = 1'024'000;
constexpr char LOW_SPACE_CAPTION[] = "Tessaly/CG";

// An exclamation over the frame, by default under the product's title.
void ShowJobFileError(const std::string& text, const char* caption = nullptr);

enum class JobDialog {
    Open,
    Save
};

// The full path chosen in the job file dialog; nothing on Cancel.
std::optional<std::string> BrowseJobFile(JobDialog purpose);

enum class SaveAnswer {
    Save,
    Discard,
    Keep // the question was closed without an answer: the job and its changes stay as they are
};

SaveAnswer AskToSave(JobModifiedState state);

// Writes the job in memory to a file, so that at every instant the file's name holds a whole job, old or new.
#pragma once

#include <string>

enum class JobFileWrite {
    Save,
    SaveAs
};

// Puts a new generation under the path and keeps the one before as its backup, serving takes, cues and clients between
// its records. The open job's path and folders stay; its marks come off as it is written, and whatever changes
// meanwhile stays marked. On failure both files are as they were, the marks are back and the operator has been told.
[[nodiscard]] bool WriteJobFile(const std::string& path, JobFileWrite purpose);

// Adds what is marked changed to the open job file, all of it or none; a failure is reported as the records' own.
[[nodiscard]] bool WriteJobChanges();

// Copies the start group's on-line picture beside the job file, for programs that show jobs as pictures.
void SaveJobThumbnail();

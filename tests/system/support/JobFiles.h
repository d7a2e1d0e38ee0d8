#pragma once

// Job files, read and made record by record without the program's own job model.

#include "platform/base/Bytes.h"
#include "platform/recorddb/RecordDb.h"

#include <map>
#include <string>
#include <vector>

using Records = std::map<DbKey, Bytes>;

Records ReadRecords(const std::string& path);
// Replaces the file.
void WriteRecords(const std::string& path, const Records& records);

// The shown names of the pages, in the job's order.
std::vector<std::string> PageNames(const Records& job);

// A journal such as SQLite leaves beside a file when a write is cut short, which played back makes the file beside it
// hold these pages: another record file's bytes, or junk. `pageSize` is the file's own when it is 0.
Bytes JournalOfPages(ByteView pages, std::uint32_t pageSize = 0);

// A job of that many copies of the given job's first page, each with an id of its own, in groups of that size.
Records MultiplyFirstPage(const Records& job, int pages, int pagesPerGroup = 50);

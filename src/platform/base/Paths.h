#pragma once

// Paths are 8-bit texts like all others. std::filesystem would read them as UTF-8, so go through ToFilesystemPath.

#include <filesystem>
#include <string>
#include <string_view>

std::string ProgramFile();
// The running program's folder, without a closing backslash (unless it is a drive's root).
std::string ProgramFolder();

std::string JoinPath(std::string_view folder, std::string_view name);
// "C:\jobs\news.tlj" has the folder "C:\jobs", the file name "news.tlj", the stem "news" and the extension ".tlj".
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);
std::string StemOf(std::string_view path);
std::string ExtensionOf(std::string_view path);
// Replaces or adds the extension, given with its dot; an empty one removes it.
std::string WithExtension(std::string_view path, std::string_view extension);
bool HasExtension(std::string_view path, std::string_view extension);

// Whether the path names its drive or begins at a root.
bool IsAbsolutePath(std::string_view path);
// Made absolute against the current folder, without "." and "..".
std::string FullPath(std::string_view path);
bool IsSamePath(std::string_view a, std::string_view b);
// Whether a name from outside can only name a file inside the folder that it is joined to:
// no separators, no reserved characters, no "..", and no device such as CON or COM1.
bool IsPlainFileName(std::string_view name);
// Whether opening the path would reach a device such as COM1 or NUL instead of a file, in any folder and with any
// extension. Such a device may block whoever reads it, so a path from outside is refused before it is touched.
bool NamesDevice(std::string_view path);

std::filesystem::path ToFilesystemPath(std::string_view path);

// The files the inspection variables name (TOVRELL_DUMP, TOVRELL_SNAPSHOT):
// why a path cannot take a file, and replacing a file's contents so that a
// reader sees either the old or the new bytes, never a part.
#pragma once

#include <string>

namespace rt::inspect {

// Why no file can be written at `path`: it names a folder, or its folder
// is missing or is not a folder. Empty when nothing speaks against it.
std::string OutputPathProblem(const std::string& path);

// Writes `bytes` to a new temporary file in the target's own folder and
// renames it over `path`; the temporary file is removed whenever a step
// fails, so none is ever left behind. Empty on success, else the reason.
std::string ReplaceFileContents(const std::string& path, const std::string& bytes);

}  // namespace rt::inspect

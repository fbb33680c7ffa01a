// Safe mode (--safe) for sources one did not write: no commands are run, and
// every file the run opens lies inside the folders the command line allows.
#pragma once
#include <string>

// Exit status of every refusal under --safe.
constexpr int SAFE_MODE_EXIT = 4;

// Fixes the allowed folders: that of the first source file and each include
// folder given on the command line, by their real paths. Called once before
// pass 1, after the working directory is known; nothing happens without --safe.
void StartSafeMode();

// The real path that opening path would reach: the longest existing leading
// part resolved with realpath() (symbolic links and ".." steps followed), the
// steps not created yet appended to it; a link that points at nothing counts
// as the file it would create. Relative paths start at the working directory.
std::string ResolvedPath(const char* path);

// True when path lies inside an allowed folder, or when --safe is not given.
bool IsPathAllowed(const char* path);

// Every file the run opens, for reading or for writing, is checked here just
// before: under --safe a file outside the allowed folders is a fatal error
// naming the file. An empty path (a file found nowhere) is left to the
// caller's own open error.
void CheckFileAccess(const char* path);

// Program entry, pass driver and the fatal stop.
#pragma once
#include <string>

constexpr int MAX_SOURCE_FILES = 128;

extern int pass;
extern char SourceFNames[MAX_SOURCE_FILES][260];
extern int SourceFNamesCount;
extern std::string CurrentDirectory;  // directory of the file being read (the working directory outside files)
extern bool OutputFilesOpen;          // from the start of pass 3 until the files are closed after the passes

void InitPass(int p);
void PrintPassStatus();
void ShowLogo();
void ShowCopyright();
void ShowHelp();
[[noreturn]] void ExitASM(int status);

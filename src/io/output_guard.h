// No output of a run overwrites a file that the run reads, nor a file that
// it writes as another kind of output: a mistyped name must not cost the
// sources or a finished disk image.
#pragma once
#include <cstdio>

// The writers of a run. One writer may rewrite its own file (two OUTPUT
// directives naming one file, SAVETRD adding to the image EMPTYTRD made);
// a file written by one kind is never created, truncated or rewritten by
// another.
enum class OutputKind {
  Output,       // OUTPUT
  Raw,          // --raw
  Export,       // --exp and EXPORT
  Listing,      // --lst
  Symbols,      // --sym
  LabelList,    // LABELSLIST
  MemoryImage,  // SAVEBIN
  Snapshot,     // SAVESNA
  Tape,         // SAVETAP and the tape directives
  DiskImage,    // EMPTYTRD, SAVETRD
  Hobeta,       // SAVEHOB
};

// A file read in this run (a source, an include, a script or a binary
// file), found at `path` and named `shown` in messages. Reading a file that
// the run writes is fatal as well.
void NoteSourceFile(const char* path, const char* shown);

// Every writer calls this before it creates, truncates or rewrites `path`.
// Under --safe a file outside the allowed folders is refused first
// (CheckFileAccess). Then a file that the run reads or has written as another kind (the same device
// and inode, or the same full path when it does not exist yet) is a fatal
// error naming `path`, and nothing is written to it. The file then counts
// as written by `kind`, and against the bound on files written in a run.
void CheckOutputPath(const char* path, OutputKind kind);

// Before pass 1: the files named on the command line (--lst, --sym, --exp,
// --raw) must differ from each other and from the source files.
void CheckCommandLineOutputs();

// The listing is created before pass 1 reads a line, when the includes of
// the run are not known yet. An existing file is therefore not truncated at
// once: the reports of passes 1 and 2 wait in memory, and the file is
// rewritten with them when pass 3 begins, or at a fatal stop, unless the
// run has read it in between. Returns the stream for the listing, or null
// when the file cannot be created or opened for writing.
FILE* OpenListingFile(const char* path);
// Pass 3 begins or the run stops: the listing reaches its file.
void CommitListingFile();

// The files a run reads and writes, by identity, so that no writer destroys
// an input or another writer's file.
#include "io/output_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "driver/options.h"
#include "driver/safe_mode.h"
#include "io/listing.h"

namespace {

using FileId = std::pair<dev_t, ino_t>;

// Where a name leads: an existing regular file by device and inode, a file
// that does not exist yet by its full path. Other files (devices, pipes)
// hold nothing that writing could lose and are never compared.
struct Target {
  enum { Regular, Missing, Other } form;
  FileId id;
  std::string path;
};

std::set<FileId> sourceFiles;                               // every regular file read in this run
std::map<FileId, OutputKind> writtenFiles;                  // every regular file written, by its writer
std::vector<std::pair<std::string, OutputKind>> announced;  // written by full path, not found on disk yet
FILE* pendingListing = nullptr;                             // an existing listing file, rewritten when pass 3 begins
char* earlyReports = nullptr;                               // the listing's text until then (open_memstream)
size_t earlyReportsLength = 0;

Target Identify(const char* path) {
  struct stat st;
  if (stat(path, &st) != 0) return {Target::Missing, {}, ResolvedPath(path)};
  if (!S_ISREG(st.st_mode)) return {Target::Other, {}, {}};
  return {Target::Regular, {st.st_dev, st.st_ino}, {}};
}

// Files announced by full path before they existed take their identity
// once their writer has created them.
void SettleAnnounced() {
  for (size_t i = 0; i < announced.size();) {
    Target t = Identify(announced[i].first.c_str());
    if (t.form != Target::Regular) {
      ++i;
      continue;
    }
    writtenFiles.emplace(t.id, announced[i].second);
    announced.erase(announced.begin() + (long)i);
  }
}

// The writer that the run used for this target, if any other than `kind`.
bool WrittenByOther(const Target& t, OutputKind kind) {
  if (t.form == Target::Regular) {
    auto found = writtenFiles.find(t.id);
    return found != writtenFiles.end() && found->second != kind;
  }
  for (const auto& a : announced)
    if (a.first == t.path && a.second != kind) return true;
  return false;
}

void Refuse(const char* message, const char* path) { Error(message, path, EStatus::Fatal, 4); }

bool IsSourceFile(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && sourceFiles.count({st.st_dev, st.st_ino});
}

bool SameTarget(const Target& a, const Target& b) {
  if (a.form != b.form || a.form == Target::Other) return false;
  return a.form == Target::Regular ? a.id == b.id : a.path == b.path;
}

}  // namespace

void NoteSourceFile(const char* path, const char* shown) {
  Target t = Identify(path);
  if (t.form != Target::Regular) return;
  SettleAnnounced();
  // Noted first, so that the listing, which waits for pass 3, is not
  // written over it at the fatal stop.
  sourceFiles.insert(t.id);
  if (writtenFiles.count(t.id)) Refuse(msg::OutputIsSource, shown);
}

void CheckOutputPath(const char* path, OutputKind kind) {
  CheckFileAccess(path);  // under --safe, only inside the allowed folders
  CountFileWritten();
  SettleAnnounced();
  Target t = Identify(path);
  if (t.form == Target::Other) return;
  if (t.form == Target::Regular && sourceFiles.count(t.id)) Refuse(msg::OutputIsSource, path);
  if (WrittenByOther(t, kind)) Refuse(msg::OutputIsOtherOutput, path);
  if (t.form == Target::Regular)
    writtenFiles.emplace(t.id, kind);
  else
    announced.emplace_back(t.path, kind);
}

void CheckCommandLineOutputs() {
  for (int i = 0; i < SourceFNamesCount; ++i) {
    char* path = GetPath(SourceFNames[i], true);
    NoteSourceFile(path, SourceFNames[i]);
    delete[] path;
  }
  // Each file named on the command line, compared with the sources and with
  // the names before it.
  std::vector<Target> named;
  for (const std::string* name :
       {&Options::ListingFName, &Options::SymbolListFName, &Options::ExportFName, &Options::RAWFName}) {
    if (name->empty()) continue;
    Target t = Identify(name->c_str());
    if (t.form == Target::Regular && sourceFiles.count(t.id)) Refuse(msg::OutputIsSource, name->c_str());
    for (const Target& earlier : named)
      if (SameTarget(earlier, t)) Refuse(msg::OutputIsOtherOutput, name->c_str());
    named.push_back(t);
  }
}

FILE* OpenListingFile(const char* path) {
  Target t = Identify(path);
  if (t.form != Target::Regular) return fopen(path, "w");
  FILE* file = fopen(path, "r+");
  if (!file) return nullptr;
  FILE* early = open_memstream(&earlyReports, &earlyReportsLength);
  if (early) {
    pendingListing = file;
    return early;
  }
  // Without memory for the early reports the file is truncated at once, as
  // a new listing would be.
  if (ftruncate(fileno(file), 0) != 0) Error(msg::WriteError, path, EStatus::Fatal, -4);
  return file;
}

void CommitListingFile() {
  if (!pendingListing) return;
  FILE* file = pendingListing;
  FILE* early = FP_ListingFile;
  pendingListing = nullptr;
  FP_ListingFile = nullptr;
  fclose(early);
  if (IsSourceFile(fileno(file))) {
    // The run has read the file since: it keeps its contents.
    fclose(file);
  } else {
    FP_ListingFile = file;
    if (ftruncate(fileno(file), 0) != 0) Error(msg::WriteError, nullptr, EStatus::Fatal, -4);
    // A short write shows in the stream's error flag when the listing is closed.
    if (earlyReportsLength) fwrite(earlyReports, 1, earlyReportsLength, file);
  }
  free(earlyReports);
  earlyReports = nullptr;
  earlyReportsLength = 0;
}

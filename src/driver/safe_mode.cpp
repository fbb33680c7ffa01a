// Safe mode: the allowed folders and the check that every file open passes.
#include "driver/safe_mode.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "driver/driver.h"
#include "driver/errors.h"
#include "driver/options.h"

namespace {

std::vector<std::string> AllowedFolders;  // real paths of the allowed folders, set by StartSafeMode

constexpr int MAX_LINK_STEPS = 40;  // dangling links followed before a path counts as plain (a loop)

std::string WorkingDirectory() {
  char cwd[PATH_MAX];
  return getcwd(cwd, sizeof cwd) ? cwd : "/";
}

std::string Absolute(const char* path) { return path[0] == '/' ? path : WorkingDirectory() + "/" + path; }

// Removes empty and "." steps and takes ".." back one step. Only applied to
// a real path followed by steps that do not exist, which hold no links.
std::string Normalised(const std::string& path) {
  std::string out;
  for (size_t i = 0; i < path.size();) {
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    const std::string step = path.substr(i, j - i);
    i = j + 1;
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      out.erase(out.rfind('/') == std::string::npos ? 0 : out.rfind('/'));
      continue;
    }
    out += "/" + step;
  }
  return out.empty() ? "/" : out;
}

bool RealPath(const std::string& path, std::string& real) {
  std::unique_ptr<char, decltype(&free)> resolved(realpath(path.c_str(), nullptr), free);
  if (!resolved) return false;
  real = resolved.get();
  return true;
}

// The target of a link at path, made absolute; false when path is no link.
bool LinkTarget(const std::string& path, const std::string& parent, std::string& target) {
  char text[PATH_MAX];
  const ssize_t n = readlink(path.c_str(), text, sizeof text - 1);
  if (n < 0) return false;
  text[n] = 0;
  target = text[0] == '/' ? std::string(text) : parent + "/" + text;
  return true;
}

bool Inside(const std::string& real, const std::string& folder) {
  if (folder == "/") return true;
  return real.compare(0, folder.size(), folder) == 0 && (real.size() == folder.size() || real[folder.size()] == '/');
}

void AllowFolder(const char* folder) {
  std::string real;
  if (*folder && RealPath(Absolute(folder), real)) AllowedFolders.push_back(real);
}

}  // namespace

void StartSafeMode() {
  AllowedFolders.clear();
  if (!Options::IsSafeMode) return;
  if (SourceFNamesCount > 0) {
    std::unique_ptr<char[]> path(GetPath(SourceFNames[0], true));
    if (char* slash = strrchr(path.get(), '/')) {
      *slash = 0;
      AllowFolder(slash == path.get() ? "/" : path.get());
    }
  }
  // The first entry is the working directory the program puts in itself;
  // only the folders the command line names count.
  bool first = true;
  for (const std::string& dir : Options::IncludeDirsList) {
    if (!first) AllowFolder(dir.c_str());
    first = false;
  }
  // The files the command line names are refused before pass 1 already,
  // instead of when they are first opened.
  for (const std::string* name :
       {&Options::ListingFName, &Options::RAWFName, &Options::ExportFName, &Options::SymbolListFName})
    CheckFileAccess(name->c_str());
}

std::string ResolvedPath(const char* path) {
  std::string head = Absolute(path);
  std::string rest;  // the trailing steps that do not exist
  for (int links = 0;;) {
    std::string real;
    if (RealPath(head, real)) return Normalised(real + "/" + rest);
    const size_t slash = head.rfind('/');
    const std::string parent = slash ? head.substr(0, slash) : "/";
    std::string target;
    if (links < MAX_LINK_STEPS && LinkTarget(head, parent, target)) {
      // A link to nothing: opening it for writing creates its target.
      ++links;
      head = target;
      continue;
    }
    const std::string step = head.substr(slash + 1);
    rest = rest.empty() ? step : step + "/" + rest;
    head = parent;
  }
}

bool IsPathAllowed(const char* path) {
  if (!Options::IsSafeMode) return true;
  const std::string real = ResolvedPath(path);
  for (const std::string& folder : AllowedFolders)
    if (Inside(real, folder)) return true;
  return false;
}

void CheckFileAccess(const char* path) {
  if (Options::IsSafeMode && *path && !IsPathAllowed(path))
    Error("File outside the source and include folders (--safe)", path, EStatus::Fatal, SAFE_MODE_EXIT);
}

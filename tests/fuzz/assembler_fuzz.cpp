// A libFuzzer target over the whole assembler: each input is a source (and
// optionally more files and a few options), assembled by the full program in
// a child process, in a sandbox folder, under --safe.
//
// The assembler is process-global state with exit paths that end the
// process (every fatal error), so each input runs in a forked child. The
// child's coverage counters are handed back to the parent through shared
// memory when it exits, so that libFuzzer sees what the input reached. A
// child that dies of a signal or uses more memory than allowed makes the
// parent abort, which libFuzzer reports with the input; one that runs too
// long is caught by libFuzzer's own timeout.
//
// Input format:
//   ;@ --tarvex-mode --lst=out.lst      optional first line: options (only those below)
//    ... source text of main.asm ...
//   ;@file sub/defs.asm                 the text after it, up to the next such line,
//    ... text of sub/defs.asm ...       is another file of the sandbox
//
// Environment: ZELMAR_FUZZ_VERBOSE=1 keeps the assembler's output and shows
// the command line; ZELMAR_FUZZ_RSS_MB (default 2048) and
// ZELMAR_FUZZ_CHILD_SECONDS (default 60) bound one child.
#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

int ZelmarMain(int argc, const char** argv);  // the program's main, renamed for this target

// The coverage counters of the instrumented code (coverage_counters.cpp), in
// the libFuzzer build only.
uint8_t* CoverageCountersBegin() __attribute__((weak));
uint8_t* CoverageCountersEnd() __attribute__((weak));

extern "C" {
void __sanitizer_set_report_fd(void* fd) __attribute__((weak));

// A sanitizer report aborts the child, so that the parent sees a signal;
// leaks at the assembler's fatal exits are no findings.
const char* __asan_default_options() { return "abort_on_error=1:detect_leaks=0"; }
const char* __ubsan_default_options() { return "abort_on_error=1:halt_on_error=1:print_stacktrace=1"; }
}

namespace {

std::string Sandbox;                // the folder inputs are assembled in, the children's working directory
uint8_t* Counters = nullptr;        // the coverage counters of this process
uint8_t* SharedCounters = nullptr;  // the child's counters on their way to the parent
size_t CounterCount = 0;
int ReportFd = 2;  // the parent's standard error, for the child's reports
bool Verbose = false;
unsigned long RssLimitMb = 2048;
unsigned ChildSeconds = 60;

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = getenv(name);
  return text && *text ? strtoul(text, nullptr, 10) : fallback;
}

void Report(const char* text) {
  if (write(ReportFd, text, strlen(text)) < 0) {
  }
}

// --- The input -------------------------------------------------------------

// A file name of one or two plain steps: no "..", no absolute path.
bool SafeName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name.front() == '/' || name.back() == '/') return false;
  int steps = 1;
  size_t start = 0;
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i < name.size() && name[i] != '/') {
      const char c = name[i];
      if (!isalnum((unsigned char)c) && c != '_' && c != '-' && c != '.') return false;
      continue;
    }
    const std::string step = name.substr(start, i - start);
    if (step.empty() || step == "." || step == "..") return false;
    if (i < name.size()) ++steps;
    start = i + 1;
  }
  return steps <= 2;
}

// Options an input may ask for: flags, and options whose value is a plain name or a number.
// clang-format off
const char* const Flags[] = {
    "--tarvex-mode", "--kelvo-mode", "--dirbol", "--reversepop", "--dos866", "--lstlab", "--lst", "--fullpath",
    "--zxnext", "--zxnext=cspect", "--nofakes", "--syntax=a", "--msg=war", "--msg=err",
    "--default-cpu=Z80", "--default-cpu=Z80-STRICT"};
const char* const NamedValues[] = {"--lst=", "--sym=", "--exp=", "--raw=", "--inc=", "-I"};
// clang-format on

void AddOption(const std::string& word, std::vector<std::string>& args) {
  for (const char* flag : Flags)
    if (word == flag) return args.push_back(word);
  for (const char* prefix : NamedValues) {
    const size_t n = strlen(prefix);
    if (word.compare(0, n, prefix) == 0 && SafeName(word.substr(n))) return args.push_back(word);
  }
  // Scripts may ask for less memory than the target's default, never more.
  const std::string memory = "--lua-memory=";
  if (word.compare(0, memory.size(), memory) == 0) {
    const unsigned long mib = strtoul(word.c_str() + memory.size(), nullptr, 10);
    if (mib >= 1 && mib <= 256) args.push_back(memory + std::to_string(mib));
  }
}

struct Input {
  std::vector<std::string> args;                           // after the program name
  std::vector<std::pair<std::string, std::string>> files;  // main.asm first
};

Input Parse(const uint8_t* data, size_t size) {
  Input in;
  in.args = {"--nologo", "--safe", "--lua-memory=256"};
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (text.compare(0, 3, ";@ ") == 0) {
    std::istringstream words(text.substr(3, text.find('\n') - 3));  // to the end when there is no line end
    for (std::string word; words >> word;) AddOption(word, in.args);
  }
  in.args.push_back("main.asm");
  // The files: main.asm up to the first marker line, then one per marker.
  const std::string marker = ";@file ";
  std::string name = "main.asm", body;
  for (size_t i = 0; i < text.size();) {
    const size_t end = text.find('\n', i);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    if (text.compare(i, marker.size(), marker) == 0) {
      in.files.emplace_back(name, body);
      body.clear();
      name = text.substr(i + marker.size(), (end == std::string::npos ? text.size() : end) - i - marker.size());
      if (!name.empty() && name.back() == '\r') name.pop_back();
    } else {
      body.append(text, i, next - i);
    }
    i = next;
  }
  in.files.emplace_back(name, body);
  return in;
}

// --- The child ---------------------------------------------------------------

int RemoveEntry(const char* path, const struct stat*, int, struct FTW* ftw) {
  if (ftw->level > 0) remove(path);
  return 0;
}

void WriteFiles(const Input& in) {
  nftw(Sandbox.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
  for (const auto& file : in.files) {
    if (!SafeName(file.first)) continue;
    const size_t slash = file.first.find('/');
    if (slash != std::string::npos) mkdir(file.first.substr(0, slash).c_str(), 0755);
    FILE* f = fopen(file.first.c_str(), "wb");
    if (!f) continue;
    fwrite(file.second.data(), 1, file.second.size(), f);
    fclose(f);
  }
}

// The child's way out, whichever exit the assembler takes: its counters go to
// the parent before the exit goes on.
void ChildExit(int, void*) {
  fflush(nullptr);
  if (SharedCounters) memcpy(SharedCounters, Counters, CounterCount);
}

// Ends the child when its resident memory passes the limit.
void WatchMemory() {
  for (;;) {
    usleep(20000);
    FILE* f = fopen("/proc/self/statm", "r");
    unsigned long pages = 0, resident = 0;
    if (!f) continue;
    const bool read = fscanf(f, "%lu %lu", &pages, &resident) == 2;
    fclose(f);
    if (read && resident * (unsigned long)sysconf(_SC_PAGESIZE) / (1024 * 1024) > RssLimitMb) {
      Report("zelmar-fuzz: the assembler used more memory than ZELMAR_FUZZ_RSS_MB allows\n");
      kill(getpid(), SIGKILL);
    }
  }
}

[[noreturn]] void RunChild(const uint8_t* data, size_t size) {
  if (Counters) memset(Counters, 0, CounterCount);  // what the fork server ran is not the input's
  alarm(ChildSeconds);
  if (chdir(Sandbox.c_str()) != 0) _exit(1);
  const Input in = Parse(data, size);
  WriteFiles(in);
  ReportFd = dup(2);
  if (__sanitizer_set_report_fd) __sanitizer_set_report_fd(reinterpret_cast<void*>((intptr_t)ReportFd));
  const int null = open("/dev/null", O_RDWR);
  dup2(null, 0);
  if (!Verbose) {
    dup2(null, 1);
    dup2(null, 2);
  } else {
    std::string shown = "zelmar-fuzz: zelmar";
    for (const std::string& a : in.args) shown += " " + a;
    Report((shown + "\n").c_str());
  }
  std::thread(WatchMemory).detach();
  on_exit(ChildExit, nullptr);
  std::vector<const char*> argv = {"zelmar"};
  for (const std::string& a : in.args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  exit(ZelmarMain((int)argv.size() - 1, argv.data()));
}

// --- The fork server -----------------------------------------------------------

// The children are forked by a server process that the target starts before
// libFuzzer sets itself up: a fork copies the page tables of its parent, and
// the server's are a small part of libFuzzer's. It also keeps libFuzzer's
// signal and exit handlers and malloc hooks out of the children.
int ToServer = -1;    // the parent's end of the pipe that carries inputs
int FromServer = -1;  // the parent's end of the pipe that carries the children's wait statuses

bool Transfer(int fd, void* data, size_t size, bool writing) {
  for (char* p = static_cast<char*>(data); size;) {
    const ssize_t n = writing ? write(fd, p, size) : read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= (size_t)n;
  }
  return true;
}

constexpr int FORK_FAILED = -1;  // a status the server sends when it could not fork

[[noreturn]] void ServeInputs(int inputs, int statuses) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // a parent that gives up (a timeout) takes the server along
  for (;;) {
    uint64_t size = 0;
    if (!Transfer(inputs, &size, sizeof size, false)) _exit(0);
    std::vector<uint8_t> data(size);
    if (!Transfer(inputs, data.data(), size, false)) _exit(0);
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(inputs);
      close(statuses);
      RunChild(data.data(), size);
    }
    int status = FORK_FAILED;
    if (child > 0)
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
    if (!Transfer(statuses, &status, sizeof status, true)) _exit(0);
  }
}

void StartServer() {
  int inputs[2], statuses[2];
  if (pipe(inputs) != 0 || pipe(statuses) != 0) {
    perror("zelmar-fuzz: pipe");
    exit(1);
  }
  fflush(nullptr);
  const pid_t server = fork();
  if (server < 0) {
    perror("zelmar-fuzz: fork");
    exit(1);
  }
  if (server == 0) {
    close(inputs[1]);
    close(statuses[0]);
    ServeInputs(inputs[0], statuses[1]);
  }
  close(inputs[0]);
  close(statuses[1]);
  ToServer = inputs[1];
  FromServer = statuses[0];
  signal(SIGPIPE, SIG_IGN);  // a server that ended shows as a failed write
}

[[noreturn]] void Fail(const char* what, int number) {
  char text[160];
  snprintf(text, sizeof text, "zelmar-fuzz: the assembler %s %d\n", what, number);
  Report(text);
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Verbose = EnvNumber("ZELMAR_FUZZ_VERBOSE", 0) != 0;
  RssLimitMb = EnvNumber("ZELMAR_FUZZ_RSS_MB", 2048);
  ChildSeconds = (unsigned)EnvNumber("ZELMAR_FUZZ_CHILD_SECONDS", 60);
  char folder[] = "/tmp/zelmar-fuzz-XXXXXX";
  if (!mkdtemp(folder)) {
    perror("zelmar-fuzz: sandbox folder");
    exit(1);
  }
  Sandbox = folder;
  uint8_t* const stop = CoverageCountersEnd ? CoverageCountersEnd() : nullptr;
  Counters = CoverageCountersBegin ? CoverageCountersBegin() : nullptr;
  if (Counters && stop > Counters) {
    CounterCount = (size_t)(stop - Counters);
    void* shared = mmap(nullptr, CounterCount, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared != MAP_FAILED) SharedCounters = static_cast<uint8_t*>(shared);
  }
  StartServer();
  atexit([] {
    nftw(
        Sandbox.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (SharedCounters) memset(SharedCounters, 0, CounterCount);
  uint64_t length = size;
  int status = FORK_FAILED;
  if (!Transfer(ToServer, &length, sizeof length, true) ||
      !Transfer(ToServer, const_cast<uint8_t*>(data), size, true) ||
      !Transfer(FromServer, &status, sizeof status, false))
    Fail("fork server ended, errno", errno);
  if (status == FORK_FAILED) Fail("could not be started", 0);
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    if (sig == SIGKILL) Fail("was killed (out of memory?), signal", sig);
    if (sig == SIGALRM) Fail("ran longer than ZELMAR_FUZZ_CHILD_SECONDS, signal", sig);
    Fail("died of signal", sig);
  }
  if (SharedCounters) memcpy(Counters, SharedCounters, CounterCount);
  return 0;
}

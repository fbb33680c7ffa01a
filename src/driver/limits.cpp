// Bounds on the work of a pass and the files of a run, the --max-errors
// setting and the handler of exhausted memory.
#include "driver/limits.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "driver/errors.h"
#include "driver/messages.h"

namespace {

int64_t passLines = 0;          // lines read and replayed in this pass
int64_t passText = 0;           // characters (and their equivalents) in this pass
int64_t passBytes = 0;          // bytes emitted in this pass
int filesWritten = 0;           // files created or rewritten in this run
int64_t deviceMemory = 0;       // bytes of the device instances created in this run
char* memoryReserve = nullptr;  // given back when memory runs out, so the report can be made

// A bound passed: the fatal report ends the run.
void Over(const char* message) { Error(message, nullptr, EStatus::Fatal, 2); }

// The report of exhausted memory must not need memory itself. Should it run
// out again all the same, a plain line is written and the process ends.
void OnNoMemory() {
  static bool reporting = false;
  if (reporting) {
    static const char text[] = "error: No enough memory!\n";
    [[maybe_unused]] ssize_t written = write(2, text, sizeof text - 1);
    _exit(255);
  }
  reporting = true;
  delete[] memoryReserve;
  memoryReserve = nullptr;
  Error(msg::NoEnoughMemory, nullptr, EStatus::Fatal, -1);
}

// operator new calls the handler above instead of throwing, but an array
// size that cannot be represented still throws std::bad_alloc (as
// std::bad_array_new_length); one that nothing catches is reported the same
// way. Any other escaping exception keeps the usual abort.
[[noreturn]] void OnTerminate() {
  if (std::exception_ptr escaping = std::current_exception()) {
    try {
      std::rethrow_exception(escaping);
    } catch (const std::bad_alloc&) {
      OnNoMemory();
    } catch (...) {
    }
  }
  abort();
}

// Under an address-space limit the stack cannot grow once the heap has taken
// the rest, and a report made deep inside nested blocks would then end in a
// crash. The deepest nesting the bounds allow (1024 conditional blocks, 128
// replays, 20 includes) takes about half a megabyte of stack: twice that is
// touched at start-up, so that those pages stay mapped. Without such a limit
// the system keeps the room below the stack free, and the 256 page faults
// of touching it would be most of the time of a small run.
constexpr size_t STACK_RESERVE = 1 << 20;

[[gnu::noinline]] void TouchStackReserve() {
  volatile char area[STACK_RESERVE];
  for (size_t i = 0; i < sizeof area; i += 4096) area[i] = 0;
}

// The reserve's frame is a function of its own: in this one the calls that
// ask for the limits would run a megabyte down the stack and touch its pages.
void ReserveStack() {
  rlimit space;
  if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur == RLIM_INFINITY) return;
  rlimit stack;
  if (getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY && stack.rlim_cur < 4 * STACK_RESERVE)
    return;
  TouchStackReserve();
}

}  // namespace

void ResetPassBounds() {
  passLines = 0;
  passText = 0;
  passBytes = 0;
}

void CountSourceLine() {
  if (++passLines > MAX_PASS_LINES) Over(msg::TooManyLines);
}

void CountReplayedLine(const char* text) {
  CountSourceLine();
  CountText((int64_t)strlen(text));
}

void CountText(int64_t characters) {
  passText += characters;
  if (passText > MAX_PASS_TEXT) Over(msg::TooMuchText);
}

void CountEmitted(uint64_t bytes) {
  passBytes += (int64_t)(bytes > (uint64_t)MAX_PASS_BYTES ? (uint64_t)MAX_PASS_BYTES + 1 : bytes);
  if (passBytes > MAX_PASS_BYTES) Over(msg::TooManyBytes);
}

void CountFileWritten() {
  if (++filesWritten > MAX_FILES_WRITTEN) Over(msg::TooManyFilesWritten);
}

void CountDeviceMemory(int64_t bytes) {
  deviceMemory += bytes;
  if (deviceMemory > MAX_DEVICE_MEMORY) Over(msg::TooMuchDeviceMemory);
}

bool SetMaxErrors(const std::string& value) {
  if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos) return false;
  MaxErrors = atoi(value.c_str());
  return true;
}

void InstallMemoryHandler() {
  ReserveStack();
  memoryReserve = new char[1 << 16];
  std::set_new_handler(OnNoMemory);
  std::set_terminate(OnTerminate);
}

// The mathematics library, opened when it is first needed.
//
// Only scripts call into the mathematics library: the interpreter's math
// functions and its '^' and '%' operators, and the number arguments of the
// scripting interface. A program that names the library among its shared
// libraries loads and resolves it at every start, which took a tenth of a
// millisecond, a twentieth of a run of a thousand lines. The link sends
// every call of these functions to a wrapper here (the linker's --wrap, see
// the build), and the first call opens the library; the functions are the
// library's own, so every result is the same.
//
// A compiled Lua module may leave these functions to its host, which loaded
// the library at start-up before: the library is opened for everyone
// (RTLD_GLOBAL) before anything else is opened, so such a module finds them.
#include <dlfcn.h>
#include <gnu/lib-names.h>

#include "driver/errors.h"

// The functions of one double argument, then those of two.
#define ZELMAR_MATH_UNARY(X) \
  X(acos) X(asin) X(atan) X(cos) X(cosh) X(exp) X(floor) X(log) X(log10) X(sin) X(sinh) X(sqrt) X(tan) X(tanh) X(trunc)
#define ZELMAR_MATH_BINARY(X) X(atan2) X(fmod) X(pow)

extern "C" void* __real_dlopen(const char* file, int mode);

namespace {

struct MathFunctions {
#define ZELMAR_UNARY_POINTER(name) double (*name)(double);
#define ZELMAR_BINARY_POINTER(name) double (*name)(double, double);
  ZELMAR_MATH_UNARY(ZELMAR_UNARY_POINTER)
  ZELMAR_MATH_BINARY(ZELMAR_BINARY_POINTER)
  double (*frexp)(double, int*);
  double (*ldexp)(double, int);
  double (*modf)(double, double*);
};

constexpr const char* kCannotOpen = "Cannot open the mathematics library";

void* library;
MathFunctions math;  // all null until the library is open

void* OpenLibrary() {
  if (!library) {
    library = __real_dlopen(LIBM_SO, RTLD_NOW | RTLD_GLOBAL);
    if (!library) Error(kCannotOpen, dlerror(), EStatus::Fatal, 1);
  }
  return library;
}

template <typename Function>
void Take(Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(OpenLibrary(), name));
  if (!function) Error(kCannotOpen, dlerror(), EStatus::Fatal, 1);
}

const MathFunctions& Math() {
  if (!math.modf) {
#define ZELMAR_TAKE(name) Take(math.name, #name);
    ZELMAR_MATH_UNARY(ZELMAR_TAKE)
    ZELMAR_MATH_BINARY(ZELMAR_TAKE)
    Take(math.frexp, "frexp");
    Take(math.ldexp, "ldexp");
    Take(math.modf, "modf");  // the last one: it tells that all are taken
  }
  return math;
}

}  // namespace

extern "C" {

#define ZELMAR_UNARY_WRAPPER(name) \
  double __wrap_##name(double x) { return Math().name(x); }
#define ZELMAR_BINARY_WRAPPER(name) \
  double __wrap_##name(double x, double y) { return Math().name(x, y); }
ZELMAR_MATH_UNARY(ZELMAR_UNARY_WRAPPER)
ZELMAR_MATH_BINARY(ZELMAR_BINARY_WRAPPER)
double __wrap_frexp(double x, int* exponent) { return Math().frexp(x, exponent); }
double __wrap_ldexp(double x, int exponent) { return Math().ldexp(x, exponent); }
double __wrap_modf(double x, double* whole) { return Math().modf(x, whole); }

void* __wrap_dlopen(const char* file, int mode) {
  OpenLibrary();
  return __real_dlopen(file, mode);
}

}  // extern "C"

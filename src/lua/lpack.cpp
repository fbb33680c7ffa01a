// string.pack and string.unpack for scripts: binary packing of numbers and
// strings by a format text.
//
//   string.pack(format, v1, v2, ...)      -> packed string
//   string.unpack(data, format [, init])  -> position after the last item, v1, v2, ...
//
// Format letters: z zero-terminated string, p string after a length byte,
// P after a length word, a after a length of native size, A plain string,
// f float, d double, n Lua number, c char, b unsigned char, h short,
// H unsigned short, i int, I unsigned int, l long, L unsigned long;
// < little endian, > big endian, = native order; blanks and commas separate.
// A letter may be followed by a count: a repetition, or for A in unpack the
// length of the string (1 when no count is given). Unpacking stops at the
// first item that the data no longer holds.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

enum class Order { Little, Big };

Order NativeOrder() {
  const uint16_t probe = 1;
  return *reinterpret_cast<const unsigned char*>(&probe) ? Order::Little : Order::Big;
}

// Copies n bytes, reversing them when the requested order is not native.
void CopyOrdered(void* dst, const void* src, size_t n, Order order) {
  memcpy(dst, src, n);
  if (order == Order::Little ? NativeOrder() == Order::Little : NativeOrder() == Order::Big) return;
  unsigned char* b = static_cast<unsigned char*>(dst);
  for (size_t i = 0; i < n / 2; ++i) {
    unsigned char t = b[i];
    b[i] = b[n - 1 - i];
    b[n - 1 - i] = t;
  }
}

size_t ReadCount(const char*& f, bool& given) {
  given = isdigit((unsigned char)*f) != 0;
  size_t n = 0;
  while (isdigit((unsigned char)*f)) n = n * 10 + (size_t)(*f++ - '0');
  return given ? n : 1;
}

// A number argument as a whole number: truncated toward zero, wrapping
// modulo 2^64; no finite number gives 0.
long long IntegerArg(lua_State* L, int arg) {
  double v = std::trunc((double)luaL_checknumber(L, arg));
  if (!std::isfinite(v)) return 0;
  if (v >= -9223372036854775808.0 && v < 9223372036854775808.0) return (long long)v;
  v = std::fmod(v, 18446744073709551616.0);  // exact; a large double is a multiple of 2048
  if (v < 0) v += 18446744073709551616.0;
  return (long long)(uint64_t)v;
}

template <typename T>
void PackValue(std::string& out, T value, Order order) {
  char buf[sizeof(T)];
  CopyOrdered(buf, &value, sizeof(T), order);
  out.append(buf, sizeof(T));
}

template <typename T>
void PackLength(lua_State* L, std::string& out, int arg, Order order) {
  size_t len;
  const char* s = luaL_checklstring(L, arg, &len);
  PackValue<T>(out, (T)len, order);
  out.append(s, len);
}

// Packs one item of the letter c from argument arg; false for an unknown letter.
bool PackItem(lua_State* L, std::string& out, char c, int arg, Order order) {
  switch (c) {
    case 'z': {
      size_t len;
      const char* s = luaL_checklstring(L, arg, &len);
      out.append(s, len);
      out.push_back('\0');
      return true;
    }
    case 'p': PackLength<unsigned char>(L, out, arg, order); return true;
    case 'P': PackLength<unsigned short>(L, out, arg, order); return true;
    case 'a': PackLength<size_t>(L, out, arg, order); return true;
    case 'A': {
      size_t len;
      const char* s = luaL_checklstring(L, arg, &len);
      out.append(s, len);
      return true;
    }
    case 'f': PackValue<float>(out, (float)luaL_checknumber(L, arg), order); return true;
    case 'd': PackValue<double>(out, (double)luaL_checknumber(L, arg), order); return true;
    case 'n': PackValue<lua_Number>(out, luaL_checknumber(L, arg), order); return true;
    case 'c': PackValue<char>(out, (char)IntegerArg(L, arg), order); return true;
    case 'b': PackValue<unsigned char>(out, (unsigned char)IntegerArg(L, arg), order); return true;
    case 'h': PackValue<short>(out, (short)IntegerArg(L, arg), order); return true;
    case 'H': PackValue<unsigned short>(out, (unsigned short)IntegerArg(L, arg), order); return true;
    case 'i': PackValue<int>(out, (int)IntegerArg(L, arg), order); return true;
    case 'I': PackValue<unsigned>(out, (unsigned)IntegerArg(L, arg), order); return true;
    case 'l': PackValue<long>(out, (long)IntegerArg(L, arg), order); return true;
    case 'L': PackValue<unsigned long>(out, (unsigned long)IntegerArg(L, arg), order); return true;
    default: return false;
  }
}

int Pack(lua_State* L) {
  const char* f = luaL_checkstring(L, 1);
  int arg = 2;
  Order order = NativeOrder();
  std::string out;
  while (*f) {
    char c = *f++;
    if (c == '<') order = Order::Little;
    else if (c == '>') order = Order::Big;
    else if (c == '=') order = NativeOrder();
    else if (isspace((unsigned char)c) || c == ',') continue;
    else {
      bool given;
      for (size_t n = ReadCount(f, given); n > 0; --n)
        if (!PackItem(L, out, c, arg++, order)) return luaL_error(L, "bad format letter '%c'", c);
    }
  }
  lua_pushlstring(L, out.data(), out.size());
  return 1;
}

// Unpacks one fixed-size number; false when the data ends first.
template <typename T>
bool UnpackValue(lua_State* L, const char* s, size_t len, size_t& pos, Order order) {
  if (pos + sizeof(T) > len) return false;
  T value;
  CopyOrdered(&value, s + pos, sizeof(T), order);
  pos += sizeof(T);
  lua_pushnumber(L, (lua_Number)value);
  return true;
}

template <typename T>
bool UnpackLength(lua_State* L, const char* s, size_t len, size_t& pos, Order order) {
  if (pos + sizeof(T) > len) return false;
  T n;
  CopyOrdered(&n, s + pos, sizeof(T), order);
  pos += sizeof(T);
  if ((size_t)n > len - pos) return false;
  lua_pushlstring(L, s + pos, (size_t)n);
  pos += (size_t)n;
  return true;
}

// Unpacks one item; 0 when the data ended, -1 for an unknown letter.
int UnpackItem(lua_State* L, char c, const char* s, size_t len, size_t& pos, Order order, size_t count) {
  switch (c) {
    case 'z': {
      if (pos >= len) return 0;
      const void* end = memchr(s + pos, 0, len - pos);
      size_t n = end ? (size_t)((const char*)end - (s + pos)) : len - pos;
      lua_pushlstring(L, s + pos, n);
      pos += n + (end ? 1 : 0);
      return 1;
    }
    case 'A': {
      if (count > len - pos) return 0;
      lua_pushlstring(L, s + pos, count);
      pos += count;
      return 1;
    }
    case 'p': return UnpackLength<unsigned char>(L, s, len, pos, order);
    case 'P': return UnpackLength<unsigned short>(L, s, len, pos, order);
    case 'a': return UnpackLength<size_t>(L, s, len, pos, order);
    case 'f': return UnpackValue<float>(L, s, len, pos, order);
    case 'd': return UnpackValue<double>(L, s, len, pos, order);
    case 'n': return UnpackValue<lua_Number>(L, s, len, pos, order);
    case 'c': return UnpackValue<char>(L, s, len, pos, order);
    case 'b': return UnpackValue<unsigned char>(L, s, len, pos, order);
    case 'h': return UnpackValue<short>(L, s, len, pos, order);
    case 'H': return UnpackValue<unsigned short>(L, s, len, pos, order);
    case 'i': return UnpackValue<int>(L, s, len, pos, order);
    case 'I': return UnpackValue<unsigned>(L, s, len, pos, order);
    case 'l': return UnpackValue<long>(L, s, len, pos, order);
    case 'L': return UnpackValue<unsigned long>(L, s, len, pos, order);
    default: return -1;
  }
}

int Unpack(lua_State* L) {
  size_t len;
  const char* s = luaL_checklstring(L, 1, &len);
  const char* f = luaL_checkstring(L, 2);
  lua_Number init = luaL_optnumber(L, 3, 1);
  size_t pos = init > 1 ? (init - 1 < (lua_Number)len ? (size_t)(init - 1) : len) : 0;
  Order order = NativeOrder();
  int results = 1;
  lua_pushnil(L);  // replaced by the position at the end
  while (*f) {
    char c = *f++;
    if (c == '<') order = Order::Little;
    else if (c == '>') order = Order::Big;
    else if (c == '=') order = NativeOrder();
    else if (isspace((unsigned char)c) || c == ',') continue;
    else {
      bool given;
      size_t n = ReadCount(f, given);
      size_t repeat = c == 'A' ? 1 : n;
      for (; repeat > 0; --repeat) {
        luaL_checkstack(L, 1, "too many results");
        int got = UnpackItem(L, c, s, len, pos, order, n);
        if (got < 0) return luaL_error(L, "bad format letter '%c'", c);
        if (!got) goto done;
        ++results;
      }
    }
  }
done:
  lua_pushnumber(L, (lua_Number)(pos + 1));
  lua_replace(L, -results - 1);
  return results;
}

}  // namespace

extern "C" int luaopen_pack(lua_State* L) {
  lua_getglobal(L, "string");
  lua_pushcfunction(L, Pack);
  lua_setfield(L, -2, "pack");
  lua_pushcfunction(L, Unpack);
  lua_setfield(L, -2, "unpack");
  lua_pop(L, 1);
  return 0;
}

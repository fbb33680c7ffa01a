// The Lua code of the tables bit and hex that every script finds ready,
// run when the interpreter starts (tolua_dravik_open).
#pragma once

// The chunk name that messages of this code carry.
inline constexpr char BitAndHexName[] = "tolua: embedded Lua code";

// bit: bitwise operations on whole numbers held in Lua's numbers, through
// tables of bits (least significant first); negative numbers count as 32-bit
// two's complement. hex: hexadecimal text of numbers and back.
inline constexpr char BitAndHexCode[] = R"lua(
bit = {}
local function check_int(n)
  if n - math.floor(n) > 0 then error("trying to use bitwise operation on non-integer!") end
end
local function to_bits(n)
  check_int(n)
  if n < 0 then return to_bits(bit.bnot(math.abs(n)) + 1) end
  local t = {}
  local i = 1
  while n > 0 do
    local last = math.fmod(n, 2)
    t[i] = last
    n = (n - last) / 2
    i = i + 1
  end
  return t
end
local function to_number(t)
  local n = 0
  local power = 1
  for i = 1, #t do
    n = n + t[i] * power
    power = power * 2
  end
  return n
end
local function expand(a, b)
  local longer = math.max(#a, #b)
  for i = #a + 1, longer do a[i] = 0 end
  for i = #b + 1, longer do b[i] = 0 end
end
local function bnot(n)
  local t = to_bits(n)
  for i = #t + 1, 32 do t[i] = 0 end
  for i = 1, #t do t[i] = 1 - t[i] end
  return to_number(t)
end
local function combine(m, n, f)
  local a, b = to_bits(m), to_bits(n)
  expand(a, b)
  local t = {}
  for i = 1, #a do t[i] = f(a[i], b[i]) end
  return to_number(t)
end
local function band(m, n) return combine(m, n, function(x, y) return (x == 1 and y == 1) and 1 or 0 end) end
local function bor(m, n) return combine(m, n, function(x, y) return (x == 1 or y == 1) and 1 or 0 end) end
local function bxor(m, n) return combine(m, n, function(x, y) return x ~= y and 1 or 0 end) end
local function bxor2(m, n) return band(bor(m, n), bor(bnot(m), bnot(n))) end
local function brshift(n, k)
  check_int(n)
  local high = 0
  if n < 0 then
    n = bnot(math.abs(n)) + 1
    high = 2147483648
  end
  for i = 1, k do
    n = n / 2
    n = bor(math.floor(n), high)
  end
  return math.floor(n)
end
local function blogic_rshift(n, k)
  check_int(n)
  if n < 0 then n = bnot(math.abs(n)) + 1 end
  for i = 1, k do n = n / 2 end
  return math.floor(n)
end
local function blshift(n, k)
  check_int(n)
  if n < 0 then n = bnot(math.abs(n)) + 1 end
  for i = 1, k do n = n * 2 end
  return band(n, 4294967295)
end
bit.tobits = to_bits
bit.tonumb = to_number
bit.bnot = bnot
bit.band = band
bit.bor = bor
bit.bxor = bxor
bit.bxor2 = bxor2
bit.brshift = brshift
bit.blogic_rshift = blogic_rshift
bit.blshift = blshift

hex = {}
function hex.to_hex(n)
  if type(n) ~= "number" then error("non-number type passed in.") end
  if n - math.floor(n) > 0 then error("trying to apply bitwise operation on non-integer!") end
  if n < 0 then n = bit.bnot(math.abs(n)) + 1 end
  local digits = "0123456789ABCDEF"
  local s = ""
  repeat
    local d = math.fmod(n, 16)
    s = string.sub(digits, d + 1, d + 1) .. s
    n = (n - d) / 16
  until n == 0
  return "0x" .. s
end
function hex.to_dec(s)
  if type(s) ~= "string" then error("non-string type passed in.") end
  local head = string.sub(s, 1, 2)
  if head ~= "0x" and head ~= "0X" then error("wrong hex format, should lead by 0x or 0X.") end
  local digits = string.sub(s, 3)
  if not string.find(digits, "^%x+$") then return nil end
  local n = 0
  for i = 1, #digits do n = n * 16 + tonumber(string.sub(digits, i, i), 16) end
  return n
end
)lua";

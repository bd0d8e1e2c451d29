// The language's built-in functions and named constants.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <unordered_map>

#include "script/FastBuiltins.h"
#include "script/Letters.h"
#include "script/Ops.h"
#include "script/Rounding.h"
#include "script/Runtime.h"

namespace zv::script {

namespace {

// Resolves and runs the script language's built-in calls and looks up its named constants.
// findBuiltin turns a lower-case name into an id, and that id then indexes kBuiltins, whose row
// holds the function, its argument counts and its rule for Null. callBuiltin applies the Null rule
// before it calls the function, while directBuiltin and fastBuiltin hand out pointers that let a
// call skip that step. The functions read their arguments through BuiltinArgs, return a Value and
// report errors with raise. Rnd and Randomize share the seed kept in the Engine, and the Engine's
// host, when there is one, is asked first for random numbers and the clock.
enum Id {
  Abs,
  Atn,
  Cos,
  Exp,
  Fix,
  Int,
  Log,
  Rnd,
  Randomize,
  Sgn,
  Sin,
  Sqr,
  Tan,
  Round,
  CInt,
  CLng,
  CDbl,
  CSng,
  CStr,
  CBool,
  CByte,
  CCur,
  Hex,
  Oct,
  Asc,
  Chr,
  Left,
  Right,
  Mid,
  Len,
  UCase,
  LCase,
  Trim,
  LTrim,
  RTrim,
  InStr,
  InStrRev,
  Replace,
  Space,
  String,
  StrReverse,
  StrComp,
  Split,
  Join,
  Array,
  UBound,
  LBound,
  IsNumeric,
  IsEmpty,
  IsArray,
  IsNull,
  IsObject,
  TypeName,
  VarType,
  Date,
  Time,
  Now,
  Timer,
  Year,
  Month,
  Day,
  Hour,
  Minute,
  Second,
  Weekday,
  DateSerial,
  TimeSerial,
  FormatNumber,
  InputBox,
  MsgBox,
  CreateObject,
  GetObject,
};

// The language's named whole-number constants (message box styles and answers, date formats,
// type codes, days, colours), by their names in lower case.
constexpr std::pair<const char*, int32_t> NumericConstants[] = {
    {"vbokonly", 0},
    {"vbokcancel", 1},
    {"vbabortretryignore", 2},
    {"vbyesnocancel", 3},
    {"vbyesno", 4},
    {"vbretrycancel", 5},
    {"vbcritical", 16},
    {"vbquestion", 32},
    {"vbexclamation", 48},
    {"vbinformation", 64},
    {"vbdefaultbutton1", 0},
    {"vbdefaultbutton2", 256},
    {"vbdefaultbutton3", 512},
    {"vbdefaultbutton4", 768},
    {"vbapplicationmodal", 0},
    {"vbsystemmodal", 4096},
    {"vbmsgboxhelpbutton", 16384},
    {"vbmsgboxsetforeground", 65536},
    {"vbmsgboxright", 524288},
    {"vbmsgboxrtlreading", 1048576},
    {"vbgeneraldate", 0},
    {"vblongdate", 1},
    {"vbshortdate", 2},
    {"vblongtime", 3},
    {"vbshorttime", 4},
    {"vbdatabasecompare", 2},
    {"vbusesystem", 0},
    {"vbusesystemdayofweek", 0},
    {"vbfirstjan1", 1},
    {"vbfirstfourdays", 2},
    {"vbfirstfullweek", 3},
    {"vbcurrency", 6},
    {"vberror", 10},
    {"vbdataobject", 13},
    {"vbdecimal", 14},
    {"vbbyte", 17},
    {"vbok", 1},
    {"vbcancel", 2},
    {"vbabort", 3},
    {"vbretry", 4},
    {"vbignore", 5},
    {"vbyes", 6},
    {"vbno", 7},
    {"vbbinarycompare", 0},
    {"vbtextcompare", 1},
    {"vbusedefault", -2},
    {"vbtrue", -1},
    {"vbfalse", 0},
    {"vbempty", 0},
    {"vbnull", 1},
    {"vbinteger", 2},
    {"vblong", 3},
    {"vbsingle", 4},
    {"vbdouble", 5},
    {"vbdate", 7},
    {"vbstring", 8},
    {"vbobject", 9},
    {"vbboolean", 11},
    {"vbvariant", 12},
    {"vbarray", 8192},
    {"vbsunday", 1},
    {"vbmonday", 2},
    {"vbtuesday", 3},
    {"vbwednesday", 4},
    {"vbthursday", 5},
    {"vbfriday", 6},
    {"vbsaturday", 7},
    {"vbblack", 0},
    {"vbred", 255},
    {"vbgreen", 65280},
    {"vbyellow", 65535},
    {"vbblue", 16711680},
    {"vbmagenta", 16711935},
    {"vbcyan", 16776960},
    {"vbwhite", 16777215},
    {"vbobjecterror", -2147221504},
};

// The map is built on the first call and then shared, so the reference stays valid for the rest of
// the run. Names must be entered in lower case, because findConstant looks up the key exactly as
// it is given.
const std::unordered_map<std::string, Value>& constants() {
  static const std::unordered_map<std::string, Value> c = [] {
    std::unordered_map<std::string, Value> m;
    auto text = [&](const char* name, std::string s) { m[name] = Value::string(std::move(s)); };
    auto num = [&](const char* name, int32_t v) { m[name] = Value::whole(v); };
    text("vbcrlf", "\r\n");
    text("vbnewline", "\r\n");
    text("vbcr", "\r");
    text("vblf", "\n");
    text("vbtab", "\t");
    text("vbnullstring", "");
    // Built with a count and a character because a literal "\0" would convert to a text of length
    // zero: the conversion stops at the first zero byte.
    text("vbnullchar", std::string(1, '\0'));
    text("vbback", "\b");
    text("vbformfeed", "\f");
    text("vbverticaltab", "\v");
    for (const auto& [name, v] : NumericConstants) num(name, v);
    return m;
  }();
  return c;
}

std::string textOf(const Value& v) { return v.isString() ? v.str() : v.toString(); }

// Callers cast the result to std::size_t, so a negative number must be refused here; -1 would
// otherwise turn into an enormous length.
int32_t countArg(const Value& v) {
  const int32_t n = v.toLong();
  if (n < 0) raise(err::InvalidCall);
  return n;
}

Value real(double d) { return Value::real(checkedReal(d)); }

// The compare argument of InStr, Split, Replace, StrComp: 1 (and 2) compare as text.
bool compareArg(const Value& v) { return !v.isEmpty() && v.toLong() != 0; }

// Bytes compared between two looks at the time limit: a few milliseconds of work.
constexpr std::size_t kSearchSlice = std::size_t{1} << 23;

// Position of `needle` in `hay` at or after `from`, or npos. Long texts with long near-matches
// cost time in proportion to the bytes compared, so the time limit is looked at as it goes.
std::size_t findIn(Engine& eng, std::string_view hay, std::string_view needle, std::size_t from) {
  const std::size_t m = needle.size(), len = hay.size();
  // An empty needle matches where the search starts, as long as that is not past the end. The test
  // also has to come first because the code below reads needle[0].
  if (m == 0) return from <= len ? from : std::string::npos;
  if (m > len) return std::string::npos;
  // The m > len test above keeps this subtraction from wrapping. With 10 bytes of text and a
  // needle of 3, last is 7, so the comparison at p never reads past byte 9.
  const std::size_t last = len - m;  // the last position a match may start at
  std::size_t work = 0;
  for (std::size_t pos = from; pos <= last;) {
    // memchr jumps to the next place where the first byte agrees, and only there are the remaining
    // m - 1 bytes compared. The range ends at last, so a first byte too near the end to begin a
    // full match is not considered.
    const void* hit = std::memchr(hay.data() + pos, needle[0], last - pos + 1);
    if (!hit) return std::string::npos;
    const std::size_t p = static_cast<std::size_t>(static_cast<const char*>(hit) - hay.data());
    if (std::memcmp(hay.data() + p + 1, needle.data() + 1, m - 1) == 0) return p;
    // Counts the bytes memchr passed over plus the whole needle, which is at least what memcmp
    // read. The count starts again with each call, so callers that make many short searches need
    // checkpoints of their own.
    work += p - pos + m;
    if (work > kSearchSlice) {
      eng.checkpointNow();
      work = 0;
    }
    // Moves on by one byte, not by the needle's length, because a match can begin inside a failed
    // one: "aab" in "aaab" fails at 0 and is found at 1.
    pos = p + 1;
  }
  return std::string::npos;
}

// Position of the last `needle` in `hay` starting at or before `from`, or npos.
std::size_t findLastIn(Engine& eng, std::string_view hay, std::string_view needle, std::size_t from) {
  // The needle must not be empty, since the loop reads needle[0]; builtinInStrRev answers that
  // case before it calls.
  const std::size_t m = needle.size();
  if (m > hay.size()) return std::string::npos;
  std::size_t work = 0;
  // Counts down with an unsigned index: it starts one too high and the test lowers it before use,
  // so position 0 is still tried and the loop ends there. The std::min keeps a match from running
  // past the end of the text.
  for (std::size_t p = std::min(from, hay.size() - m) + 1; p-- > 0;) {
    if (hay[p] == needle[0] && std::memcmp(hay.data() + p, needle.data(), m) == 0) return p;
    work += 1 + (hay[p] == needle[0] ? m : 0);
    if (work > kSearchSlice) {
      eng.checkpointNow();
      work = 0;
    }
  }
  return std::string::npos;
}

}  // namespace

// Positions are counted from 1 on the way in and out, and 0 means not found. The start must be at
// least 1, which builtinInStr checks. Looking for "an" in "banana" from 3 gives from = 2, a hit at
// index 3 and the answer 4.
int64_t findText(Engine& eng, const std::string& s, const std::string& t, int64_t start, bool textCompare) {
  // This comes before the empty-text test, so a start past the end gives 0 even when t is empty.
  if (start > static_cast<int64_t>(s.size())) return 0;
  if (t.empty()) return start;
  const std::size_t from = static_cast<std::size_t>(start - 1);
  if (t.size() == 1 && !textCompare) {
    // One character: a single scan that needs no look at the time limit; a short text is
    // looked through here rather than in a call.
    if (s.size() - from <= 16) {
      for (std::size_t k = from; k < s.size(); ++k)
        if (s[k] == t[0]) return static_cast<int64_t>(k) + 1;
      return 0;
    }
    const void* hit = std::memchr(s.data() + from, t[0], s.size() - from);
    return hit ? static_cast<const char*>(hit) - s.data() + 1 : 0;
  }
  // Text comparison searches lower-case copies of both texts and returns the position as one in s,
  // so it relies on lowerText keeping every character at its place. The copies are made anew on
  // each call.
  const std::size_t p = textCompare ? findIn(eng, lowerText(s), lowerText(t), from) : findIn(eng, s, t, from);
  return p == std::string::npos ? 0 : static_cast<int64_t>(p) + 1;
}

namespace {

// FormatNumber: digits after the point, leading zero, brackets for negatives, grouping;
// halves round away from zero.
// The digits of magnitude to `digits` places when the scaled value is well away from a half,
// where reading it to 15 digits first cannot change the rounding; false otherwise.
bool fixedDigits(double magnitude, int digits, std::string& body) {
  static constexpr uint64_t kPow10[] = {1,
                                        10,
                                        100,
                                        1000,
                                        10000,
                                        100000,
                                        1000000,
                                        10000000,
                                        100000000,
                                        1000000000,
                                        10000000000,
                                        100000000000,
                                        1000000000000,
                                        10000000000000,
                                        100000000000000,
                                        1000000000000000};
  if (digits < 0 || digits > 15) return false;
  const double m = magnitude * static_cast<double>(kPow10[digits]);
  // Written as a negated "less than" so that a NaN is turned away too. Below 1e15 the scaled value
  // fits a uint64_t with room to spare and keeps its nearest whole number exact.
  if (!(m < 1e15)) return false;
  const double below = std::floor(m);
  // The margin grows with m because the error of the multiplication does. For 2.345 to 2 places m
  // is within 1e-12 of 234.5, so the slower path decides; for 2.346 it is about 234.6, which
  // rounds to 235 without doubt.
  if (std::fabs(m - below - 0.5) <= m * 1e-14 + 1e-12) return false;
  const uint64_t r = static_cast<uint64_t>(std::round(m));
  const uint64_t p = kPow10[digits];
  char buf[48];
  int len = static_cast<int>(std::to_chars(buf, buf + sizeof buf, r / p).ptr - buf);
  if (digits > 0) {
    buf[len++] = '.';
    uint64_t f = r % p;
    // Fills the places from the right, so zeros after the point are kept: 1.05 to 2 places gives r
    // = 105 and f = 5, which writes '5' and then '0'.
    for (int i = digits; i-- > 0; f /= 10) buf[len + i] = static_cast<char>('0' + f % 10);
    len += digits;
  }
  body.assign(buf, static_cast<std::size_t>(len));
  return true;
}

// Rounds the magnitude to a plain digit text first and then adds sign, grouping and brackets to
// that text, so the signs and commas follow the rounded number. For -1234.5 with 2 digits,
// brackets and grouping, body is "1234.50" and the result "(1,234.50)".
std::string formatNumber(double x, int digits, bool leadingDigit, bool parens, bool group) {
  const double magnitude = std::fabs(x);
  std::string body;
  if (!fixedDigits(magnitude, digits, body)) {
    const double scale = std::pow(10.0, digits);
    double rounded = magnitude;
    // A scaled value of 1e15 or more has no digits left for this correction to work on, so such a
    // number goes straight to to_chars, which rounds the stored value itself.
    if (digits <= 15 && magnitude * scale < 1e15) {
      // Read the scaled value to 15 digits first, so that 1.005 * 100 is 100.5 and rounds up.
      // to_chars and from_chars write and read a point whatever the C library's locale.
      char tmp[64];
      const char* end =
          std::to_chars(tmp, tmp + sizeof tmp, magnitude * scale, std::chars_format::general, 15).ptr;
      // Set beforehand because from_chars leaves its target untouched when it fails.
      double scaled = magnitude * scale;
      std::from_chars(tmp, end, scaled);
      rounded = std::round(scaled) / scale;
    }
    // Large enough for what builtinFormatNumber lets through: below 1e300 there are at most 300
    // whole digits, and with the point and 30 places that makes 331 characters.
    char buf[400];
    body.assign(buf, std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, digits).ptr);
  }
  // The text is written once: sign, whole digits (grouped), fraction, closing bracket.
  const std::string_view digitsText(body);
  const std::size_t dot = std::min(digitsText.find('.'), digitsText.size());
  std::string_view whole = digitsText.substr(0, dot);
  const std::string_view frac = digitsText.substr(dot);
  // Drops the zero of "0.50" to give ".50". With no fraction the zero stays, since the result
  // would otherwise be empty.
  if (whole == "0" && !leadingDigit && !frac.empty()) whole = std::string_view();
  // The sign depends on the rounded digits as well as on x: -0.001 to 2 places is "0.00", which
  // has no digit but zeros and so gets neither a minus nor brackets.
  const bool negative = x < 0 && digitsText.find_first_not_of("0.") != std::string_view::npos;
  std::string out;
  out.reserve(whole.size() + whole.size() / 3 + frac.size() + 2);
  if (negative) out += parens ? '(' : '-';
  const std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    out += whole[i];
    // A comma goes in wherever the digits still to come are a multiple of three, and not after the
    // last one. In "1234" three digits remain after the '1', which gives "1,234".
    if (group && (n - i - 1) % 3 == 0 && i + 1 < n) out += ',';
  }
  out += frac;
  if (negative && parens) out += ')';
  return out;
}

// A tristate argument (-1 true, 0 false, -2 or omitted the default).
bool tristateArg(const BuiltinArgs& a, std::size_t n, std::size_t i, bool byDefault) {
  if (i >= n || a[i].isEmpty()) return byDefault;
  const int32_t v = a[i].toLong();
  return v == -2 ? byDefault : v != 0;
}

// The local time now: the host's clock when it keeps one, else the system's.
LocalTime localNow(const Engine& eng) {
  // The host fills t itself and returns true to have it used. Otherwise every field is set below,
  // with tm's years since 1900 and months from 0 turned into calendar numbers.
  LocalTime t;
  if (eng.host && eng.host->localTime(t)) return t;
  const auto now = std::chrono::system_clock::now();
  const std::time_t tt = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&tt, &local);
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.millisecond = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  return t;
}

// A date serial counts days, so the time is the fraction of 86400 seconds: 06:00:00 is 21600 /
// 86400 = 0.25. The clock is read once, so that the date and time of Now cannot fall on two sides
// of midnight. Milliseconds are left out.
double nowSerial(const Engine& eng, bool date, bool time) {
  const LocalTime t = localNow(eng);
  const double d = makeDate(t.year, t.month, t.day, 0, 0, 0);
  const double s = (t.hour * 3600 + t.minute * 60 + t.second) / 86400.0;
  return (date ? d : 0) + (time ? s : 0);
}

double dateArg(const Value& v) {
  if (v.isString()) {
    // m/d/yyyy, as dates are written.
    int m = 0, d = 0, y = 0;
    if (std::sscanf(v.str().c_str(), "%d/%d/%d", &m, &d, &y) == 3 && m >= 1 && m <= 12 && d >= 1 && d <= 31)
      return makeDate(y, m, d, 0, 0, 0);
  }
  return v.toDouble();
}

// Moves the shared seed one step and scales it into the range from 0 up to but not including 1.
// From a seed of 0 the next is 12820163, which gives about 0.764.
float nextRnd(Engine& eng) {
  // Only the low 24 bits are kept, so wrapping of the unsigned product at 32 bits does not change
  // the result.
  eng.rndSeed = (eng.rndSeed * 1140671485u + 12820163u) & 0xFFFFFFu;
  // A seed below 2^24 is held exactly by a float, and so is its quotient by 2^24; the largest seed
  // therefore still gives less than 1.
  return static_cast<float>(eng.rndSeed) / 16777216.0f;
}

Value wholeText(int32_t v, bool sixteen, int base) {
  char buf[40];
  // The width decides how a negative number looks: -1 as an Integer or a Boolean is FFFF, as a
  // Long FFFFFFFF.
  const uint32_t u = sixteen ? static_cast<uint16_t>(v) : static_cast<uint32_t>(v);
  std::snprintf(buf, sizeof buf, base == 16 ? "%X" : "%o", u);
  return Value::string(buf);
}

// The size is tested before the text is made, so an excessive count raises a script error and does
// not first claim the memory.
std::string checkedRepeat(std::size_t n, char c) {
  if (n > kMaxStringLength) raise(err::OutOfStringSpace);
  return std::string(n, c);
}

// Dimensions are numbered from 1 in the language, so callers subtract 1 to index upper. An array
// without any dimensions raises for every number.
int32_t dimensionArg(const BuiltinArgs& args, std::size_t n, const ArrayBlock& a) {
  const int32_t dim = n > 1 ? args[1].toLong() : 1;
  if (dim < 1 || static_cast<std::size_t>(dim) > a.upper.size()) raise(err::SubscriptOutOfRange);
  return dim;
}

// Built-ins called often in loops, as functions of their own that a call node holds directly
// (see directBuiltin), so that they skip the dispatch below.
Value builtinAsc(Engine&, BuiltinArgs& a, std::size_t) {
  const std::string& s = a.text(0);
  if (s.empty()) raise(err::InvalidCall);
  // The cast to unsigned char keeps bytes from 128 up positive; where char is signed, byte 200
  // would otherwise come out as -56.
  return Value::integer(static_cast<int16_t>(static_cast<unsigned char>(s[0])));
}

Value builtinChr(Engine&, BuiltinArgs& a, std::size_t) {
  const int32_t c = a[0].toLong();
  if (c < 0 || c > 255) raise(err::InvalidCall);
  const char ch = static_cast<char>(c);
  return Value::substring(std::string_view(&ch, 1));
}

// Left and Right: the text's first or last k characters.
template <bool FromLeft>
Value builtinEnd(Engine&, BuiltinArgs& a, std::size_t) {
  if (a[0].isNull()) return Value::null();
  const std::string& s = a.text(0);
  // A count beyond the text is cut to its length, so Left("abc", 5) is "abc", and the subtraction
  // for Right cannot go below zero. A negative count raises in countArg.
  const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(countArg(a[1])), s.size());
  return Value::substring(std::string_view(s).substr(FromLeft ? 0 : s.size() - k, k));
}

Value builtinMid(Engine&, BuiltinArgs& a, std::size_t n) {
  if (a[0].isNull()) return Value::null();
  const std::string& s = a.text(0);
  const int32_t start = a[1].toLong();
  if (start < 1) raise(err::InvalidCall);
  // The length is checked even when the start is past the end.
  const std::size_t len = n > 2 ? static_cast<std::size_t>(countArg(a[2])) : std::string::npos;
  const std::size_t from = static_cast<std::size_t>(start - 1);
  // substr throws when its position is past the end, so that start is answered here with an empty
  // text. Without a length argument len is npos, and substr stops at the end by itself.
  if (from >= s.size()) return Value::substring(std::string_view());
  return Value::substring(std::string_view(s).substr(from, len));
}

Value builtinLen(Engine&, BuiltinArgs& a, std::size_t) {
  if (a[0].isNull()) return Value::null();
  return Value::longValue(static_cast<int32_t>(a.text(0).size()));
}

Value builtinInStr(Engine& eng, BuiltinArgs& a, std::size_t n) {
  // The meaning of the arguments shifts with their number: two are the text and what to find,
  // while three or four put the start in front. A Null start raises, but a Null text gives Null
  // before the start's range is looked at.
  if (n >= 3 && a[0].isNull()) raise(err::InvalidUseOfNull);
  if (a[n >= 3 ? 1 : 0].isNull() || a[n >= 3 ? 2 : 1].isNull()) return Value::null();
  int64_t start = 1;
  std::size_t i = 0;
  if (n >= 3) {
    start = a[0].toLong();
    if (start < 1) raise(err::InvalidCall);
    i = 1;
  }
  const bool textCompare = n == 4 && compareArg(a[3]);
  return Value::longValue(static_cast<int32_t>(findText(eng, a.text(i), a.text(i + 1), start, textCompare)));
}

Value builtinAbs(Engine&, BuiltinArgs& a, std::size_t) {
  const Value& v = a[0];
  if (v.isEmpty()) return Value::integer(0);
  // Widened to long long before the sign is dropped, because the smallest 32-bit number has no
  // positive counterpart in 32 bits.
  if (v.isIntegral()) return Value::whole(std::llabs(static_cast<long long>(v.intPayload())));
  if (v.type() == VType::Single) return Value::single(static_cast<float>(std::fabs(v.realPayload())));
  return Value::real(std::fabs(v.toDouble()));
}

Value builtinAtn(Engine&, BuiltinArgs& a, std::size_t) { return real(std::atan(a[0].toDouble())); }

Value builtinCos(Engine&, BuiltinArgs& a, std::size_t) { return real(std::cos(a[0].toDouble())); }

Value builtinSin(Engine&, BuiltinArgs& a, std::size_t) { return real(std::sin(a[0].toDouble())); }

Value builtinTan(Engine&, BuiltinArgs& a, std::size_t) { return real(std::tan(a[0].toDouble())); }

Value builtinExp(Engine&, BuiltinArgs& a, std::size_t) {
  const double r = std::exp(a[0].toDouble());
  // Reported as an overflow before the result reaches checkedReal. Exp(709) still fits a Double,
  // Exp(710) does not.
  if (std::isinf(r)) raise(err::Overflow);
  return real(r);
}

Value builtinLog(Engine&, BuiltinArgs& a, std::size_t) {
  const double x = a[0].toDouble();
  // Negated so that a NaN is refused along with zero and negative numbers.
  if (!(x > 0)) raise(err::InvalidCall);
  return real(std::log(x));
}

Value builtinSqr(Engine&, BuiltinArgs& a, std::size_t) {
  const double x = a[0].toDouble();
  if (x < 0) raise(err::InvalidCall);
  return real(std::sqrt(x));
}

// Int goes down and Fix goes towards zero, which differs only for negative fractions: for -2.5 Int
// gives -3 and Fix -2. Whole numbers are returned as they are, and a Single stays a Single.
template <Id id>
Value builtinWholePart(Engine&, BuiltinArgs& a, std::size_t) {
  const Value& v = a[0];
  if (v.isEmpty()) return Value::integer(0);
  if (v.isIntegral()) return Value::whole(v.intPayload());
  const double d = v.toDouble();
  const double r = id == Int ? std::floor(d) : std::trunc(d);
  if (v.type() == VType::Single) return Value::single(static_cast<float>(r));
  return Value::real(r);
}

Value builtinSgn(Engine&, BuiltinArgs& a, std::size_t) {
  const double d = a[0].toDouble();
  return Value::integer(static_cast<int16_t>(d > 0 ? 1 : (d < 0 ? -1 : 0)));
}

Value builtinRnd(Engine& eng, BuiltinArgs& a, std::size_t n) {
  // The host is asked first and gets 1.0 when the script passed no argument. If it supplies the
  // number, the engine's own seed is left as it was.
  if (float hostValue = 0; eng.host && eng.host->rnd(n == 1 ? a[0].toDouble() : 1.0, hostValue))
    return Value::single(hostValue);
  if (n == 1) {
    const double x = a[0].toDouble();
    // The most recent number: before any other Rnd, the seed itself.
    if (x == 0) return Value::single(static_cast<float>(eng.rndSeed) / 16777216.0f);
    // A negative argument sets the seed from its own bits, so the same one restarts the same
    // sequence. For -1 the bits are BF800000 in hex, the top byte BF is added, and the low 24 bits
    // leave 8000BF as the seed.
    if (x < 0) {
      const float f = static_cast<float>(x);
      uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      eng.rndSeed = (bits + (bits >> 24)) & 0xFFFFFFu;
    }
  }
  // A positive argument gets here with the seed untouched, so it acts like a call with none.
  return Value::single(nextRnd(eng));
}

Value builtinRandomize(Engine& eng, BuiltinArgs& a, std::size_t n) {
  if (eng.host && eng.host->randomize()) return Value();
  const double seed = n == 1
                          ? a[0].toDouble()
                          : static_cast<double>(std::chrono::steady_clock::now().time_since_epoch().count());
  uint64_t bits;
  std::memcpy(&bits, &seed, sizeof bits);
  // Only the upper half of the Double is used, since small whole numbers have nothing but zeros in
  // the lower half. For 1 it is 3FF00000 in hex, which folds to 3FF0 and gives a mix of 3FF000.
  const uint32_t hi = static_cast<uint32_t>(bits >> 32);
  const uint32_t mix = ((hi & 0xFFFFu) ^ (hi >> 16)) << 8;
  // Replaces the middle and upper bytes of the 24-bit seed but keeps its lowest byte. The sequence
  // after Randomize therefore depends on the earlier seed as well as on the argument.
  eng.rndSeed = (eng.rndSeed & 0xFF0000FFu) | (mix & 0xFFFF00u);
  eng.rndSeed &= 0xFFFFFFu;
  return Value();
}

Value builtinRound(Engine&, BuiltinArgs& a, std::size_t n) {
  const int32_t digits = n > 1 ? a[1].toLong() : 0;
  if (digits < 0 || digits > 15) raise(err::InvalidCall);
  const Value& v = a[0];
  if (v.isIntegral()) return v;  // a Boolean, an Integer or a Long keeps its kind
  const double x = v.toDouble();
  static constexpr double kScale[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double scale = kScale[digits];  // exact, as pow(10, digits) is
  const double scaled = x * scale;
  // At this size a Double has no fraction left, so the scaled value is whole already and x is
  // returned unchanged.
  if (std::fabs(scaled) >= 9e15) return Value::real(x);
  return Value::real(roundHalfEven(scaled) / scale);
}

Value builtinCInt(Engine&, BuiltinArgs& a, std::size_t) { return Value::integer(a[0].toInteger()); }

Value builtinCLng(Engine&, BuiltinArgs& a, std::size_t) { return Value::longValue(a[0].toLong()); }

Value builtinCDbl(Engine&, BuiltinArgs& a, std::size_t) { return Value::real(a[0].toDouble()); }

Value builtinCSng(Engine&, BuiltinArgs& a, std::size_t) {
  const double d = a[0].toDouble();
  // Tested as a Double, because a number too large for a float has to raise here rather than reach
  // the cast.
  if (std::fabs(d) > std::numeric_limits<float>::max()) raise(err::Overflow);
  return Value::single(static_cast<float>(d));
}

Value builtinCStr(Engine&, BuiltinArgs& a, std::size_t) { return Value::string(a[0].toString()); }

Value builtinCBool(Engine&, BuiltinArgs& a, std::size_t) { return Value::boolean(a[0].toBool()); }

Value builtinCByte(Engine&, BuiltinArgs& a, std::size_t) {
  const int32_t v = a[0].toLong();
  if (v < 0 || v > 255) raise(err::Overflow);
  return Value::integer(static_cast<int16_t>(v));
}

Value builtinCCur(Engine&, BuiltinArgs& a, std::size_t) {
  // Held as a Double rounded to the four decimal places a currency amount keeps.
  const double d = a[0].toDouble();
  if (std::fabs(d) > 922337203685477.0) raise(err::Overflow);
  // Scales by the four places and back: 1.23456 becomes 12345.6, then 12346, then 1.2346.
  return Value::real(roundHalfEven(d * 10000.0) / 10000.0);
}

template <Id id>
Value builtinRadixText(Engine&, BuiltinArgs& a, std::size_t) {
  if (a[0].isEmpty()) return Value::string("0");
  // Integer and Boolean are shown in 16 bits and everything else in 32, which only matters for
  // negative numbers.
  const bool sixteen = a[0].type() == VType::Integer || a[0].type() == VType::Boolean;
  return wholeText(a[0].toLong(), sixteen, id == Hex ? 16 : 8);
}

template <Id id>
Value builtinCase(Engine&, BuiltinArgs& a, std::size_t) {
  return Value::string(id == UCase ? upperText(textOf(a[0])) : lowerText(textOf(a[0])));
}

// Only the space character is removed; tabs and line ends stay. The b < e and e > b tests stop
// both scans on a text of nothing but spaces, which leaves an empty piece.
template <Id id>
Value builtinTrim(Engine&, BuiltinArgs& a, std::size_t) {
  const std::string& s = a.text(0);
  std::size_t b = 0, e = s.size();
  if (id != RTrim)
    while (b < e && s[b] == ' ') ++b;
  if (id != LTrim)
    while (e > b && s[e - 1] == ' ') --e;
  return Value::substring(std::string_view(s).substr(b, e - b));
}

Value builtinInStrRev(Engine& eng, BuiltinArgs& a, std::size_t n) {
  // A Null start or comparison cannot be taken; a Null text gives Null.
  for (std::size_t i = 2; i < n; ++i)
    if (a[i].isNull()) raise(err::InvalidUseOfNull);
  if (a[0].isNull() || a[1].isNull()) return Value::null();
  const std::string& s = a.text(0);
  const std::string& t = a.text(1);
  int64_t start = n > 2 ? a[2].toLong() : -1;
  if (start == 0 || start < -1) raise(err::InvalidCall);
  const bool textCompare = n == 4 && compareArg(a[3]);  // checked even when no search is made
  // An omitted start, or -1, means the end of the text. On an empty text start becomes 0, and the
  // next tests answer 0 without a search.
  if (start == -1) start = static_cast<int64_t>(s.size());
  if (start > static_cast<int64_t>(s.size())) return Value::longValue(0);
  if (t.empty()) return Value::longValue(static_cast<int32_t>(start));
  if (static_cast<int64_t>(t.size()) > start) return Value::longValue(0);
  const std::string lowerS = textCompare ? lowerText(s) : std::string();
  const std::string lowerT = textCompare ? lowerText(t) : std::string();
  const std::string_view hay = textCompare ? std::string_view(lowerS) : std::string_view(s);
  const std::string_view needle = textCompare ? std::string_view(lowerT) : std::string_view(t);
  // The start names the last character a match may cover, not where it may begin, so the needle's
  // length is taken off. The test above has made sure that this is not negative. For "an" in
  // "banana" with start 5 the search begins at index 3, and the answer is 4.
  const std::size_t p = findLastIn(eng, hay, needle, static_cast<std::size_t>(start) - needle.size());
  return Value::longValue(p == std::string::npos ? 0 : static_cast<int32_t>(p) + 1);
}

Value builtinReplace(Engine& eng, BuiltinArgs& a, std::size_t n) {
  const std::string& s = a.text(0);
  const std::string& find = a.text(1);
  const std::string& with = a.text(2);
  const int32_t start = n > 3 && !a[3].isEmpty() ? a[3].toLong() : 1;
  const int32_t count = n > 4 && !a[4].isEmpty() ? a[4].toLong() : -1;
  if (start < 1 || count < -1) raise(err::InvalidCall);
  const bool textCompare = n > 5 && compareArg(a[5]);
  if (static_cast<std::size_t>(start) > s.size()) return Value::string(std::string());
  // What lies before the start is left out of the result as well as the search: replacing "a" by
  // "x" in "abcabc" from 4 gives "xbc".
  const std::string_view src = std::string_view(s).substr(static_cast<std::size_t>(start - 1));
  // Without this an empty find would match at pos again and again without moving on.
  if (find.empty() || count == 0) return Value::string(std::string(src));
  // Searched in place; only a text comparison needs lower-case copies.
  std::string lowerSrc, lowerFind;
  if (textCompare) {
    lowerSrc = lowerText(std::string(src));
    lowerFind = lowerText(find);
  }
  const std::string_view hay = textCompare ? std::string_view(lowerSrc) : src;
  const std::string_view needle = textCompare ? std::string_view(lowerFind) : std::string_view(find);
  std::string out;
  out.reserve(std::min(src.size() + 2 * with.size(), kMaxStringLength));  // room for a few longer pieces
  std::size_t pos = 0;
  int32_t done = 0;
  for (;;) {
    const std::size_t p = (count == -1 || done < count) ? findIn(eng, hay, needle, pos) : std::string::npos;
    if (p == std::string::npos) break;
    // The pieces are copied from src, not from the lower-case copy, so the untouched parts keep
    // their capitals. This needs positions in both to agree.
    out.append(src.substr(pos, p - pos));
    out += with;
    if (out.size() > kMaxStringLength) raise(err::OutOfStringSpace);
    // The search goes on behind the match in the source, so inserted text is never searched again
    // and matches do not overlap: "aa" by "b" in "aaa" gives "ba".
    pos = p + needle.size();
    // findIn counts its work per call, so a long run of close matches would never reach its own
    // look at the time limit.
    if ((done & 0xFFFF) == 0xFFFF) eng.checkpointNow();
    ++done;
  }
  out.append(src.substr(pos));
  return Value::string(std::move(out));
}

Value builtinSpace(Engine&, BuiltinArgs& a, std::size_t) {
  return Value::string(checkedRepeat(static_cast<std::size_t>(countArg(a[0])), ' '));
}

Value builtinString(Engine&, BuiltinArgs& a, std::size_t) {
  if (a[0].isNull() || a[1].isNull()) return Value::null();
  const std::size_t k = static_cast<std::size_t>(countArg(a[0]));
  char c;
  if (a[1].isString()) {
    if (a[1].str().empty()) raise(err::InvalidCall);
    c = a[1].str()[0];
  } else {
    // A number is cut to its low byte rather than refused, so 321 gives the same character as 65.
    c = static_cast<char>(a[1].toLong() & 0xFF);
  }
  return Value::string(checkedRepeat(k, c));
}

Value builtinStrReverse(Engine&, BuiltinArgs& a, std::size_t) {
  std::string s = textOf(a[0]);
  std::reverse(s.begin(), s.end());
  return Value::string(std::move(s));
}

Value builtinStrComp(Engine&, BuiltinArgs& a, std::size_t n) {
  if (a[0].isNull() || a[1].isNull()) return Value::null();
  std::string s = textOf(a[0]), t = textOf(a[1]);
  if (n > 2 && compareArg(a[2])) {
    s = lowerText(s);
    t = lowerText(t);
  }
  const int c = compareValues(Value::string(s), Value::string(t), false, false);
  return Value::integer(static_cast<int16_t>(c));
}

Value builtinSplit(Engine& eng, BuiltinArgs& a, std::size_t n) {
  if (a[0].isNull()) return Value::null();
  const std::string& s = a.text(0);
  const std::string delim = n > 1 ? textOf(a[1]) : " ";
  const int32_t limit = n > 2 && !a[2].isEmpty() ? a[2].toLong() : -1;
  if (limit < -1) raise(err::InvalidCall);
  const bool textCompare = n > 3 && compareArg(a[3]);
  const std::string hay = textCompare ? lowerText(s) : std::string();
  const std::string needle = textCompare ? lowerText(delim) : std::string();
  // The pieces are found twice: once to count them, so that the array is made at its size
  // with no list of pieces in between, and once to make them where they lie in the text.
  const auto eachPiece = [&](auto&& piece) {
    // No piece is reported for an empty text or a limit of 0, so the array is made with an upper
    // bound of -1.
    if (s.empty() || limit == 0) return;
    if (delim.empty()) return piece(std::size_t{0}, s.size());
    std::size_t pos = 0;
    for (std::size_t made = 0;; ++made) {
      // The last piece allowed takes the rest of the text with its delimiters: "a,b,c" split at
      // "," with limit 2 gives "a" and "b,c".
      if (limit != -1 && static_cast<int32_t>(made) == limit - 1) return piece(pos, s.size() - pos);
      const std::size_t p = textCompare ? findIn(eng, hay, needle, pos) : findIn(eng, s, delim, pos);
      if (p == std::string::npos) return piece(pos, s.size() - pos);
      piece(pos, p - pos);
      // Uses the length of the delimiter as written, although a text comparison searched for its
      // lower-case copy, so both must be equally long.
      pos = p + delim.size();
      // No array holds more pieces than this: stop before splitting the rest.
      if (made + 1 >= kMaxArrayElements) raise(err::OutOfMemory);
      if ((made & 0xFFFF) == 0xFFFF) eng.checkpointNow();
    }
  };
  std::size_t count = 0;
  eachPiece([&count](std::size_t, std::size_t) { ++count; });
  Value arr = Value::array({static_cast<int32_t>(count) - 1}, false);
  ArrayBlock* block = arr.arrayBlock();
  std::size_t i = 0;
  const std::string_view text(s);
  // The second pass fills exactly the slots the first one counted. Both must report the same
  // pieces, so eachPiece may not depend on anything that changes between them.
  eachPiece([&](std::size_t from, std::size_t len) {
    block->items[i] = Value::substring(text.substr(from, len));
    if ((i & 0xFFFF) == 0xFFFF) eng.checkpointNow();
    ++i;
  });
  return arr;
}

Value builtinJoin(Engine& eng, BuiltinArgs& a, std::size_t n) {
  if (!a[0].isArray()) raise(err::TypeMismatch);
  const ArrayBlock* block = a[0].arrayBlock();
  if (block->upper.size() > 1) raise(err::TypeMismatch);
  const std::string delim = n > 1 ? textOf(a[1]) : " ";
  std::string out;
  for (std::size_t i = 0; i < block->size(); ++i) {
    if (i) out += delim;
    const Value item = block->get(i);
    // Items are checked here one by one, because the Null rule in the table looks only at the
    // arguments and not inside the array.
    if (item.isNull()) raise(err::TypeMismatch);
    out += textOf(item);
    if (out.size() > kMaxStringLength) raise(err::OutOfStringSpace);
    if ((i & 0xFFFF) == 0xFFFF) eng.checkpointNow();
  }
  return Value::string(std::move(out));
}

Value builtinArray(Engine&, BuiltinArgs& a, std::size_t n) {
  Value arr = Value::array({static_cast<int32_t>(n) - 1}, false);
  ArrayBlock* block = arr.arrayBlock();
  for (std::size_t i = 0; i < n; ++i) {
    // Called for each value before it is stored, since the arguments can be of any kind; keep the
    // two lines together when changing this.
    block->noteItem(a[i]);
    block->items[i] = a[i];
  }
  return arr;
}

template <Id id>
Value builtinBound(Engine&, BuiltinArgs& a, std::size_t n) {
  if (!a[0].isArray()) raise(err::TypeMismatch);
  const ArrayBlock* block = a[0].arrayBlock();
  const int32_t dim = dimensionArg(a, n, *block);
  // LBound is 0 for every dimension, but the array and the dimension number have been checked by
  // then, so a wrong one still raises.
  return Value::longValue(id == UBound ? block->upper[static_cast<std::size_t>(dim - 1)] : 0);
}

Value builtinIsNumeric(Engine&, BuiltinArgs& a, std::size_t) {
  double d;
  // Answered before tryNumber so that a Date is not numeric, whatever that conversion would say.
  if (a[0].type() == VType::Date) return Value::boolean(false);
  return Value::boolean(a[0].tryNumber(d));
}

Value builtinIsEmpty(Engine&, BuiltinArgs& a, std::size_t) { return Value::boolean(a[0].isEmpty()); }

Value builtinIsArray(Engine&, BuiltinArgs& a, std::size_t) { return Value::boolean(a[0].isArray()); }

Value builtinIsNull(Engine&, BuiltinArgs& a, std::size_t) { return Value::boolean(a[0].isNull()); }

Value builtinIsObject(Engine&, BuiltinArgs& a, std::size_t) { return Value::boolean(a[0].isObject()); }

Value builtinTypeName(Engine&, BuiltinArgs& a, std::size_t) { return Value::string(typeName(a[0])); }

Value builtinVarType(Engine&, BuiltinArgs& a, std::size_t) {
  // Indexed by the value's VType, so the entries must follow the order of that enum, and a new
  // kind needs its entry here. 8204 is vbarray plus vbvariant, 8192 + 12.
  static const int16_t codes[] = {0, 1, 11, 2, 3, 4, 5, 7, 8, 8204, 9};
  return Value::integer(codes[static_cast<int>(a[0].type())]);
}

Value builtinDate(Engine& eng, BuiltinArgs&, std::size_t) { return Value::date(nowSerial(eng, true, false)); }

Value builtinTime(Engine& eng, BuiltinArgs&, std::size_t) { return Value::date(nowSerial(eng, false, true)); }

Value builtinNow(Engine& eng, BuiltinArgs&, std::size_t) { return Value::date(nowSerial(eng, true, true)); }

Value builtinTimer(Engine& eng, BuiltinArgs&, std::size_t) {
  const LocalTime t = localNow(eng);
  // Counts seconds since midnight, so the value starts again from 0 each day.
  return Value::single(static_cast<float>(t.hour * 3600 + t.minute * 60 + t.second) +
                       static_cast<float>(t.millisecond) / 1000.0f);
}

template <Id id>
Value builtinDatePart(Engine&, BuiltinArgs& a, std::size_t) {
  const DateParts p = splitDate(dateArg(a[0]));
  const int v = id == Year     ? p.year
                : id == Month  ? p.month
                : id == Day    ? p.day
                : id == Hour   ? p.hour
                : id == Minute ? p.minute
                               : p.second;
  return Value::integer(static_cast<int16_t>(v));
}

Value builtinWeekday(Engine&, BuiltinArgs& a, std::size_t n) {
  const DateParts p = splitDate(dateArg(a[0]));
  int first = n > 1 ? a[1].toLong() : 1;
  // 0 is vbusesystem and is taken as Sunday, like an omitted argument.
  if (first == 0) first = 1;
  if (first < 1 || first > 7) raise(err::InvalidCall);
  // Adding 7 keeps the left side of % from going negative. With Sunday as 1 and the week starting
  // on Monday, 2, a Sunday gives (1 - 2 + 7) % 7 + 1 = 7.
  return Value::integer(static_cast<int16_t>((p.weekday - first + 7) % 7 + 1));
}

Value builtinDateSerial(Engine&, BuiltinArgs& a, std::size_t) {
  int64_t y = a[0].toLong();
  const int64_t m = a[1].toLong(), d = a[2].toLong();
  if (y < 0) raise(err::InvalidCall);
  if (y < 100) y += 1900;  // the language reads a year 0 to 99 as 1900 to 1999
  // Months and days past their ranges carry into the year and the month.
  const int64_t months = y * 12 + (m - 1);
  // Division in C++ rounds towards zero; taking 11 off first makes it round down for negative
  // counts, so -5 months fall in year -1 and are refused below.
  const int64_t year = months >= 0 ? months / 12 : (months - 11) / 12;
  if (year < 0 || year > 9999) raise(err::InvalidCall);
  const double serial =
      makeDate(static_cast<int>(year), static_cast<int>(months - year * 12 + 1), 1, 0, 0, 0) +
      static_cast<double>(d - 1);
  if (serial < kFirstDateSerial || serial > kLastDateSerial) raise(err::InvalidCall);  // years 100 to 9999
  return Value::date(serial);
}

Value builtinTimeSerial(Engine&, BuiltinArgs& a, std::size_t) {
  const double secs = a[0].toDouble() * 3600 + a[1].toDouble() * 60 + a[2].toDouble();
  return Value::date(checkedReal(secs / 86400.0));
}

Value builtinFormatNumber(Engine&, BuiltinArgs& a, std::size_t n) {
  const double x = a[0].toDouble();
  int32_t digits = n > 1 && !a[1].isEmpty() ? a[1].toLong() : -1;
  if (digits == -1) digits = 2;
  // These two limits also keep the text inside the fixed buffer in formatNumber.
  if (digits < 0 || digits > 30) raise(err::InvalidCall);
  if (std::fabs(x) >= 1e300) raise(err::Overflow);
  return Value::string(formatNumber(x, digits, tristateArg(a, n, 2, true), tristateArg(a, n, 3, false),
                                    tristateArg(a, n, 4, true)));
}

Value builtinInputBox(Engine& eng, BuiltinArgs& a, std::size_t n) {
  const std::string& prompt = a.text(0);
  const std::string title = n > 1 ? textOf(a[1]) : std::string();
  const std::string def = n > 2 ? textOf(a[2]) : std::string();
  // Without a host nobody can answer, so the default text stands in for the answer. Arguments
  // after the third are accepted but not read.
  if (!eng.host) return Value::string(def);
  std::string answer;
  {
    // The inner block ends the pause as soon as the box has closed, before the checkpoint below
    // runs.
    const HostDialogPause pause(eng);
    answer = eng.host->inputBox(prompt, title, def);
  }
  eng.checkpoint();  // a stop asked for while the box was open ends the run before its answer is used
  return Value::string(std::move(answer));
}

Value builtinMsgBox(Engine& eng, BuiltinArgs& a, std::size_t n) {
  const std::string& prompt = a.text(0);
  const int32_t buttons = n > 1 ? a[1].toLong() : 0;
  const std::string title = n > 2 ? textOf(a[2]) : std::string();
  // Without a host the answer is 1, the value of vbok.
  if (!eng.host) return Value::integer(1);
  int answer = 0;
  {
    const HostDialogPause pause(eng);
    answer = eng.host->msgBox(prompt, buttons, title);
  }
  eng.checkpoint();  // a stop asked for while the box was open ends the run before its answer is used
  return Value::integer(static_cast<int16_t>(answer));
}

Value builtinObject(Engine&, BuiltinArgs&, std::size_t) { raise(err::CannotCreateObject); }
// What a Null argument does before a built-in runs; the others meet a Null where they convert it.
enum class OnNull : uint8_t {
  Converted,       // raises 94 where a conversion meets it
  FirstGivesNull,  // a Null first argument gives Null
  Raises,          // any Null argument raises 94
};

// One row a built-in: its name in lower case, its id, its function, how many arguments it takes,
// its rule for Null, and its fast form where it has one (see fastBuiltin).
struct BuiltinRow {
  const char* name;
  Id id;
  BuiltinFn fn;
  int minArgs, maxArgs;
  OnNull onNull;
  BuiltinFastFn fast = nullptr;
};

// A new built-in needs an entry in Id and a row at the same position. The functions index their
// arguments without looking whether they are there, so minArgs must cover each one read
// unconditionally. A row marked Converted can be called without callBuiltin, so its function has
// to deal with Null itself.
constexpr BuiltinRow kBuiltins[] = {
    {"abs", Abs, builtinAbs, 1, 1, OnNull::FirstGivesNull},
    {"atn", Atn, builtinAtn, 1, 1, OnNull::Raises},
    {"cos", Cos, builtinCos, 1, 1, OnNull::Raises},
    {"exp", Exp, builtinExp, 1, 1, OnNull::Raises},
    {"fix", Fix, builtinWholePart<Fix>, 1, 1, OnNull::FirstGivesNull},
    {"int", Int, builtinWholePart<Int>, 1, 1, OnNull::FirstGivesNull},
    {"log", Log, builtinLog, 1, 1, OnNull::Raises},
    {"rnd", Rnd, builtinRnd, 0, 1, OnNull::Converted},
    {"randomize", Randomize, builtinRandomize, 0, 1, OnNull::Converted},
    {"sgn", Sgn, builtinSgn, 1, 1, OnNull::Raises},
    {"sin", Sin, builtinSin, 1, 1, OnNull::Raises},
    {"sqr", Sqr, builtinSqr, 1, 1, OnNull::Raises},
    {"tan", Tan, builtinTan, 1, 1, OnNull::Raises},
    {"round", Round, builtinRound, 1, 2, OnNull::FirstGivesNull},
    {"cint", CInt, builtinCInt, 1, 1, OnNull::Converted},
    {"clng", CLng, builtinCLng, 1, 1, OnNull::Converted},
    {"cdbl", CDbl, builtinCDbl, 1, 1, OnNull::Converted},
    {"csng", CSng, builtinCSng, 1, 1, OnNull::Converted},
    {"cstr", CStr, builtinCStr, 1, 1, OnNull::Converted},
    {"cbool", CBool, builtinCBool, 1, 1, OnNull::Converted},
    {"cbyte", CByte, builtinCByte, 1, 1, OnNull::Converted},
    {"ccur", CCur, builtinCCur, 1, 1, OnNull::Converted},
    {"hex", Hex, builtinRadixText<Hex>, 1, 1, OnNull::FirstGivesNull},
    {"oct", Oct, builtinRadixText<Oct>, 1, 1, OnNull::FirstGivesNull},
    {"asc", Asc, builtinAsc, 1, 1, OnNull::Converted, fastAsc},
    {"chr", Chr, builtinChr, 1, 1, OnNull::Converted},
    {"left", Left, builtinEnd<true>, 2, 2, OnNull::Converted, fastEnd<true>},
    {"right", Right, builtinEnd<false>, 2, 2, OnNull::Converted, fastEnd<false>},
    {"mid", Mid, builtinMid, 2, 3, OnNull::Converted, fastMid},
    {"len", Len, builtinLen, 1, 1, OnNull::Converted, fastLen},
    {"ucase", UCase, builtinCase<UCase>, 1, 1, OnNull::FirstGivesNull},
    {"lcase", LCase, builtinCase<LCase>, 1, 1, OnNull::FirstGivesNull},
    {"trim", Trim, builtinTrim<Trim>, 1, 1, OnNull::FirstGivesNull},
    {"ltrim", LTrim, builtinTrim<LTrim>, 1, 1, OnNull::FirstGivesNull},
    {"rtrim", RTrim, builtinTrim<RTrim>, 1, 1, OnNull::FirstGivesNull},
    {"instr", InStr, builtinInStr, 2, 4, OnNull::Converted, fastInStr},
    {"instrrev", InStrRev, builtinInStrRev, 2, 4, OnNull::Converted},
    {"replace", Replace, builtinReplace, 3, 6, OnNull::Raises},
    {"space", Space, builtinSpace, 1, 1, OnNull::Converted},
    {"string", String, builtinString, 2, 2, OnNull::Converted},
    {"strreverse", StrReverse, builtinStrReverse, 1, 1, OnNull::Raises},
    {"strcomp", StrComp, builtinStrComp, 2, 3, OnNull::Converted},
    {"split", Split, builtinSplit, 1, 4, OnNull::Converted},
    {"join", Join, builtinJoin, 1, 2, OnNull::Raises},
    {"array", Array, builtinArray, 0, 64, OnNull::Converted},
    {"ubound", UBound, builtinBound<UBound>, 1, 2, OnNull::Converted},
    {"lbound", LBound, builtinBound<LBound>, 1, 2, OnNull::Converted},
    {"isnumeric", IsNumeric, builtinIsNumeric, 1, 1, OnNull::Converted},
    {"isempty", IsEmpty, builtinIsEmpty, 1, 1, OnNull::Converted},
    {"isarray", IsArray, builtinIsArray, 1, 1, OnNull::Converted},
    {"isnull", IsNull, builtinIsNull, 1, 1, OnNull::Converted},
    {"isobject", IsObject, builtinIsObject, 1, 1, OnNull::Converted},
    {"typename", TypeName, builtinTypeName, 1, 1, OnNull::Converted},
    {"vartype", VarType, builtinVarType, 1, 1, OnNull::Converted},
    {"date", Date, builtinDate, 0, 0, OnNull::Converted},
    {"time", Time, builtinTime, 0, 0, OnNull::Converted},
    {"now", Now, builtinNow, 0, 0, OnNull::Converted},
    {"timer", Timer, builtinTimer, 0, 0, OnNull::Converted},
    {"year", Year, builtinDatePart<Year>, 1, 1, OnNull::FirstGivesNull},
    {"month", Month, builtinDatePart<Month>, 1, 1, OnNull::FirstGivesNull},
    {"day", Day, builtinDatePart<Day>, 1, 1, OnNull::FirstGivesNull},
    {"hour", Hour, builtinDatePart<Hour>, 1, 1, OnNull::FirstGivesNull},
    {"minute", Minute, builtinDatePart<Minute>, 1, 1, OnNull::FirstGivesNull},
    {"second", Second, builtinDatePart<Second>, 1, 1, OnNull::FirstGivesNull},
    {"weekday", Weekday, builtinWeekday, 1, 2, OnNull::FirstGivesNull},
    {"dateserial", DateSerial, builtinDateSerial, 3, 3, OnNull::Converted},
    {"timeserial", TimeSerial, builtinTimeSerial, 3, 3, OnNull::Converted},
    {"formatnumber", FormatNumber, builtinFormatNumber, 1, 5, OnNull::FirstGivesNull},
    {"inputbox", InputBox, builtinInputBox, 1, 7, OnNull::Converted},
    {"msgbox", MsgBox, builtinMsgBox, 1, 5, OnNull::Converted},
    {"createobject", CreateObject, builtinObject, 1, 2, OnNull::Converted},
    {"getobject", GetObject, builtinObject, 0, 2, OnNull::Converted},
};
constexpr std::size_t kBuiltinCount = sizeof kBuiltins / sizeof kBuiltins[0];

// The rows stand in the order of their ids, so that an id finds its row.
constexpr bool rowsInIdOrder() {
  // Runs while compiling, so a row out of place stops the build instead of sending an id to the
  // wrong function.
  for (std::size_t i = 0; i < kBuiltinCount; ++i)
    if (kBuiltins[i].id != static_cast<Id>(i)) return false;
  return true;
}
static_assert(rowsInIdOrder(), "kBuiltins must list the built-ins in the order of Id");

}  // namespace

// The name has to be in lower case already. The index is built once from the table, and info is
// left untouched when the name is unknown.
bool findBuiltin(const std::string& lowerName, BuiltinInfo& info) {
  static const std::unordered_map<std::string, int> byName = [] {
    std::unordered_map<std::string, int> m;
    for (const BuiltinRow& row : kBuiltins) m.emplace(row.name, row.id);
    return m;
  }();
  auto it = byName.find(lowerName);
  if (it == byName.end()) return false;
  const BuiltinRow& row = kBuiltins[it->second];
  info = {row.id, row.minArgs, row.maxArgs};
  return true;
}

// Covers the dialogs and the object functions only. Rnd, Randomize and the clock functions may ask
// the host too, yet the answer for them is false.
bool builtinCallsHost(int id) {
  return id == InputBox || id == MsgBox || id == CreateObject || id == GetObject;
}

bool isConversionBuiltin(int id) {
  switch (id) {
    case CInt:
    case CLng:
    case CDbl:
    case CSng:
    case CStr:
    case CBool:
    case CByte:
    case CCur:
      return true;
    default:
      return false;
  }
}

// Copies the value out and leaves the caller's variable as it was when the name is unknown.
bool findConstant(const std::string& lowerName, Value& value) {
  auto it = constants().find(lowerName);
  if (it == constants().end()) return false;
  value = it->second;
  return true;
}

const std::string& BuiltinArgs::convertedText(std::size_t i) {
  // In lazy mode a slot of own_ holds no Value until it is first needed. It is constructed in
  // place and its bit in made_ set, because the assignment below needs a live object.
  if (lazy_ && !(made_ & (1u << i))) {
    new (&own_[i]) Value();
    made_ |= 1u << i;
  }
  own_[i] = Value::string(at_[i]->toString());
  // Points the argument at its converted copy, so later reads of it see the text. This comes after
  // the conversion, so if toString throws, the argument still refers to the original value.
  at_[i] = &own_[i];
  return own_[i].str();
}

BuiltinFn directBuiltin(int id) {
  const BuiltinRow& row = kBuiltins[id];
  // Only rows without a Null rule are handed out, because that rule is applied in callBuiltin. For
  // the others the caller gets nullptr and has to go through callBuiltin.
  return row.onNull == OnNull::Converted ? row.fn : nullptr;
}

BuiltinFastFn fastBuiltin(int id) { return kBuiltins[id].fast; }

// Neither the id nor n is checked here, so the caller must have compared n with the counts from
// findBuiltin. a[0] may be read under FirstGivesNull because every row with that rule takes at
// least one argument.
Value callBuiltin(int id, Engine& eng, BuiltinArgs& a, std::size_t n) {
  const BuiltinRow& row = kBuiltins[id];
  if (row.onNull == OnNull::FirstGivesNull && a[0].isNull()) return Value::null();
  if (row.onNull == OnNull::Raises)
    for (std::size_t i = 0; i < n; ++i)
      if (a[i].isNull()) raise(err::InvalidUseOfNull);
  return row.fn(eng, a, n);
}

}  // namespace zv::script

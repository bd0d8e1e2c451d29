#include "script/Value.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "script/Rounding.h"
#include "script/ScriptError.h"
#include "script/ScriptObject.h"

namespace zv::script {

namespace {

std::atomic<std::size_t> g_memory{0};
std::atomic<std::size_t> g_budget{kDefaultMemoryBudget};

// Counts bytes against the budget as one step on the process's count; throws 7 past it.
std::size_t chargeShared(std::size_t bytes) {
  const std::size_t before = g_memory.fetch_add(bytes, std::memory_order_relaxed);
  if (before + bytes > g_budget.load(std::memory_order_relaxed)) {
    g_memory.fetch_sub(bytes, std::memory_order_relaxed);
    raise(err::OutOfMemory);
  }
  return bytes;
}

// Small blocks are made and dropped all the time (short texts): each thread counts them against
// bytes it has taken from the process's count ahead, so that most of them cost no atomic step.
// The count may stand above what is in use by at most two slices a thread.
constexpr std::size_t kCreditSlice = std::size_t{64} << 10;
struct Credit {
  std::size_t bytes = 0;
  bool closed = false;  // the thread is ending: blocks freed from now on go straight back
  ~Credit() {
    g_memory.fetch_sub(bytes, std::memory_order_relaxed);
    bytes = 0;
    closed = true;
  }
};
thread_local Credit t_credit;

// Counts a block's bytes against the budget; throws 7 past it.
std::size_t charge(std::size_t bytes) {
  Credit& c = t_credit;
  if (bytes <= c.bytes) {
    c.bytes -= bytes;
    return bytes;
  }
  if (bytes >= kCreditSlice || c.closed) return chargeShared(bytes);
  // What is missing and a slice ahead; near the budget only what is missing.
  const std::size_t missing = bytes - c.bytes;
  const std::size_t before = g_memory.fetch_add(missing + kCreditSlice, std::memory_order_relaxed);
  const std::size_t budget = g_budget.load(std::memory_order_relaxed);
  if (before + missing + kCreditSlice > budget) {
    g_memory.fetch_sub(kCreditSlice, std::memory_order_relaxed);
    if (before + missing > budget) {
      g_memory.fetch_sub(missing, std::memory_order_relaxed);
      raise(err::OutOfMemory);
    }
    c.bytes = 0;
    return bytes;
  }
  c.bytes = kCreditSlice;
  return bytes;
}

// Gives counted bytes back.
void release(std::size_t bytes) noexcept {
  Credit& c = t_credit;
  if (bytes >= kCreditSlice || c.closed) {
    g_memory.fetch_sub(bytes, std::memory_order_relaxed);
    return;
  }
  c.bytes += bytes;
  if (c.bytes > 2 * kCreditSlice) {
    g_memory.fetch_sub(c.bytes - kCreditSlice, std::memory_order_relaxed);
    c.bytes = kCreditSlice;
  }
}

// What the system's allocator adds to each block it gives (its header and rounding).
constexpr std::size_t kAllocOverhead = 16;

// What a text's block takes: the block, and the characters when they do not fit inside it.
std::size_t textBytes(const std::string& text) {
  constexpr std::size_t kInline = 15;  // characters a std::string holds without a heap block
  return sizeof(StringBlock) + kAllocOverhead +
         (text.capacity() > kInline ? text.capacity() + 1 + kAllocOverhead : 0);
}

// Elements made, copied or converted between two looks at the time limit.
constexpr std::size_t kElementSlice = std::size_t{1} << 18;
// What copying one array block counts for, in elements: making the block takes about as long
// as copying this many elements, so a copy of many small nested arrays looks at the limit
// every 256 blocks rather than every 131,072.
constexpr std::size_t kBlockCopyWork = kElementSlice / 256;

const std::string kEmptyText;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Without the bytes this thread holds ahead (other threads' are at most two slices each).
void Value::destroy(HeapBlock* b) noexcept { delete b; }

std::size_t memoryInUse() { return g_memory.load() - t_credit.bytes; }
void setMemoryBudget(std::size_t bytes) { g_budget = bytes; }
std::size_t memoryBudget() { return g_budget.load(); }

void chargeGrowth(StringBlock& block) {
  const std::size_t bytes = textBytes(block.text);
  if (bytes <= block.charged) return;
  block.charged += charge(bytes - block.charged);
}

void chargeMemory(std::size_t bytes) { charge(bytes); }
void releaseMemory(std::size_t bytes) noexcept { release(bytes); }

StringBlock::~StringBlock() { release(charged); }

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kSpareBlocks = 0;  // every block its own allocation, so misuse is caught
#else
constexpr std::size_t kSpareBlocks = 256;
#endif
// Set once the thread's list is gone: blocks of values that outlive it are freed directly.
thread_local bool t_spareClosed = false;
struct SpareBlocks {
  void* items[kSpareBlocks > 0 ? kSpareBlocks : 1];
  std::size_t count = 0;
  ~SpareBlocks() {
    while (count > 0) ::operator delete(items[--count]);
    t_spareClosed = true;
  }
};
thread_local SpareBlocks t_spare;
}  // namespace

void* StringBlock::operator new(std::size_t size) {
  if (kSpareBlocks > 0 && size == sizeof(StringBlock) && t_spare.count > 0)
    return t_spare.items[--t_spare.count];
  return ::operator new(size);
}

void StringBlock::operator delete(void* p) noexcept {
  if (!t_spareClosed && t_spare.count < kSpareBlocks) {
    t_spare.items[t_spare.count++] = p;
    return;
  }
  ::operator delete(p);
}

BudgetCharge::~BudgetCharge() { release(bytes_); }
void BudgetCharge::add(std::size_t bytes) { bytes_ += charge(bytes); }

ArrayBlock::~ArrayBlock() {
  if (items) {
    for (std::size_t i = 0; i < count; ++i) items[i].~Value();
    std::free(items);
  }
  std::free(cells);
  release(charged);
}

namespace {
// Zeroed storage for n elements of `size` bytes (an all-zero Value and cell are Empty); throws 7
// when the system has none.
void* zeroedElements(std::size_t n, std::size_t size) {
  if (n == 0) return nullptr;
  void* p = std::calloc(n, size);
  if (!p) raise(err::OutOfMemory);
  // A large block is asked for in huge pages where the system gives them on request: filling
  // it then takes a few hundred page faults instead of thousands. Only a hint; failure is fine.
  constexpr std::size_t kHugeFrom = std::size_t{4} << 20;
  if (n * size >= kHugeFrom) {
    const std::size_t page = 4096;
    const auto start = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + n * size) & ~(page - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  }
  return p;
}
}  // namespace

void ArrayBlock::widen() {
  if (!compact) return;
  if (!items) {  // else a conversion the time limit stopped is done again
    charged += charge(count * sizeof(Value));
    items = static_cast<Value*>(zeroedElements(count, sizeof(Value)));
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (cells[i] != 0) new (&items[i]) Value(Value::fromCell(cells[i]));
    if ((i & (kElementSlice - 1)) == kElementSlice - 1) checkRunLimit();
  }
  std::free(cells);
  cells = nullptr;
  compact = false;
  const std::size_t compactBytes = count * sizeof(uint64_t);
  release(compactBytes);
  charged -= compactBytes;
}

void ArrayBlock::clearAll() {
  if (compact) {
    if (count) std::memset(cells, 0, count * sizeof(uint64_t));
    return;
  }
  for (std::size_t i = 0; i < count; ++i) items[i].clear();
}

void ArrayBlock::noteNested(const Value& item) {
  const int n = item.arrayBlock()->nesting + 1;
  if (n > kMaxArrayNesting) raise(err::OutOfMemory);
  if (n > nesting) nesting = n;
}

Value Value::whole(int64_t i) {
  if (i >= std::numeric_limits<int16_t>::min() && i <= std::numeric_limits<int16_t>::max())
    return integer(static_cast<int16_t>(i));
  if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
    return longValue(static_cast<int32_t>(i));
  return real(static_cast<double>(i));
}

namespace {
// The one-character texts of this thread, made on first use. A plain array of pointers needs no
// guard on each use; the keeper frees them when the thread ends.
thread_local StringBlock* t_singles[256];
struct SinglesKeeper {
  ~SinglesKeeper() {
    for (StringBlock*& b : t_singles)
      if (b && --b->refs == 0) delete b;
  }
};
thread_local SinglesKeeper t_singlesKeeper;
}  // namespace

namespace {
[[gnu::noinline]] Value longerText(std::string_view text) { return Value::string(std::string(text)); }

[[gnu::noinline]] StringBlock* makeSingle(char ch) {
  StringBlock*& c = t_singles[static_cast<unsigned char>(ch)];
  (void)&t_singlesKeeper;  // registers the keeper once, with the first block
  c = new StringBlock;
  c->refs = 1;
  c->text.assign(1, ch);
  return c;
}
}  // namespace

Value Value::substring(std::string_view text) {
  // The longer texts and the first use of a character out of line, so that the common case
  // keeps a short entry.
  if (text.size() > 1) return longerText(text);
  Value v(VType::String);
  if (text.empty()) return v;
  // One-character texts (Mid(s, i, 1), Chr) are shared, one block per character and thread.
  StringBlock* c = t_singles[static_cast<unsigned char>(text[0])];
  if (!c) c = makeSingle(text[0]);
  ++c->refs;
  v.heap_ = c;
  return v;
}

Value Value::string(std::string text) {
  if (text.size() > kMaxStringLength) raise(err::OutOfStringSpace);
  if (text.size() <= 1) return substring(text);
  const std::size_t bytes = charge(textBytes(text));
  Value v(VType::String);
  auto* block = new StringBlock;
  block->refs = 1;
  v.heap_ = block;
  block->charged = bytes;
  block->text = std::move(text);
  return v;
}

Value Value::array(std::vector<int32_t> upper, bool compact) {
  std::size_t count = upper.empty() ? 0 : 1;
  for (int32_t u : upper) {
    if (u < -1) raise(err::SubscriptOutOfRange);
    const std::size_t n = static_cast<std::size_t>(u) + 1;
    if (n != 0 && count > kMaxArrayElements / n) raise(err::OutOfMemory);
    count *= n;
  }
  if (count > kMaxArrayElements) raise(err::OutOfMemory);
  // Every array counts, however small: nested arrays shared many times over must not
  // multiply unnoticed when they are copied.
  const std::size_t bytes = charge(count * (compact ? sizeof(uint64_t) : sizeof(Value)) + sizeof(ArrayBlock) +
                                   upper.size() * sizeof(int32_t) + 3 * kAllocOverhead);
  auto* block = new ArrayBlock;
  Value v(VType::Array);
  block->refs = 1;
  v.heap_ = block;
  block->charged = bytes;
  block->upper = std::move(upper);
  block->count = count;
  block->compact = compact;
  if (compact)
    block->cells = static_cast<uint64_t*>(zeroedElements(count, sizeof(uint64_t)));
  else
    block->items = static_cast<Value*>(zeroedElements(count, sizeof(Value)));
  return v;
}

Value Value::object(ScriptObject* object) {
  auto* block = new ObjectBlock;
  block->refs = 1;
  block->object = object;
  Value v(VType::Object);
  v.heap_ = block;
  return v;
}

const std::string& Value::emptyText() { return kEmptyText; }

ScriptObject* Value::objectPtr() const {
  if (type_ != VType::Object || !heap_) return nullptr;
  return static_cast<ObjectBlock*>(heap_)->object;
}

StringBlock* Value::uniqueString() {
  if (type_ != VType::String || !heap_ || heap_->refs != 1) return nullptr;
  return static_cast<StringBlock*>(heap_);
}

ArrayBlock* Value::copyArray() {
  std::size_t sinceLook = 0;
  return copyArray(sinceLook);
}

// `sinceLook` counts the work done since the time limit was last looked at (elements copied,
// and blocks made at kBlockCopyWork each), over the nested arrays copied with this one: a copy
// of many small arrays looks at it as often for its time as a copy of one large array.
ArrayBlock* Value::copyArray(std::size_t& sinceLook) {
  if (type_ != VType::Array) return nullptr;
  auto* block = static_cast<ArrayBlock*>(heap_);
  if (block->refs == 1) return block;
  Value copy = array(block->upper, block->compact);
  ArrayBlock* mine = copy.arrayBlock();
  mine->nesting = block->nesting;
  mine->fixed = block->fixed;
  const std::size_t n = block->count;
  const auto copied = [&sinceLook](std::size_t work) {
    sinceLook += work;
    if (sinceLook < kElementSlice) return;
    sinceLook = 0;
    checkRunLimit();
  };
  copied(kBlockCopyWork);
  if (block->compact) {
    for (std::size_t from = 0; from < n; from += kElementSlice) {
      const std::size_t to = std::min(n, from + kElementSlice);
      std::memcpy(mine->cells + from, block->cells + from, (to - from) * sizeof(uint64_t));
      copied(to - from);
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      Value& item = mine->items[i];
      item = block->items[i];
      if (item.isArray()) item.copyArray(sinceLook);  // nested arrays are values too
      copied(1);
    }
  }
  *this = std::move(copy);
  return mine;
}

bool Value::tryNumber(double& out) const {
  switch (type_) {
    case VType::Empty:
      out = 0;
      return true;
    case VType::Boolean:
    case VType::Integer:
    case VType::Long:
      out = static_cast<double>(w_);
      return true;
    case VType::Single:
    case VType::Double:
    case VType::Date:
      out = d_;
      return true;
    case VType::String:
      return parseNumericText(str(), out);
    default:
      return false;
  }
}

double Value::toDouble() const {
  if (type_ == VType::Null) raise(err::InvalidUseOfNull);
  double d;
  if (tryNumber(d)) return d;
  // A text that is a number too large to hold overflows, as a sum too large does; any other
  // text is no number.
  bool tooLarge = false;
  if (type_ == VType::String) parseNumericText(str(), d, &tooLarge);
  raise(tooLarge ? err::Overflow : err::TypeMismatch);
}

int32_t Value::realToLong() const {
  const double r = roundHalfEven(toDouble());  // halves to even
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) raise(err::Overflow);
  return static_cast<int32_t>(r);
}

int16_t Value::toInteger() const {
  const double r = roundHalfEven(toDouble());
  if (!(r >= -32768.0 && r <= 32767.0)) raise(err::Overflow);
  return static_cast<int16_t>(r);
}

bool Value::toBool() const {
  if (type_ == VType::String) {
    const std::string& s = str();
    std::string lower;
    for (char c : s)
      if (!isBlank(c)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true" || lower == "#true#") return true;
    if (lower == "false" || lower == "#false#") return false;
  }
  return toDouble() != 0.0;
}

std::string Value::toString() const {
  switch (type_) {
    case VType::Empty:
      return std::string();
    case VType::Null:
      raise(err::InvalidUseOfNull);
    case VType::Boolean:
      return w_ ? "True" : "False";
    case VType::Integer:
    case VType::Long:
      return std::to_string(w_);
    case VType::Single:
      return singleText(static_cast<float>(d_));
    case VType::Double:
      return numberText(d_);
    case VType::Date:
      return dateText(d_);
    case VType::String:
      return str();
    default:
      raise(err::TypeMismatch);
  }
}

namespace {
std::string formatG(double d, int digits) {
  if (d == 0) return "0";
  if (digits == 15 && d > -1e15 && d < 1e15 && d == std::trunc(d))
    return std::to_string(static_cast<int64_t>(d));
  // to_chars writes what printf's %.*G would, in lower case and several times faster.
  char buf[48];
  std::string text(buf, std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, digits).ptr);
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}
}  // namespace

std::string numberText(double d) { return formatG(d, 15); }
std::string singleText(float f) { return formatG(static_cast<double>(f), 7); }

namespace {
// An &H or &O number (t starts with "&H" or "&O" and has a digit after it) as a 32-bit pattern.
bool parseBasedText(std::string_view t, double& out, bool* tooLarge) {
  const int base = (t[1] == 'H' || t[1] == 'h') ? 16 : 8;
  uint64_t v = 0;
  for (std::size_t i = 2; i < t.size(); ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(t[i])));
    int dgt;
    if (c >= '0' && c <= '9')
      dgt = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      dgt = c - 'a' + 10;
    else
      return false;
    if (dgt >= base) return false;
    if (v <= 0xFFFFFFFFull) v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(dgt);
  }
  if (v > 0xFFFFFFFFull) {  // more than 32 bits
    if (tooLarge) *tooLarge = true;
    return false;
  }
  out = static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
  return true;
}
}  // namespace

bool parseNumericText(std::string_view text, double& out, bool* tooLarge) {
  std::size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  if (b == e) return false;
  std::string_view t = text.substr(b, e - b);
  if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h' || t[1] == 'O' || t[1] == 'o'))
    return parseBasedText(t, out, tooLarge);
  // Sign, digits, optional point and digits, optional exponent; nothing else.
  std::size_t i = 0;
  const bool negative = t[i] == '-';
  if (t[i] == '+' || t[i] == '-') ++i;
  const std::size_t mantissa = i;
  std::size_t digits = 0;
  // The power of ten of the first significant digit, to tell a number too large from one too small.
  long long order = 0;
  bool significant = false;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
    if (t[i] != '0') significant = true;
    if (significant) ++order;
    ++i, ++digits;
  }
  --order;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
      if (!significant && t[i] != '0') significant = true;
      if (!significant) --order;
      ++i, ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    ++i;
    const bool down = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t ed = 0;
    long long exponent = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i, ++ed)
      if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
    if (ed == 0) return false;
    order += down ? -exponent : exponent;
  }
  if (i != t.size()) return false;
  // from_chars reads the point whatever the C library's locale says (strtod would stop at it
  // under a comma locale); it takes no '+' and no 'D' exponent.
  std::string copy(t.substr(mantissa));
  for (char& c : copy)
    if (c == 'd' || c == 'D') c = 'E';
  double v = 0;
  const auto r = std::from_chars(copy.data(), copy.data() + copy.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    if (order > 0) {  // beyond the double range
      if (tooLarge) *tooLarge = true;
      return false;
    }
    v = 0;  // too small to hold
  } else if (r.ec != std::errc() || r.ptr != copy.data() + copy.size() || !std::isfinite(v)) {
    return false;
  }
  out = negative ? -v : v;
  return true;
}

std::string typeName(const Value& v) {
  switch (v.type()) {
    case VType::Empty:
      return "Empty";
    case VType::Null:
      return "Null";
    case VType::Boolean:
      return "Boolean";
    case VType::Integer:
      return "Integer";
    case VType::Long:
      return "Long";
    case VType::Single:
      return "Single";
    case VType::Double:
      return "Double";
    case VType::Date:
      return "Date";
    case VType::String:
      return "String";
    case VType::Array:
      return "Variant()";
    case VType::Object: {
      ScriptObject* o = v.objectPtr();
      return o ? o->typeName() : "Nothing";
    }
  }
  return "Empty";
}

namespace {
// Days from the civil date 1970-01-01 (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
constexpr int64_t kSerialEpoch = -25569;  // 1899-12-30 in days from 1970-01-01
}  // namespace

DateParts splitDate(double serial) {
  if (!(serial > kFirstDateSerial - 1 && serial < kLastDateSerial + 1))
    raise(err::Overflow);  // years 100..9999
  const double dayPart = std::floor(serial);
  // Times of negative serials count forward from midnight too.
  double frac = std::fabs(serial - (serial < 0 ? std::ceil(serial) : dayPart));
  const int64_t day = static_cast<int64_t>(serial < 0 ? std::ceil(serial) : dayPart);
  DateParts p{};
  civilFromDays(day + kSerialEpoch, p.year, p.month, p.day);
  int secs = static_cast<int>(std::lround(frac * 86400.0));
  if (secs >= 86400) secs = 86399;
  p.hour = secs / 3600;
  p.minute = secs / 60 % 60;
  p.second = secs % 60;
  const int64_t w = (day + kSerialEpoch + 4) % 7;  // 1970-01-01 was a Thursday
  p.weekday = static_cast<int>((w + 7) % 7) + 1;
  return p;
}

double makeDate(int year, int month, int day, int hour, int minute, int second) {
  const double days = static_cast<double>(daysFromCivil(year, month, day) - kSerialEpoch);
  return days + (hour * 3600 + minute * 60 + second) / 86400.0;
}

std::string dateText(double serial) {
  const DateParts p = splitDate(serial);
  // The day 30 December 1899 (whole part 0) is written as its time alone, midnight as well
  // ("12:00:00 AM"); another day's midnight as its date alone.
  const bool hasDate = std::trunc(serial) != 0;
  const bool hasTime = !hasDate || serial != std::trunc(serial);
  std::string out;
  char buf[64];
  if (hasDate) {
    std::snprintf(buf, sizeof buf, "%d/%d/%d", p.month, p.day, p.year);
    out = buf;
  }
  if (hasTime) {
    const int h12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", h12, p.minute, p.second, p.hour < 12 ? "AM" : "PM");
    if (!out.empty()) out += ' ';
    out += buf;
  }
  return out;
}

}  // namespace zv::script

#pragma once
// The script language's variant value and its coercion rules.
//
// Strings, arrays and object references live in reference-counted heap blocks; the count is
// not atomic because an engine and its values belong to one thread. Arrays have value
// semantics in the language: assignment copies them (see Value::detachedArray).
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zv::script {

// Types with a heap block (String, Array, Object) come last: see Value::block.
enum class VType : uint8_t {
  Empty,
  Null,
  Boolean,
  Integer,
  Long,
  Single,
  Double,
  Date,
  String,
  Array,
  Object
};

class Value;
class ScriptObject;

struct HeapBlock {
  int refs = 0;
  virtual ~HeapBlock() = default;
};

struct StringBlock final : HeapBlock {
  std::string text;
  std::size_t charged = 0;  // bytes counted against the memory budget
  ~StringBlock() override;
  // Blocks are reused from a per-thread list: short texts are made and dropped all the time.
  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;
};

struct ArrayBlock;

struct ObjectBlock final : HeapBlock {
  ScriptObject* object = nullptr;  // nullptr is Nothing
};

class Value {
 public:
  Value() noexcept : type_(VType::Empty), w_(0) {}
  Value(const Value& o) noexcept : type_(o.type_), w_(o.w_) {
    if (HeapBlock* b = block()) ++b->refs;
  }
  Value(Value&& o) noexcept : type_(o.type_), w_(o.w_) { o.type_ = VType::Empty; }
  [[gnu::always_inline]] Value& operator=(const Value& o) noexcept {
    if (HeapBlock* b = o.block()) ++b->refs;
    const VType t = o.type_;
    const int64_t w = o.w_;
    release();
    type_ = t;
    w_ = w;
    return *this;
  }
  [[gnu::always_inline]] Value& operator=(Value&& o) noexcept {
    if (this != &o) {
      release();
      type_ = o.type_;
      w_ = o.w_;
      o.type_ = VType::Empty;
    }
    return *this;
  }
  [[gnu::always_inline]] ~Value() { release(); }
  void clear() noexcept {
    release();
    type_ = VType::Empty;
  }

  static Value null() { return Value(VType::Null); }
  static Value boolean(bool b) {
    Value v(VType::Boolean);
    v.w_ = b ? -1 : 0;
    return v;
  }
  static Value integer(int16_t i) {
    Value v(VType::Integer);
    v.w_ = i;
    return v;
  }
  static Value longValue(int32_t i) {
    Value v(VType::Long);
    v.w_ = i;
    return v;
  }
  static Value single(float f) {
    Value v(VType::Single);
    v.d_ = static_cast<double>(f);
    return v;
  }
  static Value real(double d) {
    Value v(VType::Double);
    v.d_ = d;
    return v;
  }
  static Value date(double d) {
    Value v(VType::Date);
    v.d_ = d;
    return v;
  }
  // A whole number as Integer when it fits 16 bits, Long when it fits 32, else Double.
  static Value whole(int64_t i);
  // Throws error 14 past the length cap.
  static Value string(std::string text);
  // A part of a text: one character is the shared block, so no string is built for it.
  static Value substring(std::string_view text);
  // Throws 7 past the size cap or the memory budget. Compact until another kind is stored;
  // general from the start when `compact` is false (texts to come).
  static Value array(std::vector<int32_t> upper, bool compact = true);
  static Value object(ScriptObject* object);  // nullptr gives Nothing

  VType type() const { return type_; }
  bool isEmpty() const { return type_ == VType::Empty; }
  bool isNull() const { return type_ == VType::Null; }
  bool isString() const { return type_ == VType::String; }
  bool isArray() const { return type_ == VType::Array; }
  bool isObject() const { return type_ == VType::Object; }
  // Empty, Boolean, Integer, Long, Single, Double, Date.
  bool isNumberLike() const {
    return type_ != VType::Null && type_ != VType::String && type_ != VType::Array && type_ != VType::Object;
  }
  bool isIntegral() const {
    return type_ == VType::Integer || type_ == VType::Long || type_ == VType::Boolean;
  }

  // Raw payloads; valid only for the matching types.
  int32_t intPayload() const { return static_cast<int32_t>(w_); }
  double realPayload() const { return d_; }
  const std::string& str() const {
    if (type_ == VType::String && heap_) return static_cast<StringBlock*>(heap_)->text;
    return emptyText();
  }
  inline ArrayBlock* arrayBlock() const;
  ScriptObject* objectPtr() const;
  // The string block when this value holds the only reference, so it may be appended to.
  StringBlock* uniqueString();
  // Whether both hold the same text block: the same text, as a block is changed in place
  // only while one value holds it.
  bool sameText(const Value& o) const {
    return type_ == VType::String && o.type_ == VType::String && heap_ == o.heap_;
  }
  // Makes this value's array its own (copying it when shared) and returns it.
  inline ArrayBlock* detachedArray();

  // The value as an element of a compact array (see ArrayBlock): false for the kinds a cell
  // cannot hold (texts, arrays, objects, Null, dates).
  bool toCell(uint64_t& cell) const {
    switch (type_) {
      case VType::Empty:
        cell = 0;
        return true;
      case VType::Boolean:
      case VType::Integer:
      case VType::Long:
        cell = (static_cast<uint64_t>(type_) << 32) | static_cast<uint32_t>(w_);
        return true;
      case VType::Single: {
        const float f = static_cast<float>(d_);
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        cell = (static_cast<uint64_t>(VType::Single) << 32) | bits;
        return true;
      }
      case VType::Double: {
        if (d_ != d_) return false;  // NaN patterns are the other kinds' cells
        uint64_t bits;
        std::memcpy(&bits, &d_, sizeof bits);
        cell = bits ^ kCellDouble;
        return true;
      }
      default:
        return false;
    }
  }
  static Value fromCell(uint64_t cell) {
    if (cell >> 48) {
      Value v(VType::Double);
      const uint64_t bits = cell ^ kCellDouble;
      std::memcpy(&v.d_, &bits, sizeof bits);
      return v;
    }
    Value v(static_cast<VType>(cell >> 32));
    if (v.type_ == VType::Single) {
      const uint32_t bits = static_cast<uint32_t>(cell);
      float f;
      std::memcpy(&f, &bits, sizeof f);
      v.d_ = static_cast<double>(f);
    } else {
      v.w_ = static_cast<int32_t>(static_cast<uint32_t>(cell));
    }
    return v;
  }
  // A cell's bits: a Double is its own bits XOR this (never 0 nor a pattern below, which are
  // NaNs as doubles); the other kinds have 0 in the top 16 bits, their VType in the next 16 and
  // their 32-bit payload below, so that a cell of all zero bits is Empty.
  static constexpr uint64_t kCellDouble = 0xFFFF000000000000ull;

  // Adds k to an Integer or Long in place when the sum keeps the type; false otherwise (the
  // caller then computes the sum in full).
  bool addInPlace(int32_t k) {
    const int64_t r = w_ + k;
    if (type_ == VType::Integer ? (r >= -32768 && r <= 32767)
                                : (type_ == VType::Long && r >= INT32_MIN && r <= INT32_MAX)) {
      w_ = r;
      return true;
    }
    return false;
  }

  // Conversions with the language's rules; they throw the language's errors.
  double toDouble() const;  // 13 for text that is no number, 94 for Null
  int32_t toLong() const {  // halves to even, 6 outside the range
    if (type_ == VType::Integer || type_ == VType::Long || type_ == VType::Boolean)
      return static_cast<int32_t>(w_);
    return realToLong();
  }
  int16_t toInteger() const;
  bool toBool() const;
  std::string toString() const;  // CStr: numbers with 15 significant digits, "True", ""
  // The number when this value is numeric or numeric text; false otherwise (no throw).
  bool tryNumber(double& out) const;

 private:
  static const std::string& emptyText();
  explicit Value(VType t) : type_(t), w_(0) {}
  ArrayBlock* copyArray();
  ArrayBlock* copyArray(std::size_t& sinceLook);
  int32_t realToLong() const;
  // The heap block of a text, array or object; nullptr for other types and the empty text.
  HeapBlock* block() const { return type_ >= VType::String ? heap_ : nullptr; }
  // Inline everywhere a value dies: for most values it is one test.
  [[gnu::always_inline]] void release() noexcept {
    if (type_ >= VType::String) {
      HeapBlock* b = heap_;
      if (b && --b->refs == 0) destroy(b);
    }
    type_ = VType::Empty;
  }
  static void destroy(HeapBlock* b) noexcept;  // the last reference is gone
  VType type_;
  // One word of payload: whole numbers in all 64 bits (so that copies move whole words), a
  // real, or the heap block of a text, array or object. A value is two words.
  union {
    int64_t w_;
    double d_;
    HeapBlock* heap_;
  };

  friend class ValueAccess;
};

// An array's elements, row-major over its dimensions. While every element stored is Empty, a
// number or a Boolean, they are compact cells of 8 bytes (see Value::toCell); storing any other
// kind, or asking for an element's address, makes the array general (a Value per element) for
// good. Both forms start zeroed from the system, so untouched pages take no memory.
struct ArrayBlock final : HeapBlock {
  std::vector<int32_t> upper;  // upper bound of each dimension; lower bounds are 0
  std::size_t count = 0;       // elements
  std::size_t charged = 0;
  uint64_t* cells = nullptr;  // the compact form
  Value* items = nullptr;     // the general form
  int nesting = 1;            // 1 + the deepest array held in an element (never lowered)
  bool fixed = false;         // declared with its size by Dim: ReDim raises 10, Erase empties it
  bool compact = true;
  ~ArrayBlock() override;
  std::size_t size() const { return count; }
  Value get(std::size_t i) const { return compact ? Value::fromCell(cells[i]) : items[i]; }
  // Stores a value that is not an array (arrays go through at() and noteItem()).
  void set(std::size_t i, Value v) {
    if (compact) {
      uint64_t c;
      if (v.toCell(c)) {
        cells[i] = c;
        return;
      }
      widen();
    }
    items[i] = std::move(v);
  }
  // The element itself; the array is general from then on.
  Value& at(std::size_t i) {
    if (compact) widen();
    return items[i];
  }
  // Every element Empty again.
  void clearAll();
  // Makes the array general; throws 7 past the memory budget.
  void widen();
  // Records that `item` is stored in an element; throws 7 past kMaxArrayNesting, so that
  // copying and freeing nested arrays cannot recurse without bound.
  void noteItem(const Value& item) {
    if (item.isArray()) noteNested(item);
  }
  void noteNested(const Value& item);
};

inline ArrayBlock* Value::arrayBlock() const { return static_cast<ArrayBlock*>(heap_); }
inline ArrayBlock* Value::detachedArray() {
  if (type_ == VType::Array && heap_->refs == 1) return static_cast<ArrayBlock*>(heap_);
  return copyArray();
}

// Text of a double as the language writes it: up to 15 significant digits, "0.5", "1E-05".
std::string numberText(double d);
// Text of a single-precision value: up to 7 significant digits.
std::string singleText(float f);
// Parses text as the language reads numbers from strings (blanks around, sign, decimals,
// exponent, &H and &O). Returns false when it is no number, and also for a number beyond the
// double range (or an &H or &O number past 32 bits), which sets `tooLarge` when given.
bool parseNumericText(std::string_view text, double& out, bool* tooLarge = nullptr);
// The language's type name ("Integer", "String", "Variant()", ...).
std::string typeName(const Value& v);
// Date serial (days since 30 Dec 1899) split into its calendar parts.
struct DateParts {
  int year, month, day, hour, minute, second, weekday;  // weekday 1 = Sunday
};
DateParts splitDate(double serial);
double makeDate(int year, int month, int day, int hour, int minute, int second);
// The serials of 1 January 100 and 31 December 9999, the first and last dates there are.
constexpr double kFirstDateSerial = -657434.0;
constexpr double kLastDateSerial = 2958465.0;
std::string dateText(double serial);

// Memory that strings and arrays may take, shared by all engines of the process.
constexpr std::size_t kMaxStringLength = 8u << 20;  // characters
constexpr std::size_t kMaxArrayElements = 4u << 20;
constexpr std::size_t kDefaultMemoryBudget = 512u << 20;  // bytes
constexpr int kMaxArrayNesting = 32;
std::size_t memoryInUse();
// The budget in bytes; tests lower it to reach the limit quickly.
void setMemoryBudget(std::size_t bytes);
std::size_t memoryBudget();
// Counts the growth of a text appended to in place; throws 7 past the budget.
void chargeGrowth(StringBlock& block);
// Counts bytes against the budget (throws 7 past it) and gives them back.
void chargeMemory(std::size_t bytes);
void releaseMemory(std::size_t bytes) noexcept;
// Long operations on values (making, copying and converting large arrays) look at the time
// limit of the engine running on this thread through this; it throws the time-out.
void checkRunLimit();
// How many times long operations on this thread have looked at the time limit (tests count
// them: where a stop can come is a matter of work done, not of the clock).
std::size_t runLimitLooks();
// The clock the time limit is read on: the steady clock, or one a test sets (nullptr gives the
// steady clock back), so that where a run stops is a matter of the test's clock, not of how fast
// the machine is. The watchdog still wakes by the steady clock; every look reads this one.
using RunClock = std::chrono::steady_clock::time_point (*)();
void setRunClock(RunClock clock);
std::chrono::steady_clock::time_point runClockNow();

// Memory counted against the budget while this object lives (the parser's tokens and tree).
class BudgetCharge {
 public:
  BudgetCharge() = default;
  ~BudgetCharge();
  BudgetCharge(const BudgetCharge&) = delete;
  BudgetCharge& operator=(const BudgetCharge&) = delete;
  void add(std::size_t bytes);  // throws 7 past the budget

 private:
  std::size_t bytes_ = 0;
};

}  // namespace zv::script

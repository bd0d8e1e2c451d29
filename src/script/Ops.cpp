/*
 * Implements the arithmetic, concatenation, logical and comparison operators on script values.
 * Binary arithmetic turns each operand into a ranked number, computes in 64-bit integers or
 * doubles, then picks the result type from the higher rank and the size of the result. Logical
 * operators work on 32-bit patterns and keep Boolean only when both operands are Boolean in kind.
 * Null is handled before any operand is converted, since the conversion helpers have no case for
 * it. Failures leave through raise, and no state is kept between calls.
 */
#include "script/Ops.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "script/ScriptError.h"

namespace zv::script {

namespace {

// Ranks are compared with >, so the numeric order is the promotion order.
enum Rank { RInteger = 0, RLong = 1, RSingle = 2, RDouble = 3 };

// A numeric operand: its rank in the promotion order and its value.
struct Num {
  int rank;
  bool date;
  // Selects the member that holds the value: i when true, d when false. The other one is just
  // zero.
  bool integral;
  int64_t i;
  double d;
};

// Empty counts as Integer 0 and text as a Double. Null, arrays and objects end in a type mismatch,
// so callers must test for Null first.
Num numOf(const Value& v) {
  switch (v.type()) {
    case VType::Empty:
      return {RInteger, false, true, 0, 0};
    case VType::Boolean:
    case VType::Integer:
      return {RInteger, false, true, v.intPayload(), 0};
    case VType::Long:
      return {RLong, false, true, v.intPayload(), 0};
    case VType::Single:
      return {RSingle, false, false, 0, v.realPayload()};
    case VType::Double:
      return {RDouble, false, false, 0, v.realPayload()};
    case VType::Date:
      return {RDouble, true, false, 0, v.realPayload()};
    case VType::String:
      return {RDouble, false, false, 0, v.toDouble()};
    default:
      raise(err::TypeMismatch);
  }
}

double asReal(const Num& n) { return n.integral ? static_cast<double>(n.i) : n.d; }

// Whole result of rank r: grows to Long and then Double instead of overflowing.
Value wholeOfRank(int64_t r, int rank) {
  if (rank == RInteger && r >= -32768 && r <= 32767) return Value::integer(static_cast<int16_t>(r));
  if (r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())
    return Value::longValue(static_cast<int32_t>(r));
  return Value::real(static_cast<double>(r));
}

Value realOfRank(double r, int rank, bool date) {
  r = checkedReal(r);
  if (date) return Value::date(r);
  // A Single result too large for float stays a Double: 3e38 + 3e38 gives 6e38, above the float
  // limit of about 3.4e38.
  if (rank == RSingle && std::fabs(r) <= std::numeric_limits<float>::max())
    return Value::single(static_cast<float>(r));
  return Value::real(r);
}

enum class Arith { Add, Sub, Mul };

Value arith(Arith op, const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return Value::null();
  const Num x = numOf(a);
  const Num y = numOf(b);
  const int rank = x.rank > y.rank ? x.rank : y.rank;
  if (x.integral && y.integral) {
    int64_t r = 0;
    switch (op) {
      case Arith::Add:
        r = x.i + y.i;
        break;
      case Arith::Sub:
        r = x.i - y.i;
        break;
      case Arith::Mul:
        r = x.i * y.i;
        break;  // both fit 32 bits: no overflow in 64
    }
    return wholeOfRank(r, rank);
  }
  // At least one side is not whole here, so a whole operand is widened to double first.
  const double p = asReal(x), q = asReal(y);
  double r = 0;
  switch (op) {
    case Arith::Add:
      r = p + q;
      break;
    case Arith::Sub:
      r = p - q;
      break;
    case Arith::Mul:
      r = p * q;
      break;
  }
  // Date plus or minus a number is a date; the difference of two dates is a number.
  const bool date = op != Arith::Mul && (x.date != y.date) && (x.date || op == Arith::Add);
  // A number minus a date, and the sum of two dates, come out as plain Doubles, because the flag
  // needs exactly one date and, for subtraction, that date on the left.
  return realOfRank(r, rank, date);
}

bool isTextual(const Value& v) { return v.isString(); }

int cmpNum(double p, double q) { return threeWay(p, q); }

// Operand of And/Or/...: Boolean stays Boolean, everything else is a whole number.
struct LogicOperand {
  bool isBool;
  int rank;
  int32_t v;
};
LogicOperand logicOf(const Value& v) {
  switch (v.type()) {
    case VType::Boolean:
      return {true, RInteger, v.intPayload()};
    // Empty has Long rank here, unlike in arithmetic, so Not Empty yields Long -1.
    case VType::Empty:
      return {false, RLong, 0};
    case VType::Integer:
      return {false, RInteger, v.intPayload()};
    case VType::String: {
      double d;
      // Text that is no number is read as a truth value; -1 has all bits set, so the bitwise
      // operators work on it as on a true Boolean.
      if (!v.tryNumber(d)) return {true, RInteger, v.toBool() ? -1 : 0};
      return {false, RLong, v.toLong()};
    }
    default:
      return {false, RLong, v.toLong()};
  }
}

}  // namespace

// Every real result that may overflow passes through here: NaN becomes an invalid call and an
// infinity an overflow, so neither reaches a script value.
double checkedReal(double d) {
  if (std::isnan(d)) raise(err::InvalidCall);
  if (std::isinf(d)) raise(err::Overflow);
  return d;
}

Value opAdd(const Value& a, const Value& b) {
  // Shortcut for two Integers, with the same widening as the general path.
  if (a.type() == VType::Integer && b.type() == VType::Integer)
    return wholeOfRank(static_cast<int64_t>(a.intPayload()) + b.intPayload(), RInteger);
  if (a.type() == VType::Double && b.type() == VType::Double)
    return Value::real(checkedReal(a.realPayload() + b.realPayload()));
  if (isTextual(a) || isTextual(b)) {
    // Two texts are joined, but text with a number is added: "3" + 4 gives Double 7. Text with
    // Empty returns the text unchanged.
    if (isTextual(a) && isTextual(b)) return opConcat(a, b);
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
  }
  return arith(Arith::Add, a, b);
}

Value opSub(const Value& a, const Value& b) {
  if (a.type() == VType::Double && b.type() == VType::Double)
    return Value::real(checkedReal(a.realPayload() - b.realPayload()));
  return arith(Arith::Sub, a, b);
}

Value opMul(const Value& a, const Value& b) {
  if (a.type() == VType::Double && b.type() == VType::Double)
    return Value::real(checkedReal(a.realPayload() * b.realPayload()));
  return arith(Arith::Mul, a, b);
}

Value opDiv(const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return Value::null();
  const double p = asReal(numOf(a)), q = asReal(numOf(b));
  // Zero over zero reports overflow, any other value over zero reports division by zero.
  if (q == 0) raise(p == 0 ? err::Overflow : err::DivisionByZero);
  return Value::real(checkedReal(p / q));
}

namespace {
Value wholeOp(bool mod, const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return Value::null();
  const int32_t p = a.toLong(), q = b.toLong();
  if (q == 0) raise(err::DivisionByZero);
  // The 64-bit width matters for -2147483648 divided by -1, which does not fit 32 bits. Division
  // truncates toward zero and the remainder takes the sign of the dividend: -7 and 2 give -3 and
  // -1.
  const int64_t r = mod ? static_cast<int64_t>(p) % q : static_cast<int64_t>(p) / q;
  const bool small = (a.type() == VType::Integer || a.type() == VType::Boolean || a.isEmpty()) &&
                     (b.type() == VType::Integer || b.type() == VType::Boolean || b.isEmpty());
  // Only that one quotient, 2147483648, can exceed the limit. Without this test wholeOfRank would
  // return it as a Double.
  if (r > std::numeric_limits<int32_t>::max()) raise(err::Overflow);
  return wholeOfRank(r, small ? RInteger : RLong);
}
}  // namespace

Value opIntDiv(const Value& a, const Value& b) { return wholeOp(false, a, b); }
Value opMod(const Value& a, const Value& b) { return wholeOp(true, a, b); }

Value opPow(const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return Value::null();
  const double p = asReal(numOf(a)), q = asReal(numOf(b));
  // Tested ahead of pow, which would return an infinity and be reported as overflow. A negative
  // base with a fractional exponent gives NaN and so an invalid call.
  if (p == 0 && q < 0) raise(err::DivisionByZero);
  return Value::real(checkedReal(std::pow(p, q)));
}

Value opNeg(const Value& a) {
  switch (a.type()) {
    case VType::Null:
      return a;
    case VType::Empty:
      return Value::integer(0);
    case VType::Boolean:
    case VType::Integer:
      // Negating in 64 bits lets Integer -32768 become Long 32768; likewise the lowest Long
      // becomes a Double.
      return wholeOfRank(-static_cast<int64_t>(a.intPayload()), RInteger);
    case VType::Long:
      return wholeOfRank(-static_cast<int64_t>(a.intPayload()), RLong);
    case VType::Single:
      return Value::single(static_cast<float>(-a.realPayload()));
    case VType::Double:
      return Value::real(-a.realPayload());
    case VType::Date:
      return Value::date(-a.realPayload());
    case VType::String:
      return Value::real(-a.toDouble());
    default:
      raise(err::TypeMismatch);
  }
}

Value opConcat(const Value& a, const Value& b) {
  // Only two Nulls give Null; a single Null joins as empty text.
  if (a.isNull() && b.isNull()) return a;
  if (a.isArray() || b.isArray() || a.isObject() || b.isObject()) raise(err::TypeMismatch);
  if (a.isNull() || a.isEmpty())
    return b.isNull() || b.isEmpty() ? Value::string(std::string()) : Value::string(b.toString());
  if (b.isNull() || b.isEmpty()) return a.isString() ? a : Value::string(a.toString());
  const std::string& s = a.str();
  if (a.isString() && b.isString()) {
    if (s.size() + b.str().size() > kMaxStringLength) raise(err::OutOfStringSpace);
    std::string r;
    r.reserve(s.size() + b.str().size());
    r += s;
    r += b.str();
    return Value::string(std::move(r));
  }
  // These hold converted text only for a non-text operand. The references below bind to the
  // existing text otherwise, which avoids copying it.
  const std::string x = a.isString() ? std::string() : a.toString();
  const std::string y = b.isString() ? std::string() : b.toString();
  const std::string& p = a.isString() ? s : x;
  const std::string& q = b.isString() ? b.str() : y;
  if (p.size() + q.size() > kMaxStringLength) raise(err::OutOfStringSpace);
  std::string r;
  r.reserve(p.size() + q.size());  // exactly: the text counts against the budget by its room
  r += p;
  r += q;
  return Value::string(std::move(r));
}

Value opNot(const Value& a) {
  if (a.isNull()) return a;
  const LogicOperand x = logicOf(a);
  if (x.isBool) return Value::boolean(x.v == 0);
  // Flips all bits: Not 5 is -6.
  return wholeOfRank(~x.v, x.rank);
}

namespace {
// Null as one operand: the result is known when the other operand decides it alone
// (False And Null, True Or Null, False Imp Null, Null Imp True); otherwise Null.
Value logicWithNull(Logic op, const Value& a, const Value& b) {
  if (a.isNull() && b.isNull()) return Value::null();
  const bool nullFirst = a.isNull();
  const Value& other = nullFirst ? b : a;
  const LogicOperand x = logicOf(other);
  // Gives the decided result the type of the known operand: Integer 0 And Null is Integer 0, False
  // And Null is False.
  const auto result = [&x](int32_t r) { return x.isBool ? Value::boolean(r != 0) : wholeOfRank(r, x.rank); };
  switch (op) {
    case Logic::And:
      if (x.v == 0) return result(0);
      break;
    case Logic::Or:
      // All bits must be set for the other side not to matter, so 5 Or Null is still Null.
      if (x.v == -1) return result(-1);
      break;
    case Logic::Imp:
      // Imp is (not a) or b, so it is settled by a left side of 0 or a right side of -1.
      if (nullFirst ? x.v == -1 : x.v == 0) return result(-1);
      break;
    default:
      break;
  }
  return Value::null();
}
}  // namespace

Value opLogic(Logic op, const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return logicWithNull(op, a, b);
  const LogicOperand x = logicOf(a);
  const LogicOperand y = logicOf(b);
  int32_t r = 0;
  switch (op) {
    case Logic::And:
      r = x.v & y.v;
      break;
    case Logic::Or:
      r = x.v | y.v;
      break;
    case Logic::Xor:
      r = x.v ^ y.v;
      break;
    case Logic::Eqv:
      r = ~(x.v ^ y.v);
      break;
    case Logic::Imp:
      r = ~x.v | y.v;
      break;
  }
  // A Boolean mixed with a number gives a number: True And Integer 6 is Integer 6.
  if (x.isBool && y.isBool) return Value::boolean(r != 0);
  return wholeOfRank(r, x.rank > y.rank ? x.rank : y.rank);
}

int compareValues(const Value& a, const Value& b, bool aLiteral, bool bLiteral) {
  // Comes before the type check, so Null against an array yields kNullCompare and does not raise.
  if (a.isNull() || b.isNull()) return kNullCompare;
  if (a.isArray() || b.isArray() || a.isObject() || b.isObject()) raise(err::TypeMismatch);
  const bool as = a.isString(), bs = b.isString();
  if (!as && !bs) {
    if (a.isIntegral() && b.isIntegral()) return cmpNum(a.intPayload(), b.intPayload());
    return cmpNum(a.toDouble(), b.toDouble());
  }
  if (as && bs) return cmpText(a.str(), b.str());
  // One text and one non-text.
  const Value& text = as ? a : b;
  const Value& other = as ? b : a;
  // The literal flags follow their operands into the text and other roles. If both are literals
  // the number wins, so "10" against 9 compares as 10 against 9.
  const bool otherLiteral = as ? bLiteral : aLiteral;
  const bool textLiteral = as ? aLiteral : bLiteral;
  int r;
  if (other.isEmpty()) {
    r = cmpText(text.str(), std::string());
  } else if (otherLiteral) {
    // A number literal reads the text as a number; a text that is no number cannot be compared.
    r = cmpNum(text.toDouble(), other.toDouble());
  } else if (textLiteral) {
    r = cmpText(text.str(), other.toString());
  } else {
    r = 1;  // a text is greater than a number
  }
  // r was worked out as text against other, so the sign flips when the text is on the right:
  // non-literal 5 against non-literal "abc" gives -1.
  return as ? r : -r;
}

}  // namespace zv::script

#pragma once
// The language's operators on values: numeric promotion, "+" on text, comparisons.
#include <algorithm>
#include <cstring>
#include <string>

#include "script/Value.h"

namespace zv::script {

Value opAdd(const Value& a, const Value& b);
Value opSub(const Value& a, const Value& b);
Value opMul(const Value& a, const Value& b);
Value opDiv(const Value& a, const Value& b);
Value opIntDiv(const Value& a, const Value& b);
Value opMod(const Value& a, const Value& b);
Value opPow(const Value& a, const Value& b);
Value opNeg(const Value& a);
Value opConcat(const Value& a, const Value& b);
Value opNot(const Value& a);
enum class Logic { And, Or, Xor, Eqv, Imp };
Value opLogic(Logic op, const Value& a, const Value& b);

// -1, 0 or 1 as a is below, equal to or above b.
template <class T>
constexpr int threeWay(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}
// Texts by their bytes: -1, 0 or 1.
inline int cmpText(const std::string& s, const std::string& t) {
  if (s.size() == 1 && t.size() == 1)
    return threeWay(static_cast<unsigned char>(s[0]), static_cast<unsigned char>(t[0]));
  const int c = std::memcmp(s.data(), t.data(), std::min(s.size(), t.size()));
  return c != 0 ? (c < 0 ? -1 : 1) : threeWay(s.size(), t.size());
}

// -1, 0 or 1; kNullCompare when either side is Null. A literal on one side decides how a
// number and a text compare: a number literal reads the text as a number (13 when it is none),
// a text literal writes the number as text; between two variables the number is the smaller.
constexpr int kNullCompare = 2;
int compareValues(const Value& a, const Value& b, bool aLiteral, bool bLiteral);

// A double result, or the error the language raises instead of inf or NaN.
double checkedReal(double d);

}  // namespace zv::script

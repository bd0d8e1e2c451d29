#pragma once
// The fast forms of the built-ins called most in loops (see fastBuiltin), here so that a call
// node may inline them.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/Runtime.h"

namespace zv::script {

// Position (1-based) of t in s at or after start, or 0; textCompare ignores case.
int64_t findText(Engine& eng, const std::string& s, const std::string& t, int64_t start, bool textCompare);

// Each applies only to arguments that need no conversion and raise no error, and gives the
// same value as the full built-in for them.
inline bool wholeArg(const Value& v, int32_t& out) {
  if (v.type() != VType::Integer && v.type() != VType::Long) return false;
  out = v.intPayload();
  return true;
}

[[gnu::always_inline]] inline bool fastAsc(Engine&, const Value* const* at, std::size_t, Value& out) {
  const Value& s = *at[0];
  if (!s.isString() || s.str().empty()) return false;
  out = Value::integer(static_cast<int16_t>(static_cast<unsigned char>(s.str()[0])));
  return true;
}

[[gnu::always_inline]] inline bool fastLen(Engine&, const Value* const* at, std::size_t, Value& out) {
  if (!at[0]->isString()) return false;
  out = Value::longValue(static_cast<int32_t>(at[0]->str().size()));
  return true;
}

[[gnu::always_inline]] inline bool fastMid(Engine&, const Value* const* at, std::size_t n, Value& out) {
  int32_t start, len = INT32_MAX;
  if (!at[0]->isString() || !wholeArg(*at[1], start) || start < 1) return false;
  if (n > 2 && (!wholeArg(*at[2], len) || len < 0)) return false;
  const std::string& s = at[0]->str();
  const std::size_t from = static_cast<std::size_t>(start - 1);
  out = from >= s.size() ? Value::substring(std::string_view())
                         : Value::substring(std::string_view(s).substr(from, static_cast<std::size_t>(len)));
  return true;
}

template <bool FromLeft>
[[gnu::always_inline]] inline bool fastEnd(Engine&, const Value* const* at, std::size_t, Value& out) {
  int32_t count;
  if (!at[0]->isString() || !wholeArg(*at[1], count) || count < 0) return false;
  const std::string& s = at[0]->str();
  const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(count), s.size());
  out = Value::substring(std::string_view(s).substr(FromLeft ? 0 : s.size() - k, k));
  return true;
}

[[gnu::always_inline]] inline bool fastInStr(Engine& eng, const Value* const* at, std::size_t n, Value& out) {
  int32_t start = 1;
  if (n == 4 || (n == 3 && (!wholeArg(*at[0], start) || start < 1))) return false;
  const Value& s = *at[n - 2];
  const Value& t = *at[n - 1];
  if (!s.isString() || !t.isString()) return false;
  const std::string& hay = s.str();
  const std::string& needle = t.str();
  if (needle.size() == 1 && hay.size() <= 16) {
    // One character in a short text ("aeiou"): looked for here.
    for (std::size_t k = static_cast<std::size_t>(start - 1); k < hay.size(); ++k) {
      if (hay[k] == needle[0]) {
        out = Value::longValue(static_cast<int32_t>(k + 1));
        return true;
      }
    }
    out = Value::longValue(0);
    return true;
  }
  out = Value::longValue(static_cast<int32_t>(findText(eng, s.str(), t.str(), start, false)));
  return true;
}

}  // namespace zv::script

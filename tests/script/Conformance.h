#pragma once
// Table-driven conformance checks: a program runs on a fresh engine with "Output", and what
// it shows is compared with what the language gives. A run-time or syntax error ends the
// shown lines with "error N@L" (number and line). Every program also runs with the engine's
// fast forms off (only the general forms built), and must show the same, down to the kinds of
// the values and the texts of the errors.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "FormsDifferential.h"

namespace zv::script::testing {

struct ConformanceCase {
  const char* name;
  const char* code;
  const char* shown;  // lines joined by "|"
};

inline std::string conformanceRun(const char* code, bool fastForms = true) {
  EngineWithOutput e;
  e.engine.setTimeout(0);  // no time limit: a case ends by its own end or error, however slow the machine
  e.engine.setFastForms(fastForms);
  try {
    return e.run(code);
  } catch (const ScriptException& ex) {
    std::string out = e.joined();
    return out + (out.empty() ? "" : "|") + "error " + std::to_string(ex.info.number) + "@" +
           std::to_string(ex.info.line);
  }
}

// Everything the program lets be seen (values with their kinds, errors with their texts and
// places, dialogs) is the same with and without the fast forms (FormsDifferential.h).
inline void expectFormsRecordTheSame(const char* code) {
  const auto c = differential::compareForms(std::string(1, '\0') + code, 5000);
  EXPECT_TRUE(c.same()) << code << '\n' << differential::difference(c);
}

inline std::string conformanceName(const ::testing::TestParamInfo<ConformanceCase>& info) {
  return info.param.name;
}

}  // namespace zv::script::testing

// Defines a parameterised test over a table of ConformanceCase rows.
#define ZV_CONFORMANCE_TABLE(Suite, ...)                                                                  \
  class Suite : public ::testing::TestWithParam<zv::script::testing::ConformanceCase> {};                 \
  TEST_P(Suite, ShowsWhatTheLanguageGives) {                                                              \
    EXPECT_EQ(zv::script::testing::conformanceRun(GetParam().code), GetParam().shown) << GetParam().code; \
  }                                                                                                       \
  TEST_P(Suite, GeneralFormsShowTheSame) {                                                                \
    EXPECT_EQ(zv::script::testing::conformanceRun(GetParam().code, false),                                \
              zv::script::testing::conformanceRun(GetParam().code))                                       \
        << GetParam().code;                                                                               \
    zv::script::testing::expectFormsRecordTheSame(GetParam().code);                                       \
  }                                                                                                       \
  INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::Values(__VA_ARGS__), zv::script::testing::conformanceName)

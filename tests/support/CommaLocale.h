#pragma once
// Puts the C library in a comma locale (de_DE.UTF-8: "3,5" is three and a half there) for the
// life of the object and back, so that a conversion which follows that locale shows in a test.
// In a test body:
//   zv::test::CommaLocale comma;
//   ZV_NEED_COMMA_LOCALE(comma);
// Where the locale is missing the test is skipped, or fails when ZV_REQUIRE_LOCALES is set, as
// the test command sets it (scripts/install-deps.sh makes the locale).
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace zv::test {

class CommaLocale {
 public:
  CommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr &&
              std::string(std::localeconv()->decimal_point) == ",";
  }
  ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

// Whether the test command requires the locales and catalogues its tests use.
inline bool localesRequired() { return std::getenv("ZV_REQUIRE_LOCALES") != nullptr; }

}  // namespace zv::test

#define ZV_NEED_COMMA_LOCALE(locale)                                                         \
  do {                                                                                       \
    if (!(locale).active()) {                                                                \
      if (zv::test::localesRequired())                                                       \
        FAIL() << "the locale de_DE.UTF-8 is missing: scripts/install-deps.sh generates it"; \
      GTEST_SKIP() << "the locale de_DE.UTF-8 is missing";                                   \
    }                                                                                        \
  } while (0)

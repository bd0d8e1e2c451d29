// Runs each input with the engine's fast forms and with only its general forms (see
// FormsDifferential.h) and stops at the first input whose two runs differ, printing both
// records. Runs that meet a limit of the engine are set aside.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FormsDifferential.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto c = zv::script::differential::compareForms(input, 50);
  if (c.same()) return 0;
  std::fprintf(stderr, "The fast and the general forms differ.\n%s",
               zv::script::differential::difference(c).c_str());
  std::abort();
}

// The workbench's thirteen sample programs, converted and run as RUN does.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <sstream>
#include <string>

#include "script/ScriptRunner.h"
#include "support/CaseName.h"
#include "support/ReadFile.h"

namespace {

// The copy the program ships (resources/samples), which the workbench's sample list shows.
std::string samplesDir() { return ZV_SOURCE_DIR "/resources/samples/"; }

// Ends every entry with a newline, the last one too, as printed rows do: {"Ann", "66.5"} becomes
// "Ann\n66.5\n".
std::string lines(std::initializer_list<std::string> l) {
  std::string out;
  for (const auto& s : l) out += s + "\n";
  return out;
}

// One run of one sample. The name is separate from the file because 09-MathsFunctions.bas is run
// three times with different answers, and GoogleTest needs test names that differ.
struct SampleCase {
  const char* name;
  const char* file;
  std::deque<std::string> answers;
  std::string expected;
};

// Builds one row for each i, with to included: 0 to 22 by 2 gives 12 rows. The format must take
// two ints, i and then f(i), and step must be above zero or the loop would not end. Because f is a
// plain function pointer, the lambdas passed in cannot capture anything.
std::string numbered(const char* fmt, int from, int to, int step, int (*f)(int)) {
  std::string out;
  char buf[200];
  for (int i = from; i <= to; i += step) {
    std::snprintf(buf, sizeof buf, fmt, i, f(i));
    out += buf;
  }
  return out;
}

// Expected texts are compared exactly, so doubled and trailing blanks in them matter. Sample 05 is
// left out because it prints the date; CharacterStringsCutsAndJoins checks it instead.
std::vector<SampleCase> samples() {
  return {
      {"Arrays",
       "01-Arrays.bas",
       {},
       numbered("Array Position  %d  Times 5 =  %d\n", 1, 25, 1, [](int j) { return 5 * j; })},
      {"Blank", "02-Blank.bas", {}, ""},
      {"Calculations", "03-Calculations.bas", {"80", "20"}, "Percentage saved =  25% \n"},
      {"CallingFunctions", "04-CallingFunctions.bas", {"2"}, "Function returned    Index called is 2.  \n"},
      {"Counting", "06-Counting.bas", {}, numbered("J   =   %d\n", 1, 12, 1, [](int j) { return j; })},
      {"DoUntilLoops",
       "07-DoUntilLoops.bas",
       {},
       numbered("The value of  %d Squared = %d\n", 0, 22, 2, [](int j) { return j * j; })},
      {"Inequalities", "08-Inequalities.bas", {}, "B is Greater than A \n"},
      {"MathsFunctionsEquation1", "09-MathsFunctions.bas", {"1"}, "Result of  Equation  1 =  82.5\n"},
      {"MathsFunctionsEquation7", "09-MathsFunctions.bas", {"7"}, "Result of  Equation  7 =  -550\n"},
      {"MathsFunctionsEquation9",
       "09-MathsFunctions.bas",
       {"9"},
       "Result of  Equation  9 =  3.87298334620742\n"},
      {"Operators", "10-Operators.bas", {}, "78    432    12    66  72\n"},
      {"Programming", "11-Programming.bas", {"1", "2", "3.5"}, "6.5\n"},
      {"Subroutines",
       "12-Subroutines.bas",
       {},
       lines({"The Day is Monday. ", "The Month is September. ", "Day =  3"})},
      {"NameAndAverage", "13-VBScript.bas", {"Ann"}, lines({"Ann", "66.5"})},
  };
}

class Sample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(Sample, PrintsWhatTheProgramImplies) {
  const SampleCase& c = GetParam();
  const std::string program = zvtest::ReadFile(samplesDir() + c.file);
  // The Blank case expects no output, so without this check an empty read could look like a pass.
  ASSERT_FALSE(program.empty()) << c.file;
  zv::script::RunOptions options;
  options.basic = true;
  options.answers = c.answers;
  std::ostringstream out, err;
  EXPECT_EQ(zv::script::runProgram(program, options, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), c.expected) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Workbench, Sample, ::testing::ValuesIn(samples()), zv::test::CaseName());

TEST(Samples, CharacterStringsCutsAndJoins) {
  zv::script::RunOptions options;
  options.basic = true;
  std::ostringstream out, err;
  ASSERT_EQ(
      zv::script::runProgram(zvtest::ReadFile(samplesDir() + "05-CharacterStrings.bas"), options, out, err),
      0)
      << err.str();
  const std::string text = out.str();
  // Everything printed before the date. The last piece has no newline because the date follows on
  // the same row.
  const std::string fixedPart =
      lines({"A  : This is a string of text.  ", "B : This", "C :  of text.  ", "D :  is a string",
             "Mixed Message =  This of text.   is a string", "Correct Message =  This is a string of text.  ",
             "THIS IS A STRING OF TEXT.  "}) +
      "this is a string of text.  Printed on  ";
  // If the output is shorter than expected, substr returns what there is and the comparison fails
  // without throwing.
  EXPECT_EQ(text.substr(0, fixedPart.size()), fixedPart);
  EXPECT_NE(text.find('/', fixedPart.size()), std::string::npos);  // the date
}

TEST(Samples, EndlessDoUntilEndsWithAnError) {
  // The sample's own warning: testing J for 25 never ends.
  std::string program = zvtest::ReadFile(samplesDir() + "07-DoUntilLoops.bas");
  // J counts up in twos from 0, so it reaches 24 but steps over 25. The 6 is the length of "J =
  // 24"; if the sample no longer held that text, find would return npos and replace would throw.
  program.replace(program.find("J = 24"), 6, "J = 25");
  zv::script::RunOptions options;
  options.basic = true;
  options.timeoutMs = 200;
  std::ostringstream out, err;
  EXPECT_EQ(zv::script::runProgram(program, options, out, err), 1);
  // Searching backwards from position 0 can only match at the start, so this tests a prefix. The
  // line number is left open, since the time-out may strike on different rows of the loop.
  EXPECT_EQ(err.str().rfind("Error 1090: Script timed out (line ", 0), 0u) << err.str();
}

TEST(Samples, ErrorLinePointsAtTheProgramRow) {
  zv::script::RunOptions options;
  options.basic = true;
  std::ostringstream out, err;
  EXPECT_EQ(zv::script::runProgram("START\r\nPRINT 1\r\n\r\nLET X = 1/0\r\nFINISH\r\n", options, out, err),
            1);
  EXPECT_EQ(out.str(), "1\n");
  EXPECT_EQ(err.str(), "Error 11: Division by zero (line 4, column 2)\n");
}

// The runner binary built beside the tests, when present.
TEST(Samples, ScriptrunCommandLine) {
  char self[4096];
  // readlink adds no terminating zero, so one byte is held back for the one written below.
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = 0;
  std::string dir(self);
  dir = dir.substr(0, dir.find_last_of('/'));
  // Takes two parts off the path: a test binary at /b/tests/app looks for /b/tools/scriptrun.
  const std::string runner = dir.substr(0, dir.find_last_of('/')) + "/tools/scriptrun";
  if (access(runner.c_str(), X_OK) != 0) GTEST_SKIP() << "scriptrun not built";
  // The answers are used in the order given, as in the Calculations case. Error output is merged
  // in, so any message would break the exact comparison below.
  const std::string cmd =
      runner + " --basic --answer 80 --answer 20 " + samplesDir() + "03-Calculations.bas 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string output;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) output += buf;
  // pclose waits for the command and returns its status, which is 0 only if it exited with 0.
  EXPECT_EQ(pclose(p), 0);
  EXPECT_EQ(output, "Percentage saved =  25% \n");
}

}  // namespace

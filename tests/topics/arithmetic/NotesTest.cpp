// Every arithmetic window's notes come from its notes file: one row per window and sub-topic,
// with the number of paragraphs it has (the texts themselves are the file's).
#include <gtest/gtest.h>

#include "framework/SharedState.h"
#include "framework/TopicWindow.h"
#include "platform/WindowRegistry.h"
#include "topics/TopicTestSupport.h"
#include "topics/arithmetic/Fractions.h"
#include "topics/arithmetic/Percentages.h"
#include "topics/arithmetic/PersonalFinance.h"
#include "topics/arithmetic/Ratio.h"
#include "topics/arithmetic/RatioMaths.h"

using namespace zv;

namespace {

// Sets the shared SubTopic entry for T's slot first and only then asks for the window. Each
// instantiation has the same signature whatever T is, so it fits the case table as a plain
// function pointer.
template <class T>
TopicWindow& openAt(int subTopic) {
  SubTopic[T::Slot] = subTopic;
  return Form<T>();
}

struct NotesCase {
  const char* name;
  TopicWindow& (*open)(int);
  int subTopic;
  int paragraphs;  // TheoryText1 to this one are filled, the rest empty
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NotesCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.name; }

// The last row of each window expects 0 paragraphs: that sub-topic must leave all four texts
// empty.
const NotesCase kCases[] = {
    {"Fractions0", openAt<Fractions>, 0, 4},
    {"Fractions1", openAt<Fractions>, 1, 4},
    {"Fractions2", openAt<Fractions>, 2, 4},
    {"Fractions3", openAt<Fractions>, 3, 3},
    {"Fractions4", openAt<Fractions>, 4, 4},
    {"Fractions5", openAt<Fractions>, 5, 4},
    {"Fractions6", openAt<Fractions>, 6, 3},
    {"Fractions7", openAt<Fractions>, 7, 3},
    {"Fractions8", openAt<Fractions>, 8, 0},
    {"Percentages0", openAt<Percentages>, 0, 4},
    {"Percentages1", openAt<Percentages>, 1, 3},
    {"Percentages2", openAt<Percentages>, 2, 4},
    {"Percentages3", openAt<Percentages>, 3, 4},
    {"Percentages4", openAt<Percentages>, 4, 3},
    {"Percentages5", openAt<Percentages>, 5, 3},
    {"Percentages6", openAt<Percentages>, 6, 3},
    {"Percentages7", openAt<Percentages>, 7, 4},
    {"Percentages8", openAt<Percentages>, 8, 4},
    {"Percentages9", openAt<Percentages>, 9, 0},
    {"PersonalFinance0", openAt<PersonalFinance>, 0, 4},
    {"PersonalFinance1", openAt<PersonalFinance>, 1, 4},
    {"PersonalFinance2", openAt<PersonalFinance>, 2, 4},
    {"PersonalFinance3", openAt<PersonalFinance>, 3, 3},
    {"PersonalFinance4", openAt<PersonalFinance>, 4, 2},
    {"PersonalFinance5", openAt<PersonalFinance>, 5, 4},
    {"PersonalFinance6", openAt<PersonalFinance>, 6, 0},
    {"Ratio0", openAt<Ratio>, 0, 4},
    {"Ratio1", openAt<Ratio>, 1, 3},
    {"Ratio2", openAt<Ratio>, 2, 0},
    {"RatioMaths0", openAt<RatioMaths>, 0, 3},
    {"RatioMaths1", openAt<RatioMaths>, 1, 3},
    {"RatioMaths2", openAt<RatioMaths>, 2, 0},
};

// The base class is already a fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second ::testing::Test.
class NotesTest : public test::TopicWorldTest, public ::testing::WithParamInterface<NotesCase> {};

TEST_P(NotesTest, ParagraphsOfTheSubTopic) {
  const NotesCase& c = GetParam();
  // The button handler fills the shared TheoryText strings, so it must run before they are read
  // below.
  c.open(c.subTopic).TheoryButton();
  const QString* texts[] = {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    // Comparing the two booleans checks both directions: with 3 paragraphs, indexes 0 to 2 must
    // hold text and index 3 must be empty, so a surplus paragraph fails as a lacking one does.
    EXPECT_EQ(texts[i]->isEmpty(), i >= c.paragraphs) << texts[i]->toStdString();
    // An escape left unread would show on screen.
    EXPECT_FALSE(texts[i]->contains(QLatin1Char('\\'))) << texts[i]->toStdString();
  }
}

// Row names become test name suffixes, as in Windows/NotesTest.ParagraphsOfTheSubTopic/Fractions0,
// so each must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, NotesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NotesCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace

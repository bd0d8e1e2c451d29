// Every page fits at every value its inputs accept: each topic page of the contents tree and its
// calculation page drawn at its defaults and with each input at either end of what its limit
// lets it hold (or of what its box takes), at 0 and at ordinary values, and each
// question type of the quiz over a dozen seeds, in the real main window. No text reaches past
// the page (or the part of the worked solution its frame shows), overprints another or lies
// under a figure it does not label (the rules in PageFit.h), but where the page means it to.
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "framework/SubTopicTable.h"
#include "framework/ValueTypeKeys.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizOperands.h"
#include "shell/MainWindowFixture.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"
#include "topics/PageCases.h"

namespace {

using zv::TopicWindow;

// The largest magnitude a box takes where its limit sets none: a typed value past it is held at
// it (a whole number at its type's end).
constexpr double LargestTyped = 3.402823E+38;
// What a whole number that keeps its old value past its type's range surely takes.
constexpr double LargestWholeKept = 32767;

// The values to try an input at: the ends of the range its fixed bounds and those read from
// another value (as that value stands) leave, a side with no bound ending at the largest value
// the box takes; where it keeps small magnitudes out, the smallest magnitude of either sign;
// and 0. Negative values only where the input's keys type a minus sign. (Forty nines typed are
// held at the largest value, so they are that value's state.)
std::vector<double> LimitValues(const TopicWindow& window, const zv::InputRow& input) {
  const bool whole = input.value.holdsWholeNumbers() && input.limit.keepOld;
  double lo = whole ? -LargestWholeKept - 1 : -LargestTyped, hi = whole ? LargestWholeKept : LargestTyped;
  double gap = 0;  // |value| >= gap
  if (input.limit.magnitude) lo = 0;
  for (const zv::InputClamp& clamp : input.limit.clamps) {
    const double bound = clamp.bound ? *clamp.bound : clamp.boundOf->read(window) + clamp.offset;
    switch (clamp.mode) {
      case zv::LimitAtMost:
      case 1:
        hi = std::min(hi, std::fabs(bound));
        lo = std::max(lo, -std::fabs(bound));
        break;
      case zv::LimitAtLeast:
      case zv::LimitAtLeastPositive:
        gap = std::max(gap, bound);
        break;
      case zv::LimitSilentNegative:
      case zv::LimitNotBelow:
        lo = std::max(lo, bound);
        break;
      case zv::LimitSilentAtMost:
        hi = std::min(hi, bound);
        break;
      default:
        break;
    }
  }
  const zv::ValueTypeKey* key = zv::FindValueTypeKey(input.key);
  const bool typesMinus = zv::FilterPastedText(key ? *key : zv::FallbackValueTypeKey(),
                                               QStringLiteral("-1")) == QLatin1String("-1");
  if (!typesMinus) lo = std::max(lo, 0.0);
  std::vector<double> values;
  for (const double v : {lo, -gap, 0.0, gap, hi})
    if (v >= lo && v <= hi && (v == 0 || std::fabs(v) >= gap) &&
        std::find(values.begin(), values.end(), v) == values.end())
      values.push_back(v);
  return values;
}

// Ordinary values besides the limits: the input's default ten times larger and ten times smaller
// (1 for a default of 0), where a figure drawn to scale with the other values stands out of
// proportion without any value being extreme.
std::vector<double> OrdinaryValues(double defaultValue) {
  if (defaultValue == 0) return {1};
  return {defaultValue * 10, defaultValue / 10};
}

// Findings that are what a page teaches, not a fault, by contents node: the finding's pattern and
// why the page draws it so.
struct ByDesignFinding {
  int node;
  const char* pattern;
  const char* why;
};
const ByDesignFinding ByDesignFindings[] = {
    {4, R"(^"\d" at \S+ lies under a line)", "each borrow's stroke strikes its digit through"},
    {214, R"(^an arc from \S+ to -360\.00 degrees)",
     "the sector of the angle typed: 360 degrees is a whole turn"},
    {215, R"(^an arc from \S+ to -35\d\.\d\d degrees)",
     "the sector of the angle typed: 6.28 radians is nearly a whole turn"},
    {153, R"(^"[\d.\x{00D7} ]+" at \S+ lies under a line)",
     "each cancelled factor's stroke strikes it through"},
    {142, R"(^"=" at \(3\d\d,\d+\)\S+ ends its row)",
     "the equals between the two expressions; the second's name starts just past the row's reach"},
    {229, R"(^"Of the same selected number on all six dice =" at \S+ ends its row)",
     "the product it heads follows on the next line"},
    {213, R"(^the line at \S+ reaches past)",
     "the tangent's branches run on towards their asymptotes past the picture's top and foot"},
    {232, R"(^the column at x \d+ has no text at y \d+, between its rows at y \d+ \("="\) and \d+ \("="\),)",
     "each row's \"=\" follows its sum, whose length the random fraction sets"},
};

bool ByDesign(int node, const QString& finding) {
  return std::any_of(std::begin(ByDesignFindings), std::end(ByDesignFindings), [&](const ByDesignFinding& d) {
    return d.node == node && QRegularExpression(QString::fromLatin1(d.pattern)).match(finding).hasMatch();
  });
}

struct SetAsideCase {
  const char* name;
  int node;
  long resultX;  // the left edge of the second column, whose second row is missing
  const char* result;
  bool byDesign;
};

// A set-aside finding holds only what its page draws by design: on Continuous Even Distribution,
// a gap in a column of "=" signs (each "=" follows a sum of its own length), not a gap in any
// other column of that page, nor the same gap on another page.
TEST(ByDesignFindingsTest, ContinuousEvenDistributionSetsAsideOnlyItsColumnsOfEquals) {
  const SetAsideCase cases[] = {
      {"the column of \"=\" signs", 232, 182, "=", true},
      {"a column of results", 232, 250, "7", false},
      {"the column of \"=\" signs on another page", 231, 182, "=", false},
  };
  for (const SetAsideCase& c : cases) {
    SCOPED_TRACE(c.name);
    zv::Picture picture(QSize(400, 120));
    picture.cls();
    const auto printAt = [&](double x, double y, const char* text) {
      picture.setCurrentX(static_cast<float>(x));
      picture.setCurrentY(static_cast<float>(y));
      picture.printText(QString::fromUtf8(text));
    };
    for (int row = 0; row < 5; ++row) {
      printAt(11, 20 + 15 * row, "(8 - 1 ) x 0.5 + 1");
      // The second row's text stands past the column's right, leaving the column a gap.
      printAt(row == 1 ? c.resultX + 30 : c.resultX, 20 + 15 * row, c.result);
    }
    const QStringList findings =
        zv::test::FitFindings(picture, QRectF(0, 0, 400, 120)).filter(QStringLiteral("the column at"));
    ASSERT_EQ(findings.size(), 1) << findings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ByDesign(c.node, findings[0]), c.byDesign) << findings[0].toStdString();
  }
}

// Each finding on `picture` shown in `shown`, as a failure that names the page and the value.
// `node`: the page's contents node, 0 for a quiz picture.
void ExpectFits(const zv::Picture& picture, const QRectF& shown, const QString& where, int node = 0) {
  for (const QString& finding : zv::test::FitFindings(picture, shown))
    if (!ByDesign(node, finding))
      ADD_FAILURE() << "FIT " << (where + QStringLiteral(": ") + finding).toStdString();
}

class PageFitTest : public zvtest::StartedMainWindowTest {
 protected:
  // A node of the contents tree clicked.
  static zv::FormWindow* openNode(int node) {
    zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(node));
    QCoreApplication::processEvents();
    return zv::CurrentForm.peek();
  }
  static QRectF whole(const zv::Picture& picture) {
    return QRectF(QPointF(0, 0), QSizeF(picture.pixelSize()));
  }
};

class TopicPageFitTest : public PageFitTest, public ::testing::WithParamInterface<int> {};

// Every page of group GetParam(), and its calculation page: at its defaults, then each input
// alone at each value LimitValues and OrdinaryValues give it (a value it holds already checked is
// not checked again).
TEST_P(TopicPageFitTest, EveryTextFitsItsPageAtTheDefaultsAndAtEachLimit) {
  const zv::TopicGroup& group = zv::TopicGroupAt(GetParam());
  const int last = zv::TopicGroupAt(GetParam() + 1).header - 1;
  zv::MessageBoxRecorder boxes;
  for (int node = group.header + 1; node <= last; ++node) {
    auto* window = qobject_cast<TopicWindow*>(openNode(node));
    ASSERT_NE(window, nullptr) << node;
    const int32_t sub = window->currentSubTopic();
    const QString page = QStringLiteral("node %1 \"%2\" (%3 %4)")
                             .arg(node)
                             .arg(zv::ContentsNodeCaption(node), QString::fromLatin1(group.window))
                             .arg(sub);
    const auto expectPagesFit = [&](const QString& state) {
      const zv::Picture& picture = window->Picture1->picture();
      ExpectFits(picture, whole(picture), page + state, node);
      const zv::Picture& calc = window->Calcbox->picture();
      if (!calc.log().empty())
        ExpectFits(calc, whole(calc), page + QStringLiteral(" calculation") + state, node);
    };
    expectPagesFit(QStringLiteral(" at its defaults"));
    const zv::SubTopicRow* row = window->subTopicTable().subTopic(sub);
    if (row == nullptr) continue;
    for (std::size_t i = 0; i < row->inputs.size(); ++i) {
      const auto index = static_cast<int16_t>(i);
      const zv::InputRow& input = row->inputs[i];
      if (input.value.holdsText() || window->SelectButton(index).isHidden()) continue;
      std::vector<double> held = {input.value.read(*window)};
      std::vector<double> values = LimitValues(*window, input);
      for (const double value : OrdinaryValues(held.front())) values.push_back(value);
      for (const double value : values) {
        window = qobject_cast<TopicWindow*>(openNode(node));
        const QString text = QString::number(value, 'g', 15);
        zv::test::TypeOrEnter(*window, index, text);
        const double now = input.value.read(*window);
        if (std::find(held.begin(), held.end(), now) != held.end()) continue;
        held.push_back(now);
        expectPagesFit(QStringLiteral(" with ") + input.caption + QLatin1Char(' ') + text);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, TopicPageFitTest, ::testing::Range(1, zv::GroupCount),
                         [](const ::testing::TestParamInfo<int>& group) {
                           return "Group" + std::to_string(group.param);
                         });

// Pages that draw part of their figure at random (a tangent's contact point, an arc's ends), each
// over a dozen seeds: the figure's lines keep clear of the page's labels wherever they fall.
TEST_F(PageFitTest, PagesDrawnAtRandomFitAtEachSeed) {
  for (const int node : {102, 104, 105, 106}) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      seedRandom(seed);
      const zv::FormWindow* window = openNode(node);
      const auto* topic = qobject_cast<const TopicWindow*>(window);
      ASSERT_NE(topic, nullptr) << node;
      const zv::Picture& picture = topic->Picture1->picture();
      ExpectFits(picture, whole(picture), QStringLiteral("node %1 seed %2").arg(node).arg(seed), node);
    }
  }
}

class QuizPageFitTest : public PageFitTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    zv::quiz::ChooseOperands({});
    PageFitTest::TearDown();
  }
  // Question type `type` opened: its question within its picture, its worked solution within the
  // part of its picture the solution frame shows.
  void expectQuestionFits(int type, const QString& drawn) {
    auto* quiz = qobject_cast<zv::AssessmentMaths*>(
        openNode(zv::ContentsNodeCount - zv::quiz::QuestionTypeCount + 1 + type));
    ASSERT_NE(quiz, nullptr);
    const QString where = QStringLiteral("type %1 \"%2\" %3")
                              .arg(type)
                              .arg(QString::fromLatin1(zv::quiz::FindQuestionType(type)->title), drawn);
    const zv::Picture& question = quiz->Picture1->picture();
    ExpectFits(question, whole(question), where + QStringLiteral(" question"));
    const zv::Picture& solution = quiz->Calcbox->picture();
    const QRectF frame(0, 0, std::min<double>(quiz->Picture2->width(), solution.pixelSize().width()),
                       std::min<double>(quiz->Picture2->height(), solution.pixelSize().height()));
    ExpectFits(solution, frame, where + QStringLiteral(" solution"));
  }
};

// A question type over a dozen seeds.
TEST_P(QuizPageFitTest, EveryTextFitsTheQuestionAndTheWorkedSolution) {
  const int type = GetParam();
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    seedRandom(seed);
    expectQuestionFits(type, QStringLiteral("seed %1").arg(seed));
  }
}

// Operands, in the order a type draws them, that give its longest texts, which the seeds may not
// draw.
struct LongestOperands {
  int type;
  std::vector<double> operands;
};
const LongestOperands LongestQuizOperands[] = {
    // Areas of four figures and two decimals on each side of the total: 5886.58 + 1961.92 = 9810.42.
    {7, {37.49, 24.99}},
};

TEST_P(QuizPageFitTest, EveryTextFitsAtTheOperandsGivingTheLongestTexts) {
  const int type = GetParam();
  for (const LongestOperands& longest : LongestQuizOperands) {
    if (longest.type != type) continue;
    zv::quiz::ChooseOperands(longest.operands);
    QStringList values;
    for (const double v : longest.operands) values << QString::number(v);
    expectQuestionFits(type, QStringLiteral("operands ") + values.join(QLatin1Char(',')));
  }
}

INSTANTIATE_TEST_SUITE_P(Types, QuizPageFitTest, ::testing::Range(0, zv::quiz::QuestionTypeCount),
                         [](const ::testing::TestParamInfo<int>& type) {
                           return "Type" + std::to_string(type.param);
                         });

}  // namespace

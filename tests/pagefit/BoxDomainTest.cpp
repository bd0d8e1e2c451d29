// What a box takes, on every page of the contents tree and in the editors: each box (a number's,
// or a binary, hexadecimal or exponent-form text's) typed as a learner types it (key by key) with
// a negative, a decimal, 0, halves and a value past each end of its range. A value is taken as
// typed (the window holds, and its page works, the value typed) or it is refused or held with the
// box's message; and what a number box holds after a message is within its domain as its row
// writes it: not negative where the quantity cannot be, no decimal in a whole number, within the
// range its limit names and an angle within a turn.
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/StatsEditor.h"
#include "framework/Commands.h"
#include "framework/ControlDriver.h"
#include "framework/InputForm.h"
#include "framework/SubTopicTable.h"
#include "framework/ValueTypeKeys.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "shell/MainWindowFixture.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"
#include "support/PostedEvents.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::TopicWindow;

// The largest magnitude a double box holds (the single range).
constexpr double LargestSingle = std::numeric_limits<float>::max();

// A box's domain as its row writes it.
struct Domain {
  bool negatives = true;  // the key types a minus sign and the quantity can be negative
  bool decimals = true;   // the key types a point and the member holds decimals
  double lo = -LargestSingle, hi = LargestSingle;
  double gap = 0;  // a magnitude of at least gap (0 allowed only where gap is 0)
  // A text box (a binary, hexadecimal or exponent-form number): its form sets its ends (an
  // exponent form's 10⁻¹¹ to 10¹¹), so what it holds after a message is its own; it is never
  // changed without one.
  bool textForm = false;
};

Domain DomainOf(const TopicWindow& window, const zv::InputRow& input) {
  Domain d;
  d.textForm = input.value.holdsText();
  const zv::ValueTypeKey* found = zv::FindValueTypeKey(input.key);
  const zv::ValueTypeKey& key = found ? *found : zv::FallbackValueTypeKey();
  d.negatives = !input.limit.magnitude &&
                (key.keyboard.contains(QLatin1Char('-')) || ((key.keypad >> zv::KeypadMinus) & 1U) != 0);
  d.decimals = !input.value.holdsWholeNumbers() && key.keyboard.contains(QLatin1Char('.'));
  if (input.value.holdsWholeNumbers()) {
    d.lo = std::numeric_limits<int32_t>::lowest();
    d.hi = std::numeric_limits<int32_t>::max();
  }
  // The input window holds an angle within a turn either way, and tells the learner so.
  if (key.unit == zv::UnitRule::Angle || key.unit == zv::UnitRule::PositiveAngle) {
    d.lo = std::max(d.lo, -360.0);
    d.hi = std::min(d.hi, 360.0);
  }
  for (const zv::InputClamp& clamp : input.limit.clamps) {
    const double bound = clamp.bound ? *clamp.bound : clamp.boundOf->read(window) + clamp.offset;
    switch (clamp.mode) {
      case zv::LimitAtMost:
      case 1:
        d.hi = std::min(d.hi, std::fabs(bound));
        d.lo = std::max(d.lo, -std::fabs(bound));
        break;
      case zv::LimitAtLeast:
      case zv::LimitAtLeastPositive:
        d.gap = std::max(d.gap, bound);
        break;
      case zv::LimitNotBelow:
      case zv::LimitSilentNegative:
        d.lo = std::max(d.lo, bound);
        break;
      case zv::LimitBelow:  // refused at the bound, so the largest value held lies below it
      case zv::LimitAtMostElseRefused:
        d.hi = std::min(d.hi, std::fabs(bound));
        d.lo = std::max(d.lo, -std::fabs(bound));
        break;
      case zv::LimitAtLeastElseRefused:
        d.gap = std::max(d.gap, bound);
        break;
      case zv::LimitSilentAtMost:
      case zv::LimitNotAbove:
        d.hi = std::min(d.hi, bound);
        break;
      default:
        break;
    }
  }
  if (!d.negatives) d.lo = std::max(d.lo, 0.0);
  return d;
}

bool Within(const Domain& d, double v) {
  return (d.negatives || v >= 0) && (d.decimals || v == std::floor(v)) && v >= d.lo && v <= d.hi &&
         (d.gap == 0 || std::fabs(v) >= d.gap);
}

// A value as the learner types it: its digits, never an exponent.
QString Typed(double v) {
  if (std::fabs(v) >= 1e15) return QLatin1String(v < 0 ? "-1" : "1") + QString(39, QLatin1Char('0'));
  return QString::number(v, 'g', 15);
}

// A text that is not one number: its leading number is not the value typed.
const QString NotOneNumber = QStringLiteral("1.2.3");

// The texts each box is typed with: a negative, a negative decimal, a decimal, 0, halves that
// rounding to even would move down (0.5 to 0, 2.5 to 2), a text that is not one number, past each
// end, and inside a gap.
QStringList TypedValues(const Domain& d) {
  QStringList typed = {QStringLiteral("-3"), QStringLiteral("-2.5"), QStringLiteral("12.345"),
                       QStringLiteral("0"),  QStringLiteral("0.5"),  QStringLiteral("2.5"),
                       NotOneNumber};
  typed << (d.hi < 1e15 ? Typed(d.hi + 1) : Typed(1e39));
  typed << (d.lo > -1e15 ? Typed(d.lo - 1) : Typed(-1e39));
  if (d.gap > 0) typed << Typed(d.gap / 2);
  typed.removeDuplicates();
  return typed;
}

// Types `text` key by key into the open input window, then presses OK.
void TypeKeys(const QString& text) {
  zv::InputForm* form = zv::WindowRegistry::instance().find<zv::InputForm>();
  ASSERT_NE(form, nullptr);
  for (const QChar c : text) {
    int16_t ascii = static_cast<int16_t>(c.unicode());
    form->InputValue_KeyPress(ascii);
  }
  form->AcceptInput();
  zv::test::RunPostedEvents();
}

// Whether a typed value was taken as typed, or told; a finding otherwise ("" for none). Told, the
// box holds the value typed, the value it held before (refused), or the end of its domain the
// value lies past (held there): never another number, such as a negative's magnitude (-2.5
// typed, the minus refused and 2.5 taken). A text that is not one number is never taken silently
// (1.2.3 was taken as 1.2).
QString Finding(const Domain& d, const QString& text, double before, double held, std::size_t messages) {
  const double typed = zv::ReadInputValue(text);
  if (messages == 0) {
    if (text == NotOneNumber) return QStringLiteral("typed %1, holds %2 without a word").arg(text).arg(held);
    if (held == typed) return {};
    return QStringLiteral("typed %1, holds %2 without a word").arg(text).arg(held, 0, 'g', 10);
  }
  if (d.textForm) return {};
  if (!Within(d, held))
    return QStringLiteral("typed %1, told, holds %2 outside its domain").arg(text).arg(held, 0, 'g', 10);
  const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  // An end as its label writes it, to seven figures: an editor's engine reads the label.
  const auto written = [](double v) { return QString::number(v, 'g', 7).toDouble(); };
  // The domain's ends, and those of a 16-bit whole number's variable.
  const double ends[] = {d.lo,         d.hi,          d.gap,         -d.gap,          single(d.lo),
                         single(d.hi), written(d.lo), written(d.hi), INT16_MIN + 0.0, INT16_MAX + 0.0};
  const bool atAnEnd = std::find(std::begin(ends), std::end(ends), held) != std::end(ends);
  if (held == typed || held == before || atAnEnd) return {};
  return QStringLiteral("typed %1, told, holds %2: neither the value typed, the one before nor an end")
      .arg(text)
      .arg(held, 0, 'g', 10);
}

// The real main window, its contents tree and its editors.
class BoxWalkTest : public zvtest::StartedMainWindowTest {
 protected:
  static TopicWindow* openNode(int node) {
    zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(node));
    QCoreApplication::processEvents();
    return qobject_cast<TopicWindow*>(zv::CurrentForm.peek());
  }
};

class BoxDomainTest : public BoxWalkTest, public ::testing::WithParamInterface<int> {};

// Each box of each page of group GetParam(), on the page opened anew for each value.
TEST_P(BoxDomainTest, EveryBoxTakesAValueAsTypedOrSaysWhy) {
  const int group = GetParam();
  for (int node = zv::TopicGroupAt(group).header + 1; node < zv::TopicGroupAt(group + 1).header; ++node) {
    TopicWindow* window = openNode(node);
    ASSERT_NE(window, nullptr) << node;
    const zv::SubTopicRow* row = window->subTopicTable().subTopic(window->currentSubTopic());
    for (std::size_t i = 0; row != nullptr && i < row->inputs.size(); ++i) {
      const auto index = static_cast<int16_t>(i);
      const zv::InputRow& input = row->inputs[i];
      if (window->SelectButton(index).isHidden()) continue;
      // The domain as the page opens: a bound read from another box is that box's default, not
      // what the last value typed into it left.
      window = openNode(node);
      const Domain domain = DomainOf(*window, input);
      for (const QString& text : TypedValues(domain)) {
        window = openNode(node);
        const double before = input.value.read(*window);
        zv::MessageBoxRecorder boxes;
        window->SelectButton_Click(index);
        TypeKeys(text);
        const QString finding =
            Finding(domain, text, before, input.value.read(*window), boxes.calls().size());
        if (!finding.isEmpty())
          ADD_FAILURE() << "node " << node << " \"" << zv::ContentsNodeCaption(node).toStdString() << "\" "
                        << input.caption.toStdString() << ": " << finding.toStdString();
      }
    }
  }
}

zv::StatsEditor& AsStats(zv::FormWindow& w) { return static_cast<zv::StatsEditor&>(w); }
zv::GraphEditor& AsGraph(zv::FormWindow& w) { return static_cast<zv::GraphEditor&>(w); }

// The value a variable of an editor's script engine holds: what its expressions are worked with.
double EngineValue(zv::script::ScriptControl& engine, const char* name) {
  return engine.eval(name).toDouble();
}

using EditorBoxDomainTest = BoxWalkTest;

// The editors' number boxes typed with the same values: the Statistics Editor's frequency and a
// class's x1 and x2 (a class runs from x1 up to x2), the Graph Editor's range x1 to x2, and a
// variable of each expression editor (any number, its value the one the expressions are worked
// with).
TEST_F(EditorBoxDomainTest, EveryEditorBoxTakesAValueAsTypedOrSaysWhy) {
  struct Box {
    const char* name;
    zv::CommandId editor;  // the Editors menu's command
    int chart;             // the Statistics Editor's chart type (Combo1), -1 for none
    const char* control;
    // The value the editor holds, and the box's domain as the editor stands.
    double (*held)(zv::FormWindow&);
    Domain (*domain)(zv::FormWindow&);
  };
  const auto anyNumber = [](zv::FormWindow&) { return Domain{}; };
  const Box boxes[] = {
      {"frequency", zv::CommandId::StatsEditor, 0, "Freq(1)",
       [](zv::FormWindow& w) { return double(AsStats(w).RowFrequency[1]); },
       [](zv::FormWindow&) {
         return Domain{false, false, 0, 32767, 0};
       }},
      {"unequal class x1", zv::CommandId::StatsEditor, 4, "Values(1)",
       [](zv::FormWindow& w) { return AsStats(w).RowValue[1]; },
       [](zv::FormWindow& w) {
         return Domain{false, false, 0, AsStats(w).RowValueTo[1], 0};
       }},
      {"unequal class x2", zv::CommandId::StatsEditor, 4, "Values1(1)",
       [](zv::FormWindow& w) { return AsStats(w).RowValueTo[1]; },
       [](zv::FormWindow& w) {
         return Domain{false, false, AsStats(w).RowValue[1], 32767, 0};
       }},
      {"histogram class x2", zv::CommandId::StatsEditor, 3, "Values1(0)",
       [](zv::FormWindow& w) { return AsStats(w).RowValueTo[0]; },
       [](zv::FormWindow& w) {
         return Domain{false, false, AsStats(w).RowValue[0], 32767, 0};
       }},
      {"range x1", zv::CommandId::GraphEditor, -1, "SelectButton(7)",
       [](zv::FormWindow& w) { return double(AsGraph(w).RangeX1); },
       [](zv::FormWindow& w) {
         return Domain{true, false, -1000, double(AsGraph(w).RangeX2), 0};
       }},
      {"range x2", zv::CommandId::GraphEditor, -1, "SelectButton(8)",
       [](zv::FormWindow& w) { return double(AsGraph(w).RangeX2); },
       [](zv::FormWindow& w) {
         return Domain{true, false, double(AsGraph(w).RangeX1), 1000, 0};
       }},
      {"graph variable A", zv::CommandId::GraphEditor, -1, "SelectButton(0)",
       [](zv::FormWindow& w) { return EngineValue(AsGraph(w).ScriptControl1, "A"); }, anyNumber},
      {"graph variable q(0)", zv::CommandId::GraphEditor, -1, "SelectButton(16)",
       [](zv::FormWindow& w) { return EngineValue(AsGraph(w).ScriptControl1, "q(0)"); }, anyNumber},
      {"algebra variable a", zv::CommandId::AlgebraEditor, -1, "SelectButton(0)",
       [](zv::FormWindow& w) { return EngineValue(static_cast<zv::AlgebraEditor&>(w).ScriptControl1, "a"); },
       anyNumber},
      {"equation variable x", zv::CommandId::EquationEditor, -1, "SelectButton(4)",
       [](zv::FormWindow& w) { return EngineValue(static_cast<zv::EquationEditor&>(w).ScriptControl1, "x"); },
       anyNumber},
  };
  // The editor opened afresh, on its chart type.
  const auto open = [this](const Box& box) -> zv::FormWindow& {
    main_->carryOut(box.editor);
    QCoreApplication::processEvents();
    zv::FormWindow* window = nullptr;
    zv::WindowRegistry& windows = zv::WindowRegistry::instance();
    if (box.editor == zv::CommandId::StatsEditor)
      window = windows.find<zv::StatsEditor>();
    else if (box.editor == zv::CommandId::GraphEditor)
      window = windows.find<zv::GraphEditor>();
    else if (box.editor == zv::CommandId::AlgebraEditor)
      window = windows.find<zv::AlgebraEditor>();
    else
      window = windows.find<zv::EquationEditor>();
    EXPECT_NE(window, nullptr);
    if (box.chart >= 0) zv::ControlDriver(window).choose(QStringLiteral("Combo1"), box.chart);
    return *window;
  };
  for (const Box& box : boxes) {
    SCOPED_TRACE(box.name);
    const Domain domain = box.domain(open(box));
    for (const QString& text : TypedValues(domain)) {
      zv::FormWindow& window = open(box);
      const double before = box.held(window);
      zv::MessageBoxRecorder messages;
      EXPECT_EQ(zv::ControlDriver(&window).typeInto(QString::fromLatin1(box.control), text), "");
      zv::test::RunPostedEvents();
      const QString finding = Finding(domain, text, before, box.held(window), messages.calls().size());
      EXPECT_TRUE(finding.isEmpty()) << finding.toStdString();
      zv::WindowRegistry::instance().unload(&window);
      zv::test::RunPostedEvents();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, BoxDomainTest, ::testing::Range(1, zv::GroupCount),
                         [](const ::testing::TestParamInfo<int>& group) {
                           return "Group" + std::to_string(group.param);
                         });

}  // namespace

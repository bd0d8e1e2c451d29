#include "editors/EditorScript.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "framework/NumberText.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "script/ScriptError.h"

namespace zv {

QStringList ValuesReadBy(const QString& expressions, const std::vector<NamedValue>& values) {
  QStringList lines;
  for (const NamedValue& v : values) {
    const QRegularExpression named(QStringLiteral("(^|[^A-Za-z0-9_])") + QRegularExpression::escape(v.name) +
                                       QStringLiteral("($|[^A-Za-z0-9_(])"),
                                   QRegularExpression::CaseInsensitiveOption);
    if (!v.shown.trimmed().isEmpty() && named.match(expressions).hasMatch())
      lines << v.name + QStringLiteral(" = ") + v.shown.trimmed();
  }
  return lines;
}

QString EngineValueText(const QString& caption) {
  long long exponent = 0;
  if (PowerOfTenIn(caption, &exponent) < 0) return caption;
  const std::optional<double> value = Derive<double>([&] { return ShownNumber(caption); });
  if (!value) return caption;
  // The shortest digits that read back as the value, in the engine's exponent form ("1e-09").
  char digits[32];
  const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), *value);
  return QString::fromLatin1(digits, static_cast<qsizetype>(written.ptr - digits));
}

QStringList ExpressionWorking(const QString& name, const QString& expression, const QString& result) {
  const QString typed = expression.simplified(), shown = result.trimmed();
  if (typed.isEmpty()) return {};
  static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)(E[+-]?\\d+)?$"));
  if (number.match(shown).hasMatch()) return {name + typed + QStringLiteral(" = ") + shown};
  if (shown.isEmpty()) return {name + typed};
  if (shown == QLatin1String(NoResultText)) return {name + typed, name + shown};
  // A comparison with its truth after it, as the window's notes write one ("1 + 2 = 5 [False]"):
  // never as a statement of its own.
  return {name + typed + QStringLiteral(" [") + shown + QLatin1Char(']')};
}

namespace {

// Whether the expression writes a number beyond the range of numbers ("1E400"), which the
// engine refuses as it reads it.
bool HasNumberTooLarge(const QString& expression) {
  static const QRegularExpression number(
      QStringLiteral("(?<![A-Za-z0-9_.])(\\d+\\.?\\d*|\\.\\d+)(E[+-]?\\d+)?(?![A-Za-z0-9_.])"),
      QRegularExpression::CaseInsensitiveOption);
  for (QRegularExpressionMatchIterator it = number.globalMatch(expression); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const std::string text = match.captured(0).toStdString();
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range above, not below: a negative exponent's number is too small.
    if (ec == std::errc::result_out_of_range && !match.captured(2).contains(QLatin1Char('-'))) return true;
  }
  return false;
}

}  // namespace

QString EvaluationFault(const std::exception& failure, const QString& expression) {
  namespace err = script::err;
  const auto* engine = dynamic_cast<const script::ScriptException*>(&failure);
  if (engine == nullptr) return QStringLiteral("Its value is not a number.");
  const auto uses = [&expression](const char* name) {
    return QRegularExpression(QStringLiteral("\\b") + QString::fromLatin1(name) + QStringLiteral("\\s*\\("),
                              QRegularExpression::CaseInsensitiveOption)
        .match(expression)
        .hasMatch();
  };
  switch (engine->info.number) {
    case err::DivisionByZero:
      return QStringLiteral("It divides by 0, which has no value.");
    case err::InvalidCall: {
      // The square root, the logarithm and a power are what an expression gives a value they
      // cannot take: named where only one of them is written.
      const bool root = uses("Sqr"), logarithm = uses("Log"), power = expression.contains(QLatin1Char('^'));
      if (root && !logarithm && !power)
        return QStringLiteral("It takes the square root of a negative number, which has no value.");
      if (logarithm && !root && !power)
        return QStringLiteral("It takes the logarithm of 0 or of a negative number, which has no value.");
      if (power && !root && !logarithm)
        return QStringLiteral(
            "It raises a negative number to a power that is not whole, which is not worked: an odd "
            "root of a negative number is minus the root of its size, as -(8 ^ (1 / 3)).");
      return QStringLiteral(
          "A function or a power is given a value it cannot take (the square root of a negative "
          "number, the logarithm of 0 or of a negative number, a negative number to a power that is "
          "not whole).");
    }
    case err::Overflow:
      return QStringLiteral("Its value is too large to be worked (an overflow).");
    case err::TypeMismatch:
    case err::ProcNotDefined:
      return QStringLiteral("It uses a name that is no function, or a text where a number is needed.");
    case err::ExpectedEndOfStatement:
      return QStringLiteral(
          "A sign is missing between two terms: a product is written with *, as 2 * x, "
          "not 2x.");
    case err::ExpectedCloseParen:
      return QStringLiteral("A closing bracket is missing.");
    case err::ExpectedExpression:
      return QStringLiteral("A term is missing, after a sign or within brackets.");
    case err::TimedOut:
    case err::Stopped:
      return QStringLiteral("It took too long to be worked.");
    default:
      break;
  }
  if (engine->info.number == err::Syntax && HasNumberTooLarge(expression))
    return QStringLiteral("A number in it is too large to be worked (an overflow).");
  if (engine->info.number >= err::Syntax && engine->info.number < err::TimedOut)
    return QStringLiteral("It is not written as an expression is (a syntax error).");
  return QString::fromStdString(engine->info.description) + QLatin1Char('.');
}

bool FailsAtEveryValue(const std::exception& failure) {
  namespace err = script::err;
  const auto* engine = dynamic_cast<const script::ScriptException*>(&failure);
  if (engine == nullptr) return false;
  const int number = engine->info.number;
  // A text is read as a whole before it is worked: its compile errors do not depend on x, nor
  // does a call of a function that does not exist or with the wrong number of arguments.
  return number == err::ProcNotDefined || number == err::VariableUndefined || number == err::WrongArguments ||
         (number >= err::Syntax && number < err::TimedOut);
}

using script::Value;
using script::VType;

QString StrText(const Value& value) {
  switch (value.type()) {
    case VType::Empty:
      return QStringLiteral(" 0");
    case VType::Boolean:
      return value.toDouble() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case VType::Integer:
    case VType::Long:
      return SignedText(static_cast<long long>(value.toDouble()));
    case VType::Single:
      return SignedText(static_cast<float>(value.toDouble()));
    case VType::Double:
    case VType::Date:
      return SignedText(value.toDouble());
    case VType::String: {
      bool ok = false;
      const double number = QString::fromStdString(value.toString()).trimmed().toDouble(&ok);
      if (!ok) failStep(RunError::TypeMismatch);
      return SignedText(number);
    }
    default:
      failStep(RunError::TypeMismatch);
  }
}

using Clock = std::chrono::steady_clock;

struct EditorAction::State {
  bool limited = false;
  Clock::time_point deadline;
  int line = -1;
  std::map<int, int> boxAnswers;
  std::map<int, std::string> inputAnswers;
  std::set<int> cancelledLines;
  bool reported = false;

  // Shows a dialog; the time the learner takes over it does not count against the action.
  template <typename Dialog>
  auto aside(Dialog&& dialog) {
    const Clock::time_point start = script::runClockNow();
    auto answer = dialog();
    deadline += script::runClockNow() - start;
    return answer;
  }
};

namespace {

EditorAction::State* running = nullptr;  // the action under way, if any

// Runs one engine call with what is left of the running action's time as the engine's limit.
template <typename Call>
auto withinAction(script::ScriptControl& engine, Call&& call) {
  if (running == nullptr || !running->limited) return call();
  const long long left =
      std::chrono::ceil<std::chrono::milliseconds>(running->deadline - script::runClockNow()).count();
  if (left <= 0) {
    script::ScriptException timedOut(script::err::TimedOut, script::errorDescription(script::err::TimedOut));
    timedOut.fatal = true;
    throw timedOut;
  }
  const int saved = engine.timeout();
  engine.setTimeout(static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max())));
  struct Restore {
    script::ScriptControl& engine;
    int timeout;
    ~Restore() { engine.setTimeout(timeout); }
  } restore{engine, saved};
  return call();
}

}  // namespace

EditorAction::EditorAction(const script::ScriptControl& engine) : state_(running) {
  if (state_ != nullptr) return;
  owned_ = std::make_unique<State>();
  owned_->limited = engine.timeout() > 0;
  owned_->deadline = script::runClockNow() + std::chrono::milliseconds(engine.timeout());
  state_ = running = owned_.get();
}

EditorAction::~EditorAction() {
  if (owned_) running = nullptr;
}

void EditorAction::setLine(int line) { state_->line = line; }

bool EditorAction::lineCancelled() const { return state_->cancelledLines.count(state_->line) != 0; }

void EditorAction::report(const QString& text, const QString& title) {
  if (state_->reported) return;
  state_->reported = true;
  state_->aside([&] { return MsgBox(text, MbOkOnly, title); });
}

bool EditorAction::isTimeLimit(const std::exception& failure) {
  const auto* engineFailure = dynamic_cast<const script::ScriptException*>(&failure);
  return engineFailure != nullptr && engineFailure->fatal;
}

std::string PlatformScriptHost::inputBox(const std::string& prompt, const std::string& title,
                                         const std::string& defaultText) {
  const auto show = [&] {
    return InputDialog(QString::fromStdString(prompt), QString::fromStdString(title),
                       QString::fromStdString(defaultText))
        .toStdString();
  };
  if (running == nullptr) return show();
  const auto shown = running->inputAnswers.find(running->line);
  if (shown != running->inputAnswers.end()) return shown->second;
  const std::string answer = running->aside(show);
  running->inputAnswers[running->line] = answer;
  return answer;
}

int PlatformScriptHost::msgBox(const std::string& prompt, int buttons, const std::string& title) {
  const auto show = [&] {
    return MsgBox(QString::fromStdString(prompt), buttons, QString::fromStdString(title));
  };
  if (running == nullptr) return show();
  const auto shown = running->boxAnswers.find(running->line);
  if (shown != running->boxAnswers.end()) return shown->second;
  const int answer = running->aside(show);
  running->boxAnswers[running->line] = answer;
  // A box closed or escaped answers Cancel where it has one.
  if (answer == MbResultCancel) running->cancelledLines.insert(running->line);
  return answer;
}

bool PlatformScriptHost::rnd(double argument, float& value) {
  value = Rnd(argument);
  return true;
}

bool PlatformScriptHost::randomize() {
  Randomize();
  return true;
}

PlatformScriptHost& EditorScriptHost() {
  static PlatformScriptHost host;
  return host;
}

void Execute(script::ScriptControl& engine, const QString& statement) {
  withinAction(engine, [&] {
    engine.executeStatement(statement.toStdString());
    return true;
  });
}

bool TryExecute(script::ScriptControl& engine, const QString& statement) {
  try {
    Execute(engine, statement);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Value Evaluate(script::ScriptControl& engine, const QString& expression) {
  return withinAction(engine, [&] { return engine.eval(expression.toStdString()); });
}

void KeypadLine::append(const QString& caption) {
  const QString sign = caption.trimmed();
  if (exponentPending && (sign == QLatin1String("+") || sign == QLatin1String("-")) && caption.size() > 1) {
    text += sign;
    exponentPending = false;
  } else if (caption == QLatin1String("E")) {
    text += caption;
    exponentPending = true;
  } else if (caption == QLatin1String("Space")) {
    text += QLatin1Char(' ');
  } else {
    text += caption;
  }
}

void KeypadLine::deleteLast() { text.chop(1); }

void KeypadLine::clear() {
  text.clear();
  exponentPending = false;
}

QString CutSelection(QLineEdit& box) {
  const QString all = box.text();
  const int start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  const int length = box.hasSelectedText() ? static_cast<int>(box.selectedText().size()) : 0;
  const QString cut = all.mid(start, length);
  ClipboardSetText(cut);
  box.setText(all.left(start) + all.mid(start + length));
  box.setCursorPosition(start);
  return cut;
}

void InsertAtCursor(QLineEdit& box, const QString& text) {
  const QString all = box.text();
  const int at = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  box.setText(all.left(at) + text + all.mid(at));
  box.setCursorPosition(at + static_cast<int>(text.size()));
}

}  // namespace zv

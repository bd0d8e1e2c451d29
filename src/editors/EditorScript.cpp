#include "editors/EditorScript.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <cfenv>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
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
  // A negative in brackets is read inside them; a result past the single range is read too.
  QString number = caption.trimmed();
  if (number.startsWith(QLatin1Char('(')) && number.endsWith(QLatin1Char(')')))
    number = number.mid(1, number.size() - 2);
  const double value = Val(number);
  if (!std::isfinite(value)) return caption;
  return EngineNumberText(value);
}

QString EngineNumberText(double value) {
  // The shortest digits that read back as the value, in the engine's exponent form ("1e-09").
  char digits[32];
  const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
  return QString::fromLatin1(digits, static_cast<qsizetype>(written.ptr - digits));
}

void TellIfTypedValueHeld() {
  double held = 0;
  StoreInputValue(held, Val(InputValueText()));
}

QStringList ExpressionWorking(const QString& name, const QString& expression, const QString& result,
                              const QString& sign) {
  const QString typed = expression.simplified(), shown = result.trimmed();
  if (typed.isEmpty()) return {};
  // A number, in standard form too ("1 × 10⁻⁵"): a truth never has the equals sign's place.
  static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)(E[+-]?\\d+)?$"));
  long long exponent = 0;
  const qsizetype power = PowerOfTenIn(shown, &exponent);
  if (number.match(power < 0 ? shown : shown.left(power)).hasMatch()) return {name + typed + sign + shown};
  if (shown.isEmpty()) return {name + typed};
  if (shown == QLatin1String(NoResultText)) return {name + typed, name + shown};
  // A comparison with its truth after it, as the window's notes write one ("1 + 2 = 5 [False]"):
  // never as a statement of its own.
  return {name + typed + QStringLiteral(" [") + shown + QLatin1Char(']')};
}

namespace {

// Whether the expression writes a number beyond the range of numbers: above it ("1E400"), which
// the engine refuses as it reads it, or with `nearZero` nearer 0 than it holds with every digit:
// "1E-400", which the engine reads as 0, and "1E-320", which it reads as 9.99988867182683E-321.
// A number as an expression writes it, with its exponent (captured second).
const QRegularExpression& WrittenNumber() {
  static const QRegularExpression number(
      QStringLiteral("(?<![A-Za-z0-9_.])(\\d+\\.?\\d*|\\.\\d+)(E[+-]?\\d+)?(?![A-Za-z0-9_.])"),
      QRegularExpression::CaseInsensitiveOption);
  return number;
}

bool HasNumberOutOfRange(const QString& expression, bool nearZero) {
  for (QRegularExpressionMatchIterator it = WrittenNumber().globalMatch(expression); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const std::string text = match.captured(0).toStdString();
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A negative exponent's number is out of range below, any other's above.
    if (ec == std::errc::result_out_of_range && match.captured(2).contains(QLatin1Char('-')) == nearZero)
      return true;
    if (nearZero && ec == std::errc() && std::fpclassify(value) == FP_SUBNORMAL) return true;
  }
  return false;
}

// A name an expression writes and the bracket after it: "Sqr(x, 2)" with its 2 arguments, or a
// name with no bracket after it and none.
struct WrittenName {
  QString name, written, inside;
  bool bracketed = false;
  int arguments = 0;
};

bool isNameCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The bracket that opens at `open`: its text, how many arguments its commas part, and where it
// closes (the end of the expression when it does not).
void readBracket(const QString& expression, qsizetype open, WrittenName& name, qsizetype& close) {
  int depth = 1, commas = 0;
  bool quoted = false, anything = false;
  for (close = open + 1; close < expression.size(); ++close) {
    const QChar c = expression[close];
    if (c == QLatin1Char('"')) quoted = !quoted;
    if (!quoted && c == QLatin1Char('(')) ++depth;
    if (!quoted && c == QLatin1Char(')') && --depth == 0) break;
    if (!quoted && c == QLatin1Char(',') && depth == 1) ++commas;
    anything = anything || !c.isSpace();
  }
  name.bracketed = true;
  name.inside = expression.mid(open + 1, close - open - 1).simplified();
  name.arguments = anything ? commas + 1 : 0;
}

// The names an expression writes outside its texts in quotes, in order, each with its bracket;
// a name within a bracket comes after the name the bracket belongs to.
std::vector<WrittenName> WrittenNames(const QString& expression) {
  std::vector<WrittenName> names;
  bool quoted = false;
  for (qsizetype i = 0; i < expression.size(); ++i) {
    const QChar c = expression[i];
    if (c == QLatin1Char('"')) quoted = !quoted;
    // A letter within a number ("1E5", "2x") or after a point starts no name.
    const bool starts =
        !quoted && c.isLetter() &&
        (i == 0 || (!isNameCharacter(expression[i - 1]) && expression[i - 1] != QLatin1Char('.')));
    if (!starts) continue;
    qsizetype end = i;
    while (end < expression.size() && isNameCharacter(expression[end])) ++end;
    WrittenName name;
    name.name = expression.mid(i, end - i);
    qsizetype open = end, close = end - 1;
    while (open < expression.size() && expression[open].isSpace()) ++open;
    if (open < expression.size() && expression[open] == QLatin1Char('('))
      readBracket(expression, open, name, close);
    name.written = expression.mid(i, close + 1 - i).simplified();
    names.push_back(name);
    i = end - 1;
  }
  return names;
}

QString ValueCount(int count) {
  return count == 1 ? QStringLiteral("1 value") : QStringLiteral("%1 values").arg(count);
}

// A built-in function given more or fewer arguments than it takes, named with what it takes.
QString WrongArgumentsFault(const QString& expression) {
  int least = 0, most = 0;
  for (const WrittenName& call : WrittenNames(expression)) {
    if (!script::builtinArgumentCounts(call.name.toStdString(), least, most)) continue;
    if (call.arguments >= least && call.arguments <= most) continue;
    const QString takes = least == most       ? (least == 0 ? QStringLiteral("no value") : ValueCount(least))
                          : least == 0        ? QStringLiteral("at most ") + ValueCount(most)
                          : most == least + 1 ? QStringLiteral("%1 or %2").arg(least).arg(ValueCount(most))
                                              : QStringLiteral("%1 to %2").arg(least).arg(ValueCount(most));
    const QString given = !call.bracketed ? QStringLiteral("but is written without brackets")
                          : call.arguments == 0
                              ? QStringLiteral("but %1 gives it none").arg(call.written)
                              : QStringLiteral("but %1 gives it %2").arg(call.written).arg(call.arguments);
    return call.name + QStringLiteral(" takes ") + takes + QStringLiteral(" in its brackets, ") + given +
           QLatin1Char('.');
  }
  return QStringLiteral("A function is given more or fewer values in its brackets than it takes.");
}

// The first name the expression calls as a function that is none of the language's functions
// or operators: a variable, which holds a value (the engine's type mismatch). An expression with
// a text in quotes has none: its text is as likely the mismatch (an array given a text index).
std::optional<WrittenName> CalledValue(const QString& expression) {
  if (expression.contains(QLatin1Char('"'))) return std::nullopt;
  static const QStringList operators = {QStringLiteral("Mod"), QStringLiteral("And"), QStringLiteral("Or"),
                                        QStringLiteral("Not"), QStringLiteral("Xor"), QStringLiteral("Eqv"),
                                        QStringLiteral("Imp"), QStringLiteral("Is")};
  int least = 0, most = 0;
  for (const WrittenName& call : WrittenNames(expression))
    if (call.bracketed && !operators.contains(call.name, Qt::CaseInsensitive) &&
        !script::builtinArgumentCounts(call.name.toStdString(), least, most))
      return call;
  return std::nullopt;
}

QString TypeMismatchFault(const QString& expression) {
  const std::optional<WrittenName> called = CalledValue(expression);
  if (!called)
    return QStringLiteral("It uses a name that is no function, or a text where a number is needed.");
  QString fault = called->name + QStringLiteral(" is a value, not a function, so ") + called->written +
                  QStringLiteral(" cannot be worked");
  if (called->inside.isEmpty()) return fault + QLatin1Char('.');
  return fault + QStringLiteral(": a product is written with *, as ") + called->name +
         QStringLiteral(" * (") + called->inside + QStringLiteral(").");
}

// A result that a step too near 0 for the engine's numbers may have made 0 or robbed of digits.
class ResultUnderflow : public std::exception {
 public:
  const char* what() const noexcept override { return "a step underflowed to 0"; }
};

}  // namespace

QString EvaluationFault(const std::exception& failure, const QString& expression) {
  namespace err = script::err;
  const auto* engine = dynamic_cast<const script::ScriptException*>(&failure);
  if (dynamic_cast<const ResultUnderflow*>(&failure) != nullptr)
    return QStringLiteral(
        "A step of it gives a value too near 0 for the engine's numbers (nearer than about 2.2 × 10⁻³⁰⁸ "
        "they lose digits, and nearer than about 4.9 × 10⁻³²⁴ they are 0), so its result is not written: "
        "what it would show need not be its value.");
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
      return TypeMismatchFault(expression);
    case err::WrongArguments:
      return WrongArgumentsFault(expression);
    case err::ProcNotDefined:
      return QStringLiteral("It uses a name that is no function, or a text where a number is needed.");
    case err::ExpectedEndOfStatement:
      return QStringLiteral(
          "A sign is missing between two terms: a product is written with *, as 2 * x, "
          "not 2x.");
    case err::SubscriptOutOfRange:
      return QStringLiteral(
          "It reads an element that an array does not have: an index past the array's ends, or more "
          "indices than the array has.");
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
  if (engine->info.number == err::Syntax && HasNumberOutOfRange(expression, false))
    return QStringLiteral("A number in it is too large to be worked (an overflow).");
  if (engine->info.number >= err::Syntax && engine->info.number < err::TimedOut)
    return QStringLiteral("It is not written as an expression is (a syntax error).");
  return QString::fromStdString(engine->info.description) + QLatin1Char('.');
}

bool FailsAtEveryValue(const std::exception& failure, const QString& expression) {
  namespace err = script::err;
  const auto* engine = dynamic_cast<const script::ScriptException*>(&failure);
  if (engine == nullptr) return false;
  const int number = engine->info.number;
  // A text is read as a whole before it is worked: its compile errors do not depend on x, nor
  // does a call of a function that does not exist or with the wrong number of arguments, nor a
  // variable called as a function.
  return number == err::ProcNotDefined || number == err::VariableUndefined || number == err::WrongArguments ||
         (number == err::TypeMismatch && CalledValue(expression)) ||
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

bool IsEngineNumber(const Value& value) {
  const VType type = value.type();
  return type == VType::Integer || type == VType::Long || type == VType::Single || type == VType::Double;
}

QString ResultSignOf(const Value& value, const QString& shown) {
  if (!IsEngineNumber(value)) return QStringLiteral(" = ");
  return ResultSign(static_cast<long double>(value.toDouble()), shown);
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

namespace {

// The figures a result is written with: fifteen significant ones.
std::string WrittenFigures(double value) {
  char text[40];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
  return std::string(text, written.ptr);
}

// Whether the expression's value is the same to the figures it is written with when every step
// rounds down and when every step rounds up. A step that lost digits near 0 (Exp(-740) keeps
// about three) and a later step that makes it large again (* 1E300) come out apart at their
// figures; a loss that a later sum leaves behind (Exp(-800) + 1) does not. A number written with
// lost digits (1E-320) is moved to its neighbours for the same reason.
// The expression with each number it writes that the engine holds with lost digits replaced by
// the double next to it, above or below: the engine reads a written number the same whichever
// way the processor rounds.
QString WithNeighbouringNumbers(const QString& expression, bool up) {
  QString moved = expression;
  std::vector<QRegularExpressionMatch> numbers;
  for (QRegularExpressionMatchIterator it = WrittenNumber().globalMatch(expression); it.hasNext();)
    numbers.push_back(it.next());
  for (auto match = numbers.rbegin(); match != numbers.rend(); ++match) {
    const std::string text = match->captured(0).toStdString();
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || std::fpclassify(value) != FP_SUBNORMAL) continue;
    char neighbour[40];
    const double next = std::nextafter(value, up ? 1.0 : 0.0);
    const auto written = std::to_chars(neighbour, neighbour + sizeof neighbour, next);
    moved.replace(match->capturedStart(0), match->capturedLength(0),
                  QString::fromLatin1(neighbour, written.ptr - neighbour).toUpper());
  }
  return moved;
}

// Rnd in the expression gives the numbers `drawn` holds again.
bool KeepsItsFiguresEitherWay(script::ScriptControl& engine, const QString& expression, double result,
                              RandomTape& drawn) {
  const int mode = std::fegetround();
  struct Restore {
    int mode;
    ~Restore() { std::fesetround(mode); }
  } restore{mode};
  for (const int direction : {FE_DOWNWARD, FE_UPWARD}) {
    std::fesetround(direction);
    const RandomReplay replay(drawn);
    try {
      const Value value = Evaluate(engine, WithNeighbouringNumbers(expression, direction == FE_UPWARD));
      if (!IsEngineNumber(value) || WrittenFigures(value.toDouble()) != WrittenFigures(result)) return false;
    } catch (const std::exception&) {
      return false;
    }
  }
  return true;
}

}  // namespace

Value EvaluateResult(script::ScriptControl& engine, const QString& expression) {
  // The engine's steps raise the processor's underflow flag where a value comes out nearer 0
  // than a double holds with every digit; a number written so small is read without one, and
  // counts as such a step.
  std::feclearexcept(FE_UNDERFLOW);
  RandomTape drawn;
  std::optional<RandomRecording> recording(std::in_place, drawn);
  Value value = Evaluate(engine, expression);
  recording.reset();
  const bool flagged = std::fetestexcept(FE_UNDERFLOW) != 0;
  // A 0 or a value below the doubles that hold every digit (which keep fewer digits) that such a
  // step gave need not be the value; nor need a comparison it gave be its truth (Exp(-800) = 0 is
  // True with Exp(-800) held as 0).
  const double result = IsEngineNumber(value) ? value.toDouble() : 1;
  const bool suspect =
      result == 0 || std::fpclassify(result) == FP_SUBNORMAL || value.type() == VType::Boolean;
  const bool nearZeroStep = flagged || HasNumberOutOfRange(expression, true);
  if (suspect && nearZeroStep) throw ResultUnderflow();
  // A result held with every digit can still carry such a step's loss, made large again. An
  // expression that shows a dialog is not worked again: the learner would see it three times.
  static const QRegularExpression dialog(QStringLiteral("\\b(MsgBox|InputBox)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
  if (nearZeroStep && IsEngineNumber(value) && !dialog.match(expression).hasMatch() &&
      !KeepsItsFiguresEitherWay(engine, expression, result, drawn))
    throw ResultUnderflow();
  return value;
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

/*
 * Runs the program's main window from a list of command-line options and prints what the current
 * window then shows, one tab-separated record a line. RunPageProbe parses the arguments into an
 * ordered list of actions plus settings for the whole run, and the probe performs the actions one
 * after the other before it prints. Actions and printing meet in CurrentForm, so each works on
 * whatever window the earlier steps left current. Dialogs are answered from queues, which must be
 * filled by options placed before the action that opens the dialog. The result is an exit code: 2
 * for bad options or a failed control action, 1 for other failures, else 0.
 */
#include "pageprobe/PageProbe.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "framework/ControlDriver.h"
#include "framework/InputForm.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/TopicLayout.h"
#include "framework/TopicWindow.h"
#include "framework/WindowRegistration.h"
#include "platform/ChartControl.h"
#include "platform/Clock.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "platform/WindowRegistry.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuizOperands.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"

namespace zv {

namespace {

// The kind chooses the branch in Probe::act. The options of the ControlOptions table share the one
// kind Control, because their own apply function does the work.
enum class ActionKind {
  Node,
  Window,
  SubTopic,
  Type,
  TypeInto,
  Trigger,
  Toolbar,
  Zoom,
  Control,  // one of ControlOptions
  Operands
};

// Declared ahead because Action points to an option while the option's functions take an Action.
struct ControlOption;

// One step of the run, with the fields of every kind side by side. The kind decides which of them
// are filled; the rest keep their defaults, and ReadReply depends on number starting at 0.
struct Action {
  ActionKind kind = ActionKind::Node;
  long long number = 0;        // N, K, I, V, S, the reply's button
  long long number2 = 0;       // L
  double value = 0;            // Z, X
  double value2 = 0;           // Y
  QString name;                // NAME, WINDOW
  QString text;                // NAME (--window), TEXT, PATH
  std::vector<double> values;  // --operands
  // Points into the static ControlOptions table, so it stays valid when the action is copied into
  // the list.
  const ControlOption* control = nullptr;
};

// Only the actions depend on their order. The other members hold for the whole run wherever their
// option stands on the command line. With calcPage and chartPage both false, the main picture is
// printed.
struct Options {
  std::vector<Action> actions;
  std::optional<uint64_t> seed;
  bool calcPage = false;
  bool chartPage = false;  // --page chart: the window's chart MSChart1 instead of a picture
  bool controls = false;
  bool reading = false;  // --reading: the page's lines as copied, after its drawing
  QString png;
  QString pdf;
};

// The whole text must be a number: "12" gives 12, while "1.5" and "12a" are refused. The value is
// overwritten with 0 on failure, so callers must look at the result first.
bool ParseInteger(const QString& text, long long& value) {
  bool ok = false;
  value = text.toLongLong(&ok);
  return ok;
}

// NAME=REST: false when there is no name before the '='.
bool SplitAssignment(const QString& value, QString& name, QString& rest) {
  // The first '=' divides the text, so the rest may hold more of them: "Text1=a=b" gives the name
  // "Text1" and the rest "a=b". A position below 1 covers both a missing '=' (-1) and an empty
  // name (0).
  const int equals = value.indexOf(QLatin1Char('='));
  if (equals < 1) return false;
  name = value.left(equals);
  rest = value.mid(equals + 1);
  return true;
}

// Two numbers "A,B".
bool ParsePair(const QString& text, double& a, double& b) {
  // Exactly two parts are needed: "10, 20" is read as 10 and 20 since blanks are trimmed, while
  // "10" and "1,2,3" are refused.
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 2) return false;
  bool okA = false, okB = false;
  a = parts[0].trimmed().toDouble(&okA);
  b = parts[1].trimmed().toDouble(&okB);
  return okA && okB;
}

// \r, \n, \t and \\ in a typed text stand for CR, LF, tab and a backslash.
QString Unescape(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A backslash at the very end has nothing to escape and is kept as it stands.
    if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    // Moving past the escaped character here keeps it from being read again: the second backslash
    // of a pair must not start an escape of its own. An unknown pair such as \q is kept whole,
    // backslash included.
    const QChar next = text[++i];
    if (next == QLatin1Char('r'))
      out += QLatin1Char('\r');
    else if (next == QLatin1Char('n'))
      out += QLatin1Char('\n');
    else if (next == QLatin1Char('t'))
      out += QLatin1Char('\t');
    else if (next == QLatin1Char('\\'))
      out += QLatin1Char('\\');
    else
      out += QString(c) + next;
  }
  return out;
}

// The button a message box starts with: the first of its set unless it names the second or third.
int DefaultButton(int style) {
  // The position in this list is the button set's number in the low three bits of a message box
  // style, so the order of the rows matters.
  static const std::vector<std::vector<int>> sets = {
      {MbResultOk},
      {MbResultOk, MbResultCancel},
      {MbResultAbort, MbResultRetry, MbResultIgnore},
      {MbResultYes, MbResultNo, MbResultCancel},
      {MbResultYes, MbResultNo},
      {MbResultRetry, MbResultCancel},
  };
  const int set = style & 7;
  // Three bits reach 7 but the table ends at 5, so 6 and 7 are answered with OK instead of reading
  // past the end.
  if (set >= static_cast<int>(sets.size())) return MbResultOk;
  const auto& buttons = sets[static_cast<std::size_t>(set)];
  // Bits 8 and 9 hold the default button's position. Style 260 is 4 + 256: set 4 is Yes and No,
  // position 1 is No. A position the set does not have, such as 2 in that set, falls back to the
  // first button.
  const auto chosen = static_cast<std::size_t>((style >> 8) & 3);
  return chosen < buttons.size() ? buttons[chosen] : buttons.front();
}

// Answers every dialog of the run and keeps what it showed: a message box with the answer
// queued for it (--reply), or else its default button; an input dialog with the text queued
// (--inputbox), or else its default text; a file dialog with the path queued (--file), or else
// as cancelled; a print dialog with OK when prints go to a PDF file (--pdf).
class DialogLog {
 public:
  // The responders in force are saved before the body replaces them, so the destructor can put
  // them back. The print dialog's is only saved here; Probe::run installs the one to use.
  DialogLog()
      : previous_(messageBoxResponder()),
        previousInput_(inputDialogResponder()),
        previousFile_(fileDialogResponder()),
        previousPrint_(printDialogResponder()) {
    setMessageBoxResponder([this](const MessageBoxCall& call) {
      // The call is recorded before it is answered, so boxes appear in the output in the order
      // they were opened, whether or not a reply was queued.
      calls.push_back(call);
      if (replies.empty()) return DefaultButton(call.style);
      const int reply = replies.front();
      // A reply serves one box only. With one Yes queued and two boxes shown, the second gets its
      // default button.
      replies.pop_front();
      return reply;
    });
    setInputDialogResponder([this](const InputDialogCall& call) {
      inputCalls.push_back(call);
      if (inputs.empty()) return call.defaultText;
      const QString text = inputs.front();
      inputs.pop_front();
      return text;
    });
    // The call itself is not kept, so file dialogs leave no line in the output, unlike message
    // boxes and input dialogs.
    setFileDialogResponder([this](const FileDialogCall&) {
      if (files.empty()) return QString();
      const QString path = files.front();
      files.pop_front();
      return path;
    });
  }
  // The installed responders hold this object's address, so they must be taken out before it goes;
  // a dialog opened later would otherwise call into a dead object.
  ~DialogLog() {
    setMessageBoxResponder(previous_);
    setInputDialogResponder(previousInput_);
    setFileDialogResponder(previousFile_);
    setPrintDialogResponder(previousPrint_);
    setPrinterPdfOutput(QString());
  }
  // A copy would not be the object the responders point to, and its destructor would take them out
  // while the first one is still in use.
  DialogLog(const DialogLog&) = delete;
  DialogLog& operator=(const DialogLog&) = delete;

  // The output file is set before the dialog's answer is switched to OK, so no print is accepted
  // without a place to go.
  void printTo(const QString& pdf) {
    setPrinterPdfOutput(pdf);
    setPrintDialogResponder([](QPrinter&) { return true; });
  }

  // Filled in the order of the calls and read by Probe::print. The three queues below are filled
  // by --reply, --inputbox and --file when those actions have their turn.
  std::vector<MessageBoxCall> calls;
  std::vector<InputDialogCall> inputCalls;
  std::deque<int> replies;
  std::deque<QString> inputs;
  std::deque<QString> files;

 private:
  MessageBoxResponder previous_;
  InputDialogResponder previousInput_;
  FileDialogResponder previousFile_;
  PrintDialogResponder previousPrint_;
};

// The control options: what each one's value looks like (for the usage line, and for the error
// when the value is not of that form; nullptr: any value goes), how it reads the value into an
// action, and what it does when the action's turn comes (an error text; empty when done).
struct ControlOption {
  const char* name;
  const char* form;
  // May be null only where read cannot fail, because ReadControlOption builds its error message
  // from it.
  const char* expects;
  bool (*read)(const QString& value, Action& action);
  QString (*apply)(const Action& action, DialogLog& dialogs);
};

// A plain cast could turn a huge number into an unrelated valid one. Clamping keeps it at the
// edge: 3000000000 becomes 2147483647, and the control's driver then decides on that value.
int ClampToInt(long long value) {
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The driver for the current window's controls.
ControlDriver CurrentDriver() { return ControlDriver(CurrentForm.peek()); }

// NAME=K, NAME=V: a name and a whole number.
bool ReadNameNumber(const QString& value, Action& action) {
  // The split must succeed before rest is parsed, and && keeps that order.
  QString rest;
  return SplitAssignment(value, action.name, rest) && ParseInteger(rest, action.number);
}

// Any text is accepted here, even an empty one. Whether such a control or window exists is found
// out when the action runs.
bool ReadName(const QString& value, Action& action) {
  action.name = value;
  return true;
}

bool ReadText(const QString& value, Action& action) {
  action.text = value;
  return true;
}

// The numbers are read as doubles by ParsePair, so each is compared with its whole part:
// "Text1=2,5" passes as start 2 and length 5, while "Text1=2.5,5" is refused.
bool ReadSelection(const QString& value, Action& action) {
  QString rest;
  double start = 0, length = 0;
  if (!SplitAssignment(value, action.name, rest) || !ParsePair(rest, start, length) ||
      start != static_cast<long long>(start) || length != static_cast<long long>(length))
    return false;
  action.number = static_cast<long long>(start);
  action.number2 = static_cast<long long>(length);
  return true;
}

bool ReadSpin(const QString& value, Action& action) {
  QString rest;
  if (!SplitAssignment(value, action.name, rest) ||
      (rest != QLatin1String("up") && rest != QLatin1String("down")))
    return false;
  // The direction travels as a number, 1 for up and 0 for down, and the --spin row turns it back
  // with a test against 0.
  action.number = rest == QLatin1String("up") ? 1 : 0;
  return true;
}

bool ReadReply(const QString& value, Action& action) {
  static const std::vector<std::pair<const char*, int>> replies = {
      {"OK", MbResultOk}, {"Yes", MbResultYes}, {"No", MbResultNo}, {"Cancel", MbResultCancel}};
  // The words are matched exactly, so "yes" is refused. A word not in the list leaves number at 0,
  // which the return below takes as failure.
  for (const auto& [word, result] : replies)
    if (value == QLatin1String(word)) action.number = result;
  return action.number != 0;
}

// One row an option, giving its name, form, expected value, reader and action. FindControlOption
// and PageProbeUsage both go through this table, so a new row is parsed and shown in the usage
// line without further changes. Each apply returns an empty text on success, which Probe::drive
// tests for.
const ControlOption ControlOptions[] = {
    {"--click", "NAME", nullptr, ReadName,
     [](const Action& action, DialogLog&) { return CurrentDriver().click(action.name); }},
    {"--choose", "NAME=K", "NAME=K", ReadNameNumber,
     [](const Action& action, DialogLog&) {
       return CurrentDriver().choose(action.name, ClampToInt(action.number));
     }},
    {"--text", "NAME=TEXT", "NAME=TEXT",
     [](const QString& value, Action& action) {
       QString rest;
       if (!SplitAssignment(value, action.name, rest)) return false;
       // Unescaped only after the split, so escapes are replaced in the text and not in the
       // control's name.
       action.text = Unescape(rest);
       return true;
     },
     [](const Action& action, DialogLog&) { return CurrentDriver().setText(action.name, action.text); }},
    {"--select", "NAME=S,L", "NAME=S,L", ReadSelection,
     [](const Action& action, DialogLog&) {
       return CurrentDriver().select(action.name, ClampToInt(action.number), ClampToInt(action.number2));
     }},
    {"--slide", "NAME=V", "NAME=V", ReadNameNumber,
     [](const Action& action, DialogLog&) {
       return CurrentDriver().slide(action.name, ClampToInt(action.number));
     }},
    {"--spin", "NAME=up|down", "NAME=up or NAME=down", ReadSpin,
     [](const Action& action, DialogLog&) { return CurrentDriver().spin(action.name, action.number != 0); }},
    {"--drop", "NAME=X,Y", "NAME=X,Y",
     [](const QString& value, Action& action) {
       QString rest;
       return SplitAssignment(value, action.name, rest) && ParsePair(rest, action.value, action.value2);
     },
     [](const Action& action, DialogLog&) {
       return CurrentDriver().drop(action.name, action.value, action.value2);
     }},
    {"--reply", "OK|Yes|No|Cancel", "OK, Yes, No or Cancel", ReadReply,
     [](const Action& action, DialogLog& dialogs) {
       // Only queues the answer, so it must come before the action that opens the box: --reply Yes
       // --click NAME, not the other way round.
       dialogs.replies.push_back(static_cast<int>(action.number));
       return QString();
     }},
    {"--inputbox", "TEXT", nullptr, ReadText,
     [](const Action& action, DialogLog& dialogs) {
       dialogs.inputs.push_back(action.text);
       return QString();
     }},
    {"--file", "PATH", nullptr, ReadText,
     [](const Action& action, DialogLog& dialogs) {
       dialogs.files.push_back(action.text);
       return QString();
     }},
    {"--close", "WINDOW", nullptr, ReadName,
     [](const Action& action, DialogLog&) {
       // The cast gives null both when no window has the name and when the one found is not a
       // FormWindow; both end in the same message.
       auto* window = qobject_cast<FormWindow*>(FindWindowByName(action.name));
       if (!window) return QStringLiteral("no window \"%1\"").arg(action.name);
       window->requestClose();
       return QString();
     }},
};

const ControlOption* FindControlOption(const QString& option) {
  for (const ControlOption& known : ControlOptions)
    if (option == QLatin1String(known.name)) return &known;
  return nullptr;
}

// A control option's value read into the action; false (with the reason) when it is not of the
// option's form.
bool ReadControlOption(const ControlOption& option, const QString& value, Action& action, QString& error) {
  // Kind and option are set before the value is read, since read fills only the value fields and
  // act needs both to find apply.
  action.kind = ActionKind::Control;
  action.control = &option;
  if (option.read(value, action)) return true;
  error = QLatin1String(option.name) + QStringLiteral(" takes ") + QLatin1String(option.expects);
  return false;
}

// The quiz's operands "V,V,...": numbers within the single range its texts are written in; an
// empty text chooses none (the questions draw theirs at random again).
bool ParseOperands(const QString& text, std::vector<double>& values) {
  // Returning with the list untouched passes an empty choice on to quiz::ChooseOperands.
  if (text.trimmed().isEmpty()) return true;
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool ok = false;
    const double v = part.trimmed().toDouble(&ok);
    // Written as a negated <= so that NaN is refused too, since any comparison with it is false.
    // 1e39 is a valid double but lies beyond the single range, so it is refused; an empty part, as
    // in "1,,2", fails the conversion.
    if (!ok || !(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
    values.push_back(v);
  }
  return true;
}

// --node N, --subtopic K, --trigger K, --toolbar K; false (with the reason) when the number is
// not one the option takes.
bool ReadNumbered(const QString& option, const QString& value, bool byWindow, Action& action,
                  QString& error) {
  // A --node number keeps the kind Node set by the caller. Its range is checked only in
  // Probe::act, because the number of nodes is not known before the contents tree exists.
  if (!ParseInteger(value, action.number)) {
    error = option + QStringLiteral(" needs a whole number");
    return false;
  }
  if (option == QLatin1String("--subtopic")) {
    action.kind = ActionKind::SubTopic;
    // Depends on the order of the arguments: byWindow is true only when --window has already been
    // read.
    if (!byWindow) error = QStringLiteral("--subtopic follows --window");
  } else if (option == QLatin1String("--trigger")) {
    action.kind = ActionKind::Trigger;
  } else if (option == QLatin1String("--toolbar")) {
    action.kind = ActionKind::Toolbar;
    // Probe::act uses this number minus one as an index without a check of its own, so the range
    // must be enforced here.
    if (action.number < 1 || action.number > 7) error = QStringLiteral("--toolbar takes 1 to 7");
  }
  // Relies on error being empty on entry, which holds because parsing stops at the first error.
  return error.isEmpty();
}

// --type I=TEXT types through SelectButton I; --type NAME=TEXT through control NAME.
bool ReadType(const QString& value, Action& action, QString& error) {
  action.kind = ActionKind::Type;
  QString name;
  if (!SplitAssignment(value, name, action.text)) {
    error = QStringLiteral("--type takes I=TEXT or NAME=TEXT");
    return false;
  }
  long long number = 0;
  // A name that is a whole number always means a SelectButton index: "2=5" types 5 through
  // SelectButton 2, while "Text1=5" goes to the control Text1.
  if (ParseInteger(name, number)) {
    action.number = number;
  } else {
    action.kind = ActionKind::TypeInto;
    action.name = name;
  }
  return true;
}

// Reads the options; false (with the reason) when they are not what the usage line says.
bool ParseOptions(const QStringList& arguments, Options& options, QString& error) {
  int opened = 0;
  bool byWindow = false;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& option = arguments[i];
    // The two options without a value are handled before the check for a following argument, so
    // they may stand last.
    if (option == QLatin1String("--controls")) {
      options.controls = true;
      continue;
    }
    if (option == QLatin1String("--reading")) {
      options.reading = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = option.startsWith(QLatin1String("--")) ? option + QStringLiteral(" needs a value")
                                                     : QStringLiteral("unknown option ") + option;
      return false;
    }
    // The next argument is taken as the value whatever it looks like: in "--png --controls" the
    // file name is "--controls".
    const QString value = arguments[++i];
    Action action;
    action.kind = ActionKind::Node;
    if (option == QLatin1String("--node") || option == QLatin1String("--subtopic") ||
        option == QLatin1String("--trigger") || option == QLatin1String("--toolbar")) {
      if (!ReadNumbered(option, value, byWindow, action, error)) return false;
      // Of the four options in this branch only --node leaves the kind at Node, so only it counts
      // as opening a window.
      if (action.kind == ActionKind::Node) ++opened;
    } else if (option == QLatin1String("--window")) {
      action.kind = ActionKind::Window;
      action.text = value;
      byWindow = true;
      ++opened;
    } else if (option == QLatin1String("--type")) {
      if (!ReadType(value, action, error)) return false;
    } else if (const ControlOption* control = FindControlOption(option)) {
      if (!ReadControlOption(*control, value, action, error)) return false;
    } else if (option == QLatin1String("--operands")) {
      action.kind = ActionKind::Operands;
      if (!ParseOperands(value, action.values)) {
        error = QStringLiteral("--operands takes numbers V,V,...");
        return false;
      }
    } else if (option == QLatin1String("--pdf")) {
      options.pdf = value;
      // Settings of the whole run leave the loop turn here, so they never reach the action list
      // and may stand before --node or --window.
      continue;
    } else if (option == QLatin1String("--zoom")) {
      action.kind = ActionKind::Zoom;
      bool ok = false;
      action.value = value.toDouble(&ok);
      if (!ok) {
        error = QStringLiteral("--zoom needs a number");
        return false;
      }
    } else if (option == QLatin1String("--seed")) {
      bool ok = false;
      options.seed = value.toULongLong(&ok);
      if (!ok) {
        error = QStringLiteral("--seed needs a whole number");
        return false;
      }
      continue;
    } else if (option == QLatin1String("--page")) {
      if (value != QLatin1String("main") && value != QLatin1String("calc") &&
          value != QLatin1String("chart")) {
        error = QStringLiteral("--page takes main, calc or chart");
        return false;
      }
      // Both flags are written each time, so the last --page wins: "--page chart --page main" ends
      // with both false.
      options.calcPage = value == QLatin1String("calc");
      options.chartPage = value == QLatin1String("chart");
      continue;
    } else if (option == QLatin1String("--png")) {
      options.png = value;
      continue;
    } else {
      error = QStringLiteral("unknown option ") + option;
      return false;
    }
    options.actions.push_back(action);
  }
  // Besides refusing none or two, this guarantees that the search below finds an action, so its
  // result can be used without comparing it with end().
  if (opened != 1) {
    error = QStringLiteral("give one --node or one --window");
    return false;
  }
  // Only the quiz's operands may be chosen before the window opens.
  const auto opening = std::find_if(options.actions.begin(), options.actions.end(),
                                    [](const Action& a) { return a.kind != ActionKind::Operands; });
  if (opening->kind != ActionKind::Node && opening->kind != ActionKind::Window) {
    error = QStringLiteral("--node or --window comes first");
    return false;
  }
  return true;
}

// One line's fields: tabs, line breaks and backslashes inside a field are escaped.
QString Field(const QString& text) {
  // Each character is handled once, so a backslash added for a tab is not escaped again. The
  // output stays one record a line whatever a caption or message holds.
  QString escaped;
  escaped.reserve(text.size());
  for (QChar c : text) {
    if (c == QLatin1Char('\\'))
      escaped += QStringLiteral("\\\\");
    else if (c == QLatin1Char('\t'))
      escaped += QStringLiteral("\\t");
    else if (c == QLatin1Char('\n'))
      escaped += QStringLiteral("\\n");
    else if (c == QLatin1Char('\r'))
      escaped += QStringLiteral("\\r");
    else
      escaped += c;
  }
  return escaped;
}

// Ten significant digits hide the last bits of binary rounding: 0.1 + 0.2 is written as 0.3, and
// one third as 0.3333333333.
QString Number(double value) { return QString::number(value, 'g', 10); }

QString Colour(const QColor& colour) { return QString::number(PackedColour(colour)); }

// Turns one logged drawing call into a record whose first field is its kind. The fields that
// follow depend on that kind, so readers must look at the first field before counting the rest.
QString DrawLine(const DrawCall& call) {
  const QChar tab = QLatin1Char('\t');
  auto join = [tab](const QStringList& fields) { return fields.join(tab); };
  switch (call.kind) {
    case DrawKind::Text:
      return join({QStringLiteral("text"), Number(call.x), Number(call.y), Colour(call.colour),
                   Number(call.fontSize), call.bold ? QStringLiteral("1") : QStringLiteral("0"),
                   Field(call.text)});
    case DrawKind::Line:
    case DrawKind::Box:
    case DrawKind::FilledBox: {
      const char* kind = call.kind == DrawKind::Line  ? "line"
                         : call.kind == DrawKind::Box ? "box"
                                                      : "filledbox";
      return join({QString::fromLatin1(kind), Number(call.x), Number(call.y), Number(call.x2),
                   Number(call.y2), Colour(call.colour), QString::number(call.width)});
    }
    case DrawKind::Circle:
    case DrawKind::Ellipse:
    case DrawKind::Arc:
    case DrawKind::Pie: {
      const char* kind = call.kind == DrawKind::Circle    ? "circle"
                         : call.kind == DrawKind::Ellipse ? "ellipse"
                         : call.kind == DrawKind::Arc     ? "arc"
                                                          : "pie";
      return join({QString::fromLatin1(kind), Number(call.x), Number(call.y), Number(call.radius),
                   Colour(call.colour), QString::number(call.width), Number(call.start), Number(call.end),
                   Number(call.aspect)});
    }
    case DrawKind::Point:
      return join({QStringLiteral("point"), Number(call.x), Number(call.y), Colour(call.colour),
                   QString::number(call.width)});
    // Clearing the page has no record of its own. The empty text returned below makes Probe::print
    // leave the call out.
    case DrawKind::Cls:
      break;
  }
  return {};
}

// Carries out one run. The two streams are held by reference and must outlive the object. Because
// dialogs_ is a member while the main window is local to run, the dialog responders are still in
// place when that window is destroyed.
class Probe {
 public:
  Probe(QTextStream& out, QTextStream& err) : out_(out), err_(err) {}

  int run(const Options& options) {
    if (options.seed) {
      // A fixed sequence: pages that seed "from the clock" mix in a fixed clock too.
      SeedRandomForTests(*options.seed);
      setClockForTests([] { return QDateTime(QDate(2000, 1, 1), QTime(9, 0)); });
    }
    // Without --pdf the probe never prints: a print dialog (no default printer) is cancelled.
    if (!options.pdf.isEmpty())
      dialogs_.printTo(options.pdf);
    else
      setPrintDialogResponder([](QPrinter&) { return false; });
    // The questions of a later run (the tests run many) draw their operands at random again.
    struct ChosenOperandsReset {
      // Declared before the main window, so it is destroyed after it, and it acts on every way out
      // of run, early returns included.
      ~ChosenOperandsReset() { quiz::ChooseOperands({}); }
    } chosenOperandsReset;
    MDIForm1 main;
    main.CheckForOtherCopy = false;  // may run beside the program and beside other probes
    main.OpenMaximised = false;      // every page is probed at one size, whatever the screen
    main.resize(1024, 768);
    main.MDIForm_Load();
    QCoreApplication::processEvents();

    for (const Action& action : options.actions) {
      const int result = act(main, action);
      // Lets events posted by the action be handled before the next action, or the printing, looks
      // at the window.
      QCoreApplication::processEvents();
      // Nothing opened is a valid answer and not an error: the output says so, the exit code is 0
      // and the remaining actions are dropped.
      if (result == kNone) {
        out_ << "none\n";
        return 0;
      }
      if (result != 0) return result;
    }
    return print(options);
  }

 private:
  // Negative so that it cannot be mistaken for one of the exit codes 0, 1 and 2 that act also
  // returns.
  static constexpr int kNone = -1;

  // Gives the current window as a topic window, or writes the reason and returns null. Callers
  // then only have to return 1.
  TopicWindow* topic(const char* what) {
    auto* window = dynamic_cast<TopicWindow*>(CurrentForm.peek());
    if (!window) err_ << "pageprobe: " << what << ": the current window is not a topic window\n";
    return window;
  }

  int act(MDIForm1& main, const Action& action) {
    switch (action.kind) {
      case ActionKind::Node: {
        MathsTreeIndex& contents = Form<MathsTreeIndex>();
        // Nodes are numbered from 1. Checking the range before the click also makes the cast to
        // int below lossless.
        if (action.number < 1 || action.number > contents.NodeCount()) return kNone;
        // Emptied first so that the test after the click shows whether this node opened a window;
        // a window that was current before would otherwise be taken for its result.
        CurrentForm = WindowRef();
        contents.TreeView1_NodeClick(contents.Node(static_cast<int>(action.number)));
        return CurrentForm.peek() ? 0 : kNone;
      }
      case ActionKind::Window: {
        FormWindow* window = OpenWindow(action.text);
        if (!window) return kNone;
        // Set here because the later actions and the printing find their window only through
        // CurrentForm.
        CurrentForm = window;
        window->bringToFront();
        return 0;
      }
      case ActionKind::SubTopic: {
        TopicWindow* window = topic("--subtopic");
        if (!window) return 1;
        // The store runs inside Step, and a false result from it becomes the message for a bad
        // sub-topic. CallProc1 is reached only once SubTopic has been written.
        if (!Step([&] {
              checkedAt(SubTopic, window->TopicSlot) = toInt32(static_cast<double>(action.number));
            }))
          return fail("--subtopic: no such sub-topic");
        CallProc1(window);
        return 0;
      }
      case ActionKind::Type: {
        TopicWindow* window = topic("--type");
        if (!window) return 1;
        if (action.number < 0 || action.number >= static_cast<long long>(window->SelectButton.size()))
          return fail("--type: no such SelectButton");
        // The click has to come first: it is what should open the input window that the next line
        // types into.
        window->SelectButton(action.number).click();
        if (!TypeIntoInputWindow(action.text).isEmpty()) return fail("--type: the input window did not open");
        return 0;
      }
      case ActionKind::Trigger: {
        TopicWindow* window = topic("--trigger");
        if (!window) return 1;
        if (action.number < 0 || action.number >= static_cast<long long>(window->Trigger.size()))
          return fail("--trigger: no such Trigger");
        window->Trigger(action.number).click();
        return 0;
      }
      case ActionKind::Toolbar:
        // The option counts from 1 and the array from 0, so --toolbar 7 triggers element 6.
        // ParseOptions has already limited the number to 1 to 7.
        main.ToolbarButtons[static_cast<std::size_t>(action.number - 1)]->trigger();
        return 0;
      case ActionKind::TypeInto:
        return drive("--type", CurrentDriver().typeInto(action.name, action.text));
      case ActionKind::Control:
        return drive(action.control->name, action.control->apply(action, dialogs_));
      case ActionKind::Operands:
        quiz::ChooseOperands(action.values);
        return 0;
      case ActionKind::Zoom: {
        // The factor is stored whatever window is current, but only a topic window is laid out
        // again and has its results redone at once.
        Zoom = static_cast<float>(action.value);
        if (auto* window = dynamic_cast<TopicWindow*>(CurrentForm.peek())) {
          Step([&] { LayoutTopicForm(*window); });
          window->results();
        }
        return 0;
      }
    }
    return 0;
  }

  // Exit code 1 marks a page, button or file that could not be used, apart from the 2 that drive
  // and a bad command line give.
  int fail(const char* reason) {
    err_ << "pageprobe: " << reason << "\n";
    return 1;
  }

  // A control action's outcome: an unknown window, control, item or value ends the run with
  // one line and exit code 2.
  int drive(const char* option, const QString& error) {
    if (error.isEmpty()) return 0;
    err_ << "pageprobe: " << option << ": " << error << "\n";
    return 2;
  }

  void printControls(FormWindow* window) {
    for (const ControlLine& line : ControlDriver(window).lines())
      out_ << "control\t" << Field(line.name) << "\t" << Field(line.text) << "\n";
  }

  // Writes the records in a fixed order: caption, controls, grades, visible labels, dialogs, then
  // the chart or the page's drawing. The PNG file is saved last.
  int print(const Options& options) {
    FormWindow* window = CurrentForm.peek();
    if (!window) {
      out_ << "none\n";
      return 0;
    }
    out_ << "caption\t" << Field(window->caption()) << "\n";
    auto* topicWindow = dynamic_cast<TopicWindow*>(window);
    // A topic window lists its controls only with --controls; for any other window they are always
    // listed.
    if (!topicWindow || options.controls) printControls(window);
    if (auto* quiz = dynamic_cast<AssessmentMaths*>(window))
      for (std::size_t k = 0; k < quiz->AnswerGrade.size(); ++k)
        out_ << "grade\t" << k << "\t" << quiz->AnswerGrade[k] << "\n";
    if (topicWindow) {
      int index = 0;
      for (CaptionLabel* label : topicWindow->InputLabel) {
        // Asks whether the label would show if its window did, so the answer does not depend on
        // the window itself being on the screen.
        if (label->isVisibleTo(topicWindow))
          out_ << "label\t" << index << "\t" << Field(label->caption()) << "\n";
        // Hidden labels are counted too, so the printed number is the label's position in
        // InputLabel: with label 1 hidden, the lines carry 0 and 2.
        ++index;
      }
    }
    for (const MessageBoxCall& call : dialogs_.calls)
      out_ << "msgbox\t" << Field(call.title) << "\t" << Field(call.text) << "\n";
    for (const InputDialogCall& call : dialogs_.inputCalls)
      out_ << "inputbox\t" << Field(call.title) << "\t" << Field(call.prompt) << "\n";

    // Ends the printing here, so with --page chart there are no drawing records and --reading and
    // --png do nothing.
    if (options.chartPage) return printChart(window);

    // A topic window's pages, or the pages of that name another window has.
    PictureBox* page = nullptr;
    if (topicWindow)
      page = options.calcPage ? topicWindow->Calcbox : topicWindow->Picture1;
    else
      page = window->findChild<PictureBox*>(options.calcPage ? QStringLiteral("Calcbox")
                                                             : QStringLiteral("Picture1"));
    // A window without such a page is no error by itself; its drawing records are just absent.
    // Only --png, which needs the image, fails on it below.
    if (page) {
      for (const DrawCall& call : page->picture().log()) {
        const QString line = DrawLine(call);
        if (!line.isEmpty()) out_ << line << "\n";
      }
      if (options.reading)
        for (const QString& line : PageLines(page->picture())) out_ << "read\t" << Field(line) << "\n";
    }
    out_.flush();
    if (!options.png.isEmpty()) {
      if (!page) return fail("--png: the window has no such page");
      if (!page->picture().image().save(options.png, "PNG"))
        return fail("--png: the image could not be written");
    }
    return 0;
  }

  // The chart MSChart1: its size, label step and x title, each series' statistic flags, and
  // each row's label and values (an empty field for a cell never written).
  int printChart(FormWindow* window) {
    ChartControl* chart = nullptr;
    if (auto* topicWindow = dynamic_cast<TopicWindow*>(window)) chart = topicWindow->MSChart1;
    // Looked up by name when the window is no topic window, or is one whose MSChart1 is null.
    if (!chart) chart = window->findChild<ChartControl*>(QStringLiteral("MSChart1"));
    if (!chart) return fail("--page chart: the window has no chart");
    out_ << "chart\t" << chart->rowCount() << "\t" << chart->labelSpacing() << "\t"
         << Field(chart->axisTitle(0)) << "\n";
    // Series and rows are numbered from 1, so both loops include the count itself.
    for (int series = 1; series <= chart->columnCount(); ++series)
      out_ << "series\t" << series << "\t" << chart->statisticLine(series).flags << "\n";
    for (int row = 1; row <= chart->rowCount(); ++row) {
      out_ << "row\t" << row << "\t" << Field(chart->rowLabel(row));
      for (int series = 1; series <= chart->columnCount(); ++series) {
        const double value = chart->value(row, series);
        // NaN marks a cell never written. Its tab is still put out, so each row has the same
        // number of fields and a value's position tells its series.
        out_ << "\t" << (std::isnan(value) ? QString() : PlainText(value));
      }
      out_ << "\n";
    }
    out_.flush();
    return 0;
  }

  QTextStream& out_;
  QTextStream& err_;
  DialogLog dialogs_;
};

}  // namespace

// The middle of the line is built from the ControlOptions table, while the options ParseOptions
// handles by name are written out here and must be kept in step with it by hand.
QString PageProbeUsage() {
  QString usage = QStringLiteral(
      "usage: pageprobe (--node N | --window NAME [--subtopic K]) [--type I=TEXT | --type NAME=TEXT]... "
      "[--trigger K]... [--toolbar K]... [--zoom Z]");
  for (const ControlOption& option : ControlOptions)
    usage += QStringLiteral(" [%1 %2]...").arg(QLatin1String(option.name), QLatin1String(option.form));
  return usage + QStringLiteral(
                     " [--pdf FILE] [--operands V,V,...]... [--controls] [--reading] [--seed S] [--page "
                     "main|calc|chart] "
                     "[--png FILE]");
}

// The arguments are checked in full before the probe is made, so a bad command line opens no
// window. Text goes to the two streams given, which are flushed before returning on either path.
int RunPageProbe(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  Options options;
  QString error;
  if (!ParseOptions(arguments, options, error)) {
    err << "pageprobe: " << error << "\n" << PageProbeUsage() << "\n";
    err.flush();
    return 2;
  }
  Probe probe(out, err);
  const int result = probe.run(options);
  out.flush();
  err.flush();
  return result;
}

}  // namespace zv

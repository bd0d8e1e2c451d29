/*
 * Runs the program without a user: the option list becomes a queue of actions, played in order
 * against a real main window, and the page they lead to is written as tab-separated lines and, on
 * request, as a PNG. Parsing ends before the main window is built, so a bad command line returns 2
 * without opening it. The actions find their window through the shared CurrentForm, so the first
 * one has to open it. Each gives 0, 1 for a failure, or a marker for nothing opened, which prints
 * "none" and counts as success. Message boxes are answered and recorded throughout.
 */
#include "shell/PageProbe.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextStream>
#include <optional>
#include <vector>

#include "framework/InputForm.h"
#include "framework/SharedState.h"
#include "framework/TopicLayout.h"
#include "framework/TopicWindow.h"
#include "platform/Clock.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/StepFailure.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"

namespace zv {

const char* const PageProbeUsage =
    "usage: pageprobe (--node N | --window NAME [--subtopic K]) [--type I=TEXT]... [--trigger K]... "
    "[--toolbar K]... [--zoom Z] [--seed S] [--page main|calc] [--png FILE]";

namespace {

// Only the options replayed in order have a kind; --seed, --page and --png are settings of the
// whole run and are not queued.
enum class ActionKind { Node, Window, SubTopic, Type, Trigger, Toolbar, Zoom };

// Which fields count depends on kind, and the rest keep their defaults: --type 2=3.5 gives number
// 2 and text 3.5, --zoom 1.5 gives value 1.5.
struct Action {
  ActionKind kind = ActionKind::Node;
  // Wide enough to keep the number as typed until it has been checked: narrowed to int first,
  // 4294967297 would turn into 1 and pass for a node.
  long long number = 0;  // N, K, I
  double value = 0;      // Z
  QString text;          // NAME, TEXT
};

struct Options {
  std::vector<Action> actions;
  // Optional because 0 is a seed like any other, so it can't stand for none given.
  std::optional<uint64_t> seed;
  bool calcPage = false;
  QString png;
};

bool ParseInteger(const QString& text, long long& value) {
  bool ok = false;
  value = text.toLongLong(&ok);
  return ok;
}

// Reads the options; false (with the reason) when they are not what the usage line says.
bool ParseOptions(const QStringList& arguments, Options& options, QString& error) {
  int opened = 0;
  bool byWindow = false;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& option = arguments[i];
    // Each option takes one value, so an argument with nothing after it is an error whatever it
    // says.
    if (i + 1 >= arguments.size()) {
      error = option.startsWith(QLatin1String("--")) ? option + QStringLiteral(" needs a value")
                                                     : QStringLiteral("unknown option ") + option;
      return false;
    }
    const QString value = arguments[++i];
    Action action;
    action.kind = ActionKind::Node;
    long long number = 0;
    if (option == QLatin1String("--node") || option == QLatin1String("--subtopic") ||
        option == QLatin1String("--trigger") || option == QLatin1String("--toolbar")) {
      if (!ParseInteger(value, number)) {
        error = option + QStringLiteral(" needs a whole number");
        return false;
      }
      action.number = number;
      if (option == QLatin1String("--node")) {
        ++opened;
      } else if (option == QLatin1String("--subtopic")) {
        action.kind = ActionKind::SubTopic;
        if (!byWindow) {
          error = QStringLiteral("--subtopic follows --window");
          return false;
        }
      } else if (option == QLatin1String("--trigger")) {
        action.kind = ActionKind::Trigger;
      } else {
        action.kind = ActionKind::Toolbar;
        // act uses number - 1 as an index without a check of its own, so the range is enforced
        // here.
        if (number < 1 || number > 7) {
          error = QStringLiteral("--toolbar takes 1 to 7");
          return false;
        }
      }
    } else if (option == QLatin1String("--window")) {
      action.kind = ActionKind::Window;
      action.text = value;
      byWindow = true;
      ++opened;
    } else if (option == QLatin1String("--type")) {
      action.kind = ActionKind::Type;
      // The first equals sign splits index from text, so 3=x=5 types x=5 into entry 3. A position
      // below 1 means no sign or no index; an empty text, as in 3=, is accepted.
      const int equals = value.indexOf(QLatin1Char('='));
      if (equals < 1 || !ParseInteger(value.left(equals), number)) {
        error = QStringLiteral("--type takes I=TEXT");
        return false;
      }
      action.number = number;
      action.text = value.mid(equals + 1);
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
      // Leaves before the push at the end of the loop: a setting must not become an action.
      continue;
    } else if (option == QLatin1String("--page")) {
      if (value != QLatin1String("main") && value != QLatin1String("calc")) {
        error = QStringLiteral("--page takes main or calc");
        return false;
      }
      options.calcPage = value == QLatin1String("calc");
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
  // One count for both ways of opening rejects none and several alike. It also proves that the
  // list is not empty, which front() below relies on.
  if (opened != 1) {
    error = QStringLiteral("give one --node or one --window");
    return false;
  }
  // The other actions work on a window already open, so --zoom 2 --node 5 is refused although both
  // options are valid.
  if (options.actions.front().kind != ActionKind::Node &&
      options.actions.front().kind != ActionKind::Window) {
    error = QStringLiteral("--node or --window comes first");
    return false;
  }
  return true;
}

// One line's fields: tabs, line breaks and backslashes inside a field are escaped.
QString Field(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (QChar c : text) {
    // The backslash is escaped as well, so that a real tab and a typed backslash followed by t
    // stay different in the output.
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

// Ten significant digits hide rounding noise: 0.30000000000000004 prints as 0.3, so outputs can be
// compared as text.
QString Number(double value) { return QString::number(value, 'g', 10); }

QString Colour(const QColor& colour) { return QString::number(PackedColour(colour)); }

// Gives one record whose first field names the kind and so fixes the meaning of the rest. Only the
// text of a text call goes through Field, since the other fields are numbers and fixed words. A
// Cls gives an empty string, which print leaves out.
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
    case DrawKind::Cls:
      break;
  }
  return {};
}

// The button a message box starts with: the first of its set unless it names the second or third.
int DefaultButton(int style) {
  static const std::vector<std::vector<int>> sets = {
      {MbResultOk},
      {MbResultOk, MbResultCancel},
      {MbResultAbort, MbResultRetry, MbResultIgnore},
      {MbResultYes, MbResultNo, MbResultCancel},
      {MbResultYes, MbResultNo},
      {MbResultRetry, MbResultCancel},
  };
  // The low three bits choose the button set and bits 8 and 9 the button: style 292 is 256 + 32 +
  // 4, so set 4 and position 1, which is No. Sets 6 and 7 have no row and give OK; a position past
  // the row's end gives its first button.
  const int set = style & 7;
  if (set >= static_cast<int>(sets.size())) return MbResultOk;
  const auto& buttons = sets[static_cast<std::size_t>(set)];
  const auto chosen = static_cast<std::size_t>((style >> 8) & 3);
  return chosen < buttons.size() ? buttons[chosen] : buttons.front();
}

// Answers every message box of the run with its default button and keeps what it showed.
class MessageBoxLog {
 public:
  // The former responder is saved before it is replaced. The lambda holds this, which is why the
  // class can't be copied and why the destructor must put the old one back.
  MessageBoxLog() : previous_(messageBoxResponder()) {
    setMessageBoxResponder([this](const MessageBoxCall& call) {
      calls.push_back(call);
      return DefaultButton(call.style);
    });
  }
  ~MessageBoxLog() { setMessageBoxResponder(previous_); }
  MessageBoxLog(const MessageBoxLog&) = delete;
  MessageBoxLog& operator=(const MessageBoxLog&) = delete;
  std::vector<MessageBoxCall> calls;

 private:
  MessageBoxResponder previous_;
};

// Qt's key codes for printable ASCII equal the upper-case character: a gives 0x41, Key_A. Other
// characters go as Key_unknown, and the event's text still carries them.
Qt::Key KeyFor(QChar c) {
  const ushort u = c.toUpper().unicode();
  if (u >= 0x20 && u < 0x7f) return static_cast<Qt::Key>(u);
  return Qt::Key_unknown;
}

// Types text into the input window's box key by key, as a keyboard would.
void TypeKeys(InputForm& form, const QString& text) {
  for (QChar c : text) {
    // Asked before each character, because the previous event may have closed the form; what is
    // left of the text is then dropped.
    if (!WindowRegistry::instance().isLoaded(&form)) return;  // Enter accepted the entry
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      // Only the press is sent: it may close the window, and a release would then go to a box that
      // is gone.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QCoreApplication::sendEvent(form.InputValue, &press);
      continue;
    }
    QKeyEvent press(QEvent::KeyPress, KeyFor(c), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(form.InputValue, &press);
    QKeyEvent release(QEvent::KeyRelease, KeyFor(c), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(form.InputValue, &release);
  }
}

// The message box log is a member, so it is in place before run builds the main window and
// outlives it.
class Probe {
 public:
  Probe(QTextStream& out, QTextStream& err) : out_(out), err_(err) {}

  int run(const Options& options) {
    if (options.seed) {
      // A fixed sequence: pages that seed "from the clock" mix in a fixed clock too.
      SeedRandomForTests(*options.seed);
      setClockForTests([] { return QDateTime(QDate(2000, 1, 1), QTime(9, 0)); });
    }
    MDIForm1 main;
    main.CheckForOtherCopy = false;  // may run beside the program and beside other probes
    main.resize(1024, 768);
    main.MDIForm_Load();
    QCoreApplication::processEvents();

    for (const Action& action : options.actions) {
      const int result = act(main, action);
      // Lets queued work finish before the next action, or the printout, looks at the window.
      QCoreApplication::processEvents();
      if (result == kNone) {
        out_ << "none\n";
        return 0;
      }
      if (result != 0) return result;
    }
    return print(options);
  }

 private:
  static constexpr int kNone = -1;

  // Reports the failure itself, so callers just return 1. A null CurrentForm fails the cast too
  // and gives the same message.
  TopicWindow* topic(const char* what) {
    auto* window = dynamic_cast<TopicWindow*>(CurrentForm.peek());
    if (!window) err_ << "pageprobe: " << what << ": the current window is not a topic window\n";
    return window;
  }

  int act(MDIForm1& main, const Action& action) {
    switch (action.kind) {
      case ActionKind::Node: {
        MathsTreeIndex& contents = Form<MathsTreeIndex>();
        if (action.number < 1 || action.number > contents.NodeCount()) return kNone;
        // Emptied first, so that a window found after the click was set by this click and not left
        // from start-up.
        CurrentForm = WindowRef();
        contents.TreeView1_NodeClick(contents.Node(static_cast<int>(action.number)));
        return CurrentForm.peek() ? 0 : kNone;
      }
      case ActionKind::Window: {
        FormWindow* window = OpenTopicWindow(action.text);
        if (!window) return kNone;
        CurrentForm = window;
        window->bringToFront();
        return 0;
      }
      case ActionKind::SubTopic: {
        TopicWindow* window = topic("--subtopic");
        if (!window) return 1;
        // Step turns a failure inside, such as a slot outside the array, into false, which becomes
        // an error message here.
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
        window->SelectButton(action.number).click();
        // The click hands back no pointer, so the window it opened is looked up in the registry.
        InputForm* form = WindowRegistry::instance().find<InputForm>();
        if (!form) return fail("--type: the input window did not open");
        TypeKeys(*form, action.text);
        // A line break in the text may have accepted the entry already; only an input window still
        // open gets the OK.
        if (WindowRegistry::instance().isLoaded(form)) form->OK->click();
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
        main.ToolbarButtons[static_cast<std::size_t>(action.number - 1)]->trigger();
        return 0;
      case ActionKind::Zoom: {
        // Zoom is shared, so it is set even when the current window is no topic window. For one
        // that is, results() runs after the layout step whether or not that step succeeded.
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

  int fail(const char* reason) {
    err_ << "pageprobe: " << reason << "\n";
    return 1;
  }

  int print(const Options& options) {
    FormWindow* window = CurrentForm.peek();
    if (!window) {
      out_ << "none\n";
      return 0;
    }
    out_ << "caption\t" << Field(window->caption()) << "\n";
    auto* topicWindow = dynamic_cast<TopicWindow*>(window);
    if (topicWindow) {
      int index = 0;
      for (CaptionLabel* label : topicWindow->InputLabel) {
        // isVisibleTo asks whether the label would show if the window did, so the window need not
        // be on screen. The index counts hidden labels too: with the middle one of three hidden,
        // the lines say 0 and 2.
        if (label->isVisibleTo(topicWindow))
          out_ << "label\t" << index << "\t" << Field(label->caption()) << "\n";
        ++index;
      }
    }
    for (const MessageBoxCall& call : messages_.calls)
      out_ << "msgbox\t" << Field(call.title) << "\t" << Field(call.text) << "\n";

    PictureBox* page = nullptr;
    // Stays null for a window that is not a topic window, which then prints no drawing and makes
    // --png fail.
    if (topicWindow) page = options.calcPage ? topicWindow->Calcbox : topicWindow->Picture1;
    if (page) {
      for (const DrawCall& call : page->picture().log()) {
        const QString line = DrawLine(call);
        if (!line.isEmpty()) out_ << line << "\n";
      }
    }
    // The text goes out before the PNG is tried, so a failed save still leaves the full listing.
    out_.flush();
    if (!options.png.isEmpty()) {
      if (!page) return fail("--png: the window has no such page");
      if (!page->picture().image().save(options.png, "PNG"))
        return fail("--png: the image could not be written");
    }
    return 0;
  }

  QTextStream& out_;
  QTextStream& err_;
  MessageBoxLog messages_;
};

}  // namespace

int RunPageProbe(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  Options options;
  QString error;
  if (!ParseOptions(arguments, options, error)) {
    err << "pageprobe: " << error << "\n" << PageProbeUsage << "\n";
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

/*
 * Answers help, version and faulty command lines on the console by parsing the arguments without
 * an application object. The result is an exit code, 0 after an answer and 1 after an error, or
 * nothing when the program should go on and start. Options meant for Qt are declared as well, so
 * that they count as known.
 */
#include "platform/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "platform/AppSetup.h"

namespace zv {

namespace {

// The options the application object reads itself: those with a value, then the switches.
const char* const kQtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "qmljsdebugger", "display", "geometry",
    "style",       "stylesheet",         "session",       "name",    "title",
    "visual"};
const char* const kQtSwitches[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

// Only makes the parser accept these options: their values are not read here, and the help text
// leaves them out.
void addQtOptions(QCommandLineParser& parser) {
  for (const char* name : kQtValueOptions) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtSwitches) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

void print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
  // A plain start skips the parser; past this line there is a first argument to take the program's
  // name from.
  if (argc <= 1) return std::nullopt;
  setApplicationIdentity();
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const QString program = QFileInfo(arguments.constFirst()).fileName();

  QCommandLineParser parser;
  // Qt's own options are written with one dash ("-platform offscreen").
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral("A mathematics tutor with worked examples."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  addQtOptions(parser);

  // Without an application object the parser cannot name the program itself.
  const QString helpText = parser.helpText().replace(QStringLiteral("<executable_name>"), program);
  // Faults are checked before help and version, so "--help extra" ends with 1 and the error, not
  // with the help.
  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    // An empty error text means that parsing went well and a stray word brought us here, so
    // constFirst() has one to name.
    const QString error =
        parser.errorText().isEmpty()
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
            : parser.errorText();
    // One arg() call fills all three places, so a "%1" typed by the user and quoted in the error
    // is not replaced in turn. The section is the help's first line.
    print(stderr, QStringLiteral("%1: %2\n%3\nRun '%1 --help' for the options.\n")
                      .arg(program, error, helpText.section(QLatin1Char('\n'), 0, 0)));
    return 1;
  }
  if (parser.isSet(help)) {
    print(stdout, helpText);
    return 0;
  }
  if (parser.isSet(version)) {
    print(stdout, QStringLiteral("%1 %2\n%3\n")
                      .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                           QString::fromLatin1(kLicenceNotice)));
    return 0;
  }
  return std::nullopt;
}

}  // namespace zv

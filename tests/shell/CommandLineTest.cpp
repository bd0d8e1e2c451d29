// The program's command line, run as a learner's shell runs it: with no display at all, or with
// one named that is not there.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "support/CaseName.h"

namespace zvtest {
namespace {

struct CommandLineCase {
  const char* name;
  QStringList arguments;
  int exitCode;
  QString out;           // standard output, whole; or its start, where `err` is empty
  QString err;           // the start of standard error
  QStringList env = {};  // VARIABLE=value set for the run
  bool oneLine = false;  // standard error is that one line, whatever follows `err` on it
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithoutADisplayAndEnds) {
  const CommandLineCase& c = GetParam();
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
    env.remove(QString::fromLatin1(name));
  for (const QString& setting : c.env) env.insert(setting.section('=', 0, 0), setting.section('=', 1));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(ZV_PROGRAM_PATH), c.arguments);
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), c.exitCode);
  const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString err = QString::fromLocal8Bit(program.readAllStandardError());
  if (c.err.isEmpty()) {
    EXPECT_TRUE(out.startsWith(c.out)) << out.toStdString();
    EXPECT_EQ(err, QString());
  } else {
    EXPECT_EQ(out, c.out);
    EXPECT_TRUE(err.startsWith(c.err)) << err.toStdString();
    if (c.oneLine) {
      EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    }
  }
}

const QString Version = QStringLiteral(
                            "Zalvetta %1\nLicense GPL-3.0-or-later: GNU GPL version 3 or later "
                            "<https://www.gnu.org/licenses/gpl.html>.\n")
                            .arg(QStringLiteral(ZV_VERSION));
const QString Usage = QStringLiteral(
    "Usage: zalvetta [options]\nA mathematics tutor with worked examples.\n\n"
    "Options:\n  -h, --help, -?  Displays help on commandline options.\n"
    "  -v, --version   Displays version information.\n");

INSTANTIATE_TEST_SUITE_P(
    Program, CommandLine,
    ::testing::Values(
        CommandLineCase{"Help", {"--help"}, 0, Usage, {}}, CommandLineCase{"ShortHelp", {"-h"}, 0, Usage, {}},
        CommandLineCase{"Version", {"--version"}, 0, Version, {}},
        CommandLineCase{"ShortVersion", {"-v"}, 0, Version, {}},
        // Qt's own options are the application object's to read.
        CommandLineCase{"AfterAQtOption", {"-platform", "offscreen", "--version"}, 0, Version, {}},
        CommandLineCase{"UnknownOption",
                        {"--frobnicate"},
                        1,
                        {},
                        "zalvetta: Unknown option 'frobnicate'.\nUsage: zalvetta [options]\n"
                        "Run 'zalvetta --help' for the options.\n"},
        // Without an option there is a window to show, and nowhere to show it: one line, not Qt's abort.
        CommandLineCase{"NoDisplay",
                        {},
                        1,
                        {},
                        "zalvetta: no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set\n"},
        // A display named but not there (no server at it): one line too, not Qt's five and an abort.
        CommandLineCase{"NoXServerAtTheDisplay",
                        {},
                        1,
                        {},
                        "zalvetta: no display could be opened: cannot connect to DISPLAY=:7619\n",
                        {"DISPLAY=:7619"},
                        true},
        CommandLineCase{
            "NoWaylandCompositorAtTheDisplay",
            {},
            1,
            {},
            "zalvetta: no display could be opened: cannot connect to WAYLAND_DISPLAY=zalvetta-none",
            {"WAYLAND_DISPLAY=zalvetta-none"},
            true},
        CommandLineCase{
            "NeitherDisplayThere",
            {},
            1,
            {},
            "zalvetta: no display could be opened: cannot connect to WAYLAND_DISPLAY=zalvetta-none "
            "or DISPLAY=:7619",
            {"WAYLAND_DISPLAY=zalvetta-none", "DISPLAY=:7619"},
            true},
        CommandLineCase{"UnexpectedArgument",
                        {"lesson.txt"},
                        1,
                        {},
                        "zalvetta: Unexpected argument 'lesson.txt'.\nUsage: zalvetta [options]\n"}),
    zv::test::CaseName());

}  // namespace
}  // namespace zvtest

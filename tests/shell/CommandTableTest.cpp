// The one table of commands: every window's commands listed from it, each row with its id, its
// handler in the window that owns it and the platform's standard key where Qt has one; and no
// code finding a command by its place on a toolbar or by its caption.
#include <gtest/gtest.h>

#include <QAction>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <string>

#include "MainWindowFixture.h"
#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/StatsEditor.h"
#include "framework/Commands.h"
#include "framework/WindowRegistration.h"
#include "platform/WindowRegistry.h"
#include "quiz/AssessmentMaths.h"
#include "shell/SponsorWebSite.h"
#include "support/SourceFiles.h"
#include "workbench/InputTextForm.h"
#include "workbench/Programming.h"

namespace {

using zv::CommandId;
using zv::CommandRow;
using zv::WindowCommands;

class CommandTableTest : public zvtest::StartedMainWindowTest {
 protected:
  // The commands of window `name`, opened as the learner opens it.
  const WindowCommands* commandsOf(const QString& name) {
    if (name == QLatin1String("MDIForm1")) return main_->Commands.get();
    zv::WindowRegistry& registry = zv::WindowRegistry::instance();
    if (name == QLatin1String("SponsorWebSite")) return registry.find<zv::SponsorWebSite>()->Commands.get();
    if (name == QLatin1String("InputTextForm")) return zv::Form<zv::InputTextForm>().Commands.get();
    zv::OpenWindow(name);
    if (name == QLatin1String("Programming")) return registry.find<zv::Programming>()->Commands.get();
    if (name == QLatin1String("GraphEditor")) return registry.find<zv::GraphEditor>()->Commands.get();
    if (name == QLatin1String("StatsEditor")) return registry.find<zv::StatsEditor>()->Commands.get();
    if (name == QLatin1String("AlgebraEditor")) return registry.find<zv::AlgebraEditor>()->Commands.get();
    if (name == QLatin1String("EquationEditor")) return registry.find<zv::EquationEditor>()->Commands.get();
    if (name == QLatin1String("AssessmentMaths")) return registry.find<zv::AssessmentMaths>()->Commands.get();
    return nullptr;
  }
};

TEST_F(CommandTableTest, EveryRowHasAnIdAndItsHandlerInItsWindow) {
  QSet<int> ids;
  QSet<QString> windows;
  for (const CommandRow& row : zv::CommandTable()) {
    EXPECT_FALSE(ids.contains(static_cast<int>(row.id))) << row.objectName << ": an id named twice";
    ids.insert(static_cast<int>(row.id));
    EXPECT_EQ(&zv::CommandRowOf(row.id), &row);
    windows.insert(QString::fromLatin1(row.window));
  }
  for (const QString& window : windows) {
    const WindowCommands* commands = commandsOf(window);
    ASSERT_NE(commands, nullptr) << qPrintable(window);
    QSet<QString> names;
    for (const CommandRow* row : commands->rows()) {
      const QString where = window + QLatin1Char('.') + QString::fromUtf8(row->objectName);
      EXPECT_TRUE(commands->hasHandler(row->id)) << qPrintable(where) << ": no handler";
      EXPECT_NE(commands->action(row->id), nullptr) << qPrintable(where);
      EXPECT_FALSE(names.contains(QString::fromUtf8(row->objectName)))
          << qPrintable(where) << ": a name twice";
      names.insert(QString::fromUtf8(row->objectName));
      // A command that shares another's availability shares it with one of its own window.
      EXPECT_STREQ(zv::CommandRowOf(row->availableWith).window, row->window) << qPrintable(where);
    }
  }
}

// A row whose own key is the one a standard key gives on this platform declares that standard
// key, so that the platform's other keys for it (and another platform's) come with it.
TEST_F(CommandTableTest, AKeyThatIsAStandardKeyIsDeclaredAsOne) {
  using SK = QKeySequence;
  const SK::StandardKey standard[] = {SK::Open,         SK::Save,  SK::SaveAs,  SK::Print,   SK::Copy,
                                      SK::Cut,          SK::Paste, SK::ZoomIn,  SK::ZoomOut, SK::Quit,
                                      SK::HelpContents, SK::Back,  SK::Forward, SK::Close,   SK::Cancel};
  for (const CommandRow& row : zv::CommandTable()) {
    const QList<QKeySequence> own = QKeySequence::listFromString(QString::fromUtf8(row.keys));
    for (const SK::StandardKey key : standard) {
      const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
      if (bindings.isEmpty() || !own.contains(bindings.first())) continue;
      EXPECT_EQ(row.standardKey, key)
          << row.window << '.' << row.objectName << " types " << qPrintable(bindings.first().toString());
    }
    // The platform's first key for the standard key reaches the command, and none of its others
    // (Backspace is Back in one scheme).
    if (row.standardKey != SK::UnknownKey && !QKeySequence::keyBindings(row.standardKey).isEmpty()) {
      EXPECT_TRUE(zv::CommandKeys(row).contains(QKeySequence::keyBindings(row.standardKey).first()))
          << row.objectName;
    }
    EXPECT_FALSE(zv::CommandKeys(row).contains(QKeySequence(Qt::Key_Backspace))) << row.objectName;
  }
  // The keys a learner has always used stay, first, on every platform.
  struct Kept {
    CommandId id;
    const char* key;
  };
  const Kept kept[] = {{CommandId::Print, "Ctrl+P"},         {CommandId::CopyPage, "Ctrl+C"},
                       {CommandId::ScaleUp, "Ctrl++"},       {CommandId::ScaleDown, "Ctrl+-"},
                       {CommandId::HelpForWindow, "F1"},     {CommandId::Back, "Alt+Left"},
                       {CommandId::Forward, "Alt+Right"},    {CommandId::Exit, "Ctrl+Q"},
                       {CommandId::CloseNotes, "Esc"},       {CommandId::OpenProgram, "Ctrl+O"},
                       {CommandId::SaveProgramAs, "Ctrl+S"}, {CommandId::SavePageAs, "Ctrl+Shift+S"}};
  for (const Kept& k : kept)
    EXPECT_EQ(zv::CommandKeys(zv::CommandRowOf(k.id)).value(0), QKeySequence(QString::fromLatin1(k.key)))
        << k.key;
}

// Code finds a command by its id: never by its button's number or by its caption. Only the table
// spells a toolbar button's name.
TEST(CommandLookups, NoCodeFindsACommandByItsPlaceOrCaption) {
  struct Lookup {
    const char* name;
    QRegularExpression pattern;  // Qt's: the standard library's took half a minute here
  };
  const Lookup lookups[] = {
      {"a toolbar button by number",
       QRegularExpression(QStringLiteral(
           R"(\b(SetToolbarButtonAvailable|ToolbarButtonAvailable|Toolbar1_ButtonClick|ToolbarCommand)\s*\(\s*[0-9])"))},
      {"an action by its caption",
       QRegularExpression(QStringLiteral(
           R"((text|toolTip|iconText)\(\)\)?(\.remove\(QLatin1Char\('&'\)\))?\s*==\s*(QLatin1String|QStringLiteral)\()"))},
      {"a toolbar button by its name", QRegularExpression(QStringLiteral(R"("Toolbar1\()"))},
      {"a menu item by its element",
       QRegularExpression(
           QStringLiteral(R"(\b(CasWindows|InfoSubMenu)(\.value\(|\[)\s*[0-9]|\beditor\.value\(\s*[0-9])"))},
  };
  std::string found;
  const auto files = zvtest::SourceFiles();
  EXPECT_GT(files.size(), 100u);
  for (const auto& [name, text] : files) {
    // The table names the buttons; the control driver's comment explains the names.
    if (name == "src/framework/Commands.cpp" || name == "src/framework/ControlDriver.h") continue;
    const QString source = QString::fromStdString(text);
    for (const Lookup& lookup : lookups) {
      const QRegularExpressionMatch match = lookup.pattern.match(source);
      if (match.hasMatch()) found += name + ": " + lookup.name + ": " + match.captured().toStdString() + "\n";
    }
  }
  EXPECT_TRUE(found.empty()) << found;
}

}  // namespace

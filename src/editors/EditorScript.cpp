#include "editors/EditorScript.h"

#include <QLineEdit>
#include <cmath>

#include "framework/NotesFile.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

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

std::string PlatformScriptHost::inputBox(const std::string& prompt, const std::string& title,
                                         const std::string& defaultText) {
  return InputDialog(QString::fromStdString(prompt), QString::fromStdString(title),
                     QString::fromStdString(defaultText))
      .toStdString();
}

int PlatformScriptHost::msgBox(const std::string& prompt, int buttons, const std::string& title) {
  return MsgBox(QString::fromStdString(prompt), buttons, QString::fromStdString(title));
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

bool TryExecute(script::ScriptControl& engine, const QString& statement) {
  try {
    engine.executeStatement(statement.toStdString());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Value Evaluate(script::ScriptControl& engine, const QString& expression) {
  return engine.eval(expression.toStdString());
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

QString EditorNote(const QString& window, int index) {
  const std::optional<NotesBlock> block = readNotes(window, 0);
  if (!block || index < 0 || index >= block->paragraphs.size()) return QString();
  return block->paragraphs[index];
}

}  // namespace zv

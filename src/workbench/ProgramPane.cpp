#include "workbench/ProgramPane.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace zv {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The box's own form of a text: one LF a line break.
QString shown(QString text) { return text.replace(CrLf, QStringLiteral("\n")); }

// The box's raw text keeps every character as typed (a no-break space too); its line breaks
// are paragraph separators.
QString fromBox(QString raw) {
  return raw.replace(QChar::ParagraphSeparator, CrLf).replace(QChar::LineSeparator, CrLf);
}

}  // namespace

ProgramPane::ProgramPane(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTabChangesFocus(false);
}

QString ProgramPane::text() const { return fromBox(document()->toRawText()); }

void ProgramPane::setText(const QString& text) { setPlainText(shown(text)); }

void ProgramPane::insertAtCursor(const QString& text) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(cursor.selectionStart());
  cursor.insertText(shown(text));
  setTextCursor(cursor);
}

void ProgramPane::appendLine(const QString& text) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertBlock();
  cursor.insertText(shown(text));
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QString ProgramPane::selectedText() const { return fromBox(textCursor().selectedText()); }

void ProgramPane::removeSelection() {
  QTextCursor cursor = textCursor();
  cursor.removeSelectedText();
  setTextCursor(cursor);
}

}  // namespace zv

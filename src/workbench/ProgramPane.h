#pragma once
// A multi-line text box of the workbench whose text, as the window reads and writes it, has
// CR LF line breaks (the program files' and the engine's form), while the box shows lines.
// A lone CR or LF written into it shows as a line break and reads back as CR LF. Positions
// (the caret, a selection) count one character per line break, as the box shows them.
#include <QPlainTextEdit>

namespace zv {

class ProgramPane : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ProgramPane(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);

  // Inserts text before the caret or the selection (which stays in the text); the caret ends
  // right after the inserted text.
  void insertAtCursor(const QString& text);
  // Starts a new line at the end and writes text on it, without rewriting the lines before,
  // and scrolls to it, so that the last line written is in view.
  void appendLine(const QString& text);
  // The selected text, with CR LF line breaks.
  QString selectedText() const;
  // Removes the selection and puts the caret where it began.
  void removeSelection();
  int caret() const { return textCursor().position(); }
};

}  // namespace zv

#pragma once
// The program-line keyboard: a small window in which the learner builds one program line by
// clicking keys or typing. OK hands the line to the mailbox label its owner gave it (the
// workbench's InputLabel, whose change handler inserts the line); the window unloads on OK, on
// Cancel and as soon as another window of the program becomes active.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <memory>

#include "framework/Commands.h"
#include "framework/HelperWindow.h"
#include "framework/Keypad.h"
#include "platform/CaptionLabel.h"

namespace zv {

class FontGrowth;

class InputTextForm : public HelperWindow {
  Q_OBJECT

 public:
  InputTextForm();

  bool isMdiChild() const override { return false; }

  static constexpr int KeyCount = 51;
  // What key `index` appends (before "Lower Case"); "" for Delete and other indices.
  static QString KeyText(int index);
  static QString KeyCaption(int index);

  // Controls, named as the window names them.
  QGroupBox* Input_Value_Box = nullptr;
  QLineEdit* InputValue = nullptr;
  Keypad Digits;
  QCheckBox* Check1 = nullptr;
  QLabel* Message = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* OK = nullptr;
  QPushButton* Cancel = nullptr;
  // The window's commands (framework/Commands.h): Cancel.
  std::unique_ptr<WindowCommands> Commands;

  // Shows "EXAMPLE : " and the statement's example.
  void setExample(const QString& example);
  // Shows the window beside `caller`'s frame where it fits on the screen, else over the frame's
  // bottom right corner; never over `keepClear` (in the screen's coordinates).
  void showBeside(const QWidget& caller, const QRect& keepClear);
  // The label OK writes a non-empty line into. A line accepted while none is set, or after the
  // label's window has gone, is dropped.
  void setLineMailbox(CaptionLabel& mailbox) { lineMailbox_ = &mailbox; }

  // Handlers.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate();
  void Digits_Click(int16_t index);
  void OK_Click() { AcceptProgramLine(); }
  void Cancel_Click();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void buildControls();
  void AcceptProgramLine();
  void unloadWindow();

  QPointer<CaptionLabel> lineMailbox_;
  bool wasActive_ = false;
  bool closing_ = false;
  // Grows the window with a large desktop font.
  FontGrowth* growth_ = nullptr;
};

}  // namespace zv

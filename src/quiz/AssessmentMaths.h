#pragma once
// The self-assessment window. For the question type chosen in the contents tree (the quiz slot's
// sub-topic, node - 255) it shows a question with its diagram and four answers of which one is
// true; a click on an answer shows its grade ("Correct.", "Close.", "Not Quite.", "Wrong.") and
// the worked solution; "New Values." builds another question of the same type. Nothing is scored
// or kept. The questions themselves are built outside the window (QuestionCycle.h).
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "framework/Commands.h"
#include "framework/DrawState.h"
#include "framework/PageWindow.h"
#include "platform/CaptionLabel.h"
#include "quiz/QuestionBuilder.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zv {

class AssessmentMaths : public PageWindow {
  Q_OBJECT

 public:
  // The slot whose sub-topic is the question type, and the slot the window's load writes -1 into.
  static constexpr int16_t Slot = 136;  // QuizSlot
  static constexpr int16_t LoadSlot = 127;

  AssessmentMaths();
  ~AssessmentMaths() override;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel) override;

  // Builds a question of the type in SubTopic(Slot): called by the contents tree by name.
  void Proc_1();
  // "New Values.": a new question of the same type.
  void NewVals_Click();
  // A click on answer button `index`: its grade and the worked solution.
  void SSOption1_Click(int16_t index);
  // A rule across the question page (quiz::Draw3dLine).
  void Draw3dLine(int16_t y, int32_t colour, int16_t width);
  // The generator of question type 8, on this window's pages.
  void sub8();

  QGroupBox* SSFrame1 = nullptr;  // "Select the best answer." / "Select '...'": the answers
  QGroupBox* SSFrame2 = nullptr;  // "Calculations.": the worked solution, once an answer is chosen
  QGroupBox* SSFrame3 = nullptr;  // "Question."
  QGroupBox* SSFrame4 = nullptr;  // "Result"
  QLabel* Label1 = nullptr;       // the question text
  QLabel* Label2 = nullptr;       // the grade word
  QLabel* Picture2 = nullptr;     // the worked solution's image
  ControlArray<QRadioButton> SSOption1;
  QPushButton* NewVals = nullptr;
  // The window's command, New Values (framework/Commands.h).
  std::unique_ptr<WindowCommands> Commands;

  int16_t TopicSlot = LoadSlot;
  QString QuestionTitle;  // ":   " and the current type's title
  int16_t RandomValues = FlagFalse;
  std::array<int16_t, 4> AnswerGrade{};

 private:
  void NewQuestion();
  // Every answer button unselected with an empty caption, without marking an answer.
  void clearAnswers();
  // Shows the worked solution (Calcbox's drawing) in Picture2, or nothing; a screen reader reads
  // what it shows.
  void showSolution(bool shown);
  // Shows what a generator built: the question text, the four answers and their grades.
  void showQuestion(const quiz::BuiltQuestion& built);
};

}  // namespace zv

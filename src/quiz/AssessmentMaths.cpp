#include "quiz/AssessmentMaths.h"

#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "framework/DrawState.h"
#include "framework/InputPair.h"
#include "framework/PageAccessible.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "platform/Picture.h"
#include "platform/WindowFonts.h"
#include "quiz/QuestionCycle.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv {

namespace {

// A reader names a button by its text; one that shows no answer yet is named by its place.
void nameBlankAnswer(QRadioButton& option, int16_t index) {
  option.setAccessibleName(option.text().isEmpty() ? QStringLiteral("Answer %1").arg(index + 1) : QString());
}

// The pictures measure in pixels; the pages are drawn light on black.
void setUpPage(PictureBox& box, int widthTwips, int heightTwips) {
  const int w = twipsToPixels(widthTwips), h = twipsToPixels(heightTwips);
  box.setSizePx(w, h);
  box.setScale(w, h);
  box.picture().setBackColor(Qt::black);
}

// A frame's heading reads as clearly while the frame is off (until an answer is chosen) as after.
void keepHeadingReadable(QGroupBox& frame) {
  QPalette readable = frame.palette();
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
    readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
  frame.setPalette(readable);
}

}  // namespace

AssessmentMaths::AssessmentMaths()
    : PageWindow(QStringLiteral("AssessmentMaths"), QStringLiteral("SELF ASSESSMENT QUESTIONS")) {
  // The worked solution is drawn as wide as Calcbox and down to its note at y 195 (250 pixels),
  // so the box that shows it is that wide and reaches below the note; the frame around it, the
  // window and the controls to its right make room for it.
  constexpr int calcWidth = 5055, calcHeight = 4095, solutionHeight = 3960;
  constexpr int widened = calcWidth - 4095;
  fixSizeTwips(10440 + widened, 6195);
  placeTwips(Picture1, 120, 120, 5775, 4095);
  setUpPage(*Picture1, 5775, 4095);
  placeTwips(Calcbox, 0, 0, calcWidth, calcHeight);
  setUpPage(*Calcbox, calcWidth, calcHeight);
  // The worked solution is drawn in the hidden Calcbox before the learner answers: a screen reader
  // finds nothing there, and reads the solution through Picture2 once it shows.
  ReadLinesAloud(Calcbox, [] { return QStringList(); });

  auto frame = [this](const char* caption, int left, int top, int width, int height, double points) {
    auto* box = new QGroupBox(QString::fromLatin1(caption), this);
    SetControlFont(*box, Verdana(points, true));
    placeTwips(box, left, top, width, height);
    return box;
  };
  SSFrame3 = frame("Question.", 120, 4320, 5775, 1815, 9);
  Label1 = new QLabel(SSFrame3);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetControlFont(*Label1, Verdana(9));
  placeTwips(Label1, 240, 360, 5415, 1335);

  SSFrame2 = frame("Calculations.", 6000, 0, 4335 + widened, 4215, 9);
  keepHeadingReadable(*SSFrame2);
  SSFrame2->setEnabled(false);
  Picture2 = new QLabel(SSFrame2);
  Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture2->setStyleSheet(QStringLiteral("background-color: black"));
  placeTwips(Picture2, 120, 240, calcWidth, solutionHeight);
  Picture2->setAccessibleName(SSFrame2->title());
  showSolution(false);

  SSFrame1 = frame("Select the best answer.", 6000, 4320, 2655 + widened, 1815, 8.25);
  const struct {
    int left, top, width;
  } places[] = {{120, 360, 2295}, {105, 735, 2295}, {120, 1080, 2415}, {120, 1440, 2415}};
  for (int16_t i = 0; i < 4; ++i) {
    auto* option = new QRadioButton(SSFrame1);
    SetControlFont(*option, Verdana(9));
    placeTwips(option, places[i].left, places[i].top, places[i].width, 255);
    // An answer is graded when the learner checks it: by a click, a key, or assistive technology's
    // toggle action (which checks the button without a click). A reset by code only unchecks.
    connect(option, &QRadioButton::toggled, this, [this, i](bool checked) {
      if (checked) SSOption1_Click(i);
    });
    SSOption1.add(option);
  }
  SSOption1.setName(QStringLiteral("SSOption1"));

  SSFrame4 = frame("Result", 8760 + widened, 4200, 1575, 975, 9);
  Label2 = new QLabel(SSFrame4);
  SetControlFont(*Label2, Arial(9));
  placeTwips(Label2, 240, 360, 1095, 375);

  Commands = std::make_unique<WindowCommands>(
      *this, QStringLiteral("AssessmentMaths"),
      WindowCommands::Handlers{{CommandId::QuizNewValues, [this] { NewVals_Click(); }}});
  NewVals = new QPushButton(this);
  SetControlFont(*NewVals, Verdana(9));
  placeTwips(NewVals, 8760 + widened, 5280, 1575, 855);
  Commands->bindButton(CommandId::QuizNewValues, *NewVals);

  nameControls({{SSFrame1, "SSFrame1"},
                {SSFrame2, "SSFrame2"},
                {SSFrame3, "SSFrame3"},
                {SSFrame4, "SSFrame4"},
                {Label1, "Label1"},
                {Label2, "Label2"},
                {Picture2, "Picture2"},
                {NewVals, "NewVals"}});
}

AssessmentMaths::~AssessmentMaths() = default;

void AssessmentMaths::Form_Load() {
  setCaption(QStringLiteral("SELF ASSESSMENT QUESTIONS"));
  LockInputLabels();
  CurrentForm = this;
  clearAnswers();
  for (QRadioButton* option : SSOption1) option->setEnabled(false);
  SSFrame2->setEnabled(false);
  Commands->setAvailable(CommandId::QuizNewValues, false);
  TopicSlot = LoadSlot;
  SubTopic[LoadSlot] = -1;
  Proc_1();
  growWithFont();  // its own fonts grow with the desktop's font resolution
}

void AssessmentMaths::Form_Activate() {
  NumberMode = 0;
  CurrentForm = this;
  PageWindow::Form_Activate();
}

void AssessmentMaths::Form_QueryUnload(bool&) { DisableToolbarIfLast(); }

void AssessmentMaths::Proc_1() {
  showWindow();
  Calcbox->picture().cls();
  CurrentForm = this;
  RandomValues = FlagTrue;
  TopicSlot = Slot;
  clearAnswers();
  NewQuestion();
}

void AssessmentMaths::NewVals_Click() {
  showSolution(false);
  clearAnswers();
  SSFrame2->setEnabled(false);
  Label2->clear();
  RandomValues = FlagTrue;
  NewQuestion();
  RandomValues = FlagFalse;
}

void AssessmentMaths::NewQuestion() {
  Commands->setAvailable(CommandId::QuizNewValues, true);
  NewVals->setFocus();
  QuestionTitle.clear();
  clearAnswers();
  for (QRadioButton* option : SSOption1) option->setEnabled(true);
  Label2->clear();
  SSFrame2->setEnabled(false);
  SSFrame3->setTitle(QStringLiteral("Question."));
  showSolution(false);

  const int32_t type =
      TopicSlot >= 0 && TopicSlot < SlotCount ? SubTopic[static_cast<std::size_t>(TopicSlot)] : -1;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const quiz::CycleQuestion question =
      quiz::BuildQuestion(type, Picture1->picture(), Calcbox->picture(), RandomValues != FlagFalse);
  QGuiApplication::restoreOverrideCursor();
  QuestionTitle = question.title;
  showQuestion(question.built);
  setCaption(QStringLiteral("Self Assessment Questions ") + QuestionTitle);
  CurrentForm = this;
  LockInputLabels();
}

void AssessmentMaths::showQuestion(const quiz::BuiltQuestion& built) {
  Label1->setText(built.questionText);
  if (built.choices) {
    SSFrame1->setTitle(built.choices->frameCaption);
    for (int16_t i = 0; i < 4; ++i) {
      SSOption1(i).setText(built.choices->captions[static_cast<std::size_t>(i)]);
      nameBlankAnswer(SSOption1(i), i);
      AnswerGrade[static_cast<std::size_t>(i)] = built.choices->grades[static_cast<std::size_t>(i)];
    }
  } else {
    // No answers were built: a button that shows nothing grades nothing.
    SSFrame1->setTitle(QStringLiteral("Select the best answer."));
    AnswerGrade.fill(-1);
  }
}

void AssessmentMaths::clearAnswers() {
  int16_t i = 0;
  for (QRadioButton* option : SSOption1) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    option->setText(QString());
    nameBlankAnswer(*option, i++);
  }
}

void AssessmentMaths::SSOption1_Click(int16_t index) {
  SSFrame2->setEnabled(true);
  showSolution(true);
  if (index >= 0 && index < static_cast<int16_t>(AnswerGrade.size()))
    Label2->setText(quiz::GradeWord(AnswerGrade[static_cast<std::size_t>(index)]));
}

void AssessmentMaths::showSolution(bool shown) {
  if (shown) {
    Picture2->setPixmap(QPixmap::fromImage(Calcbox->picture().image()));
    SetShownPageLines(Picture2, PageLines(Calcbox->picture()));
  } else {
    Picture2->clear();
    SetShownPageLines(Picture2, {});
  }
}

void AssessmentMaths::Draw3dLine(int16_t y, int32_t colour, int16_t width) {
  quiz::Draw3dLine(y, colour, width);
}

void AssessmentMaths::sub8() {
  quiz::OperandSource operands(quiz::ChosenOperands());
  quiz::QuestionBuilder builder(Picture1->picture(), Calcbox->picture(), operands, RandomValues != FlagFalse);
  QuestionTitle = QStringLiteral(":   ") + QString::fromLatin1(quiz::FindQuestionType(8)->title);
  Procedure([&] { quiz::SphereSurfaceAreaQuestion(builder); });
  showQuestion(builder.built());
}

}  // namespace zv

/*
 * Exercises message boxes, input and file dialogs, the printer, clipboard, clock and failing
 * statements. Several of these answer through a responder or setting that outlives the test
 * changing it, so a test either installs its own answer or clears the responder to get the real
 * dialog, and resets it before ending. A real dialog blocks its caller, so a timer started
 * beforehand acts on it from within the dialog's event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/StepFailure.h"
#include "support/CaseName.h"

namespace {

TEST(MessageBoxTest, RecorderSeesEveryCallAndAnswersFromItsQueue) {
  zv::MessageBoxRecorder boxes;
  // One answer serves three calls: the first takes No, and the other two find the queue empty and
  // get Ok for the default style and Yes for MbYesNo.
  boxes.queueAnswer(zv::MbResultNo);
  EXPECT_EQ(zv::MsgBox(QStringLiteral("Save?"), zv::MbYesNo, QStringLiteral("Question")), zv::MbResultNo);
  EXPECT_EQ(zv::MsgBox(QStringLiteral("Done")), zv::MbResultOk);
  EXPECT_EQ(zv::MsgBox(QStringLiteral("Again?"), zv::MbYesNo), zv::MbResultYes);
  ASSERT_EQ(boxes.calls().size(), 3u);
  EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("Question"));
  // A box that names no title carries the application's title.
  EXPECT_EQ(boxes.calls()[1].title, QApplication::applicationName());
}

TEST(MessageBoxTest, ClosingIsReportedOnlyToTheCallerThatAsksForIt) {
  zv::MessageBoxRecorder boxes;
  for (int i = 0; i < 4; ++i) boxes.queueAnswer(zv::MbResultClosed);
  EXPECT_EQ(zv::MsgBoxOrClose(QStringLiteral("Again")), zv::MbResultClosed);
  // Elsewhere closing answers as the box's escape button does.
  EXPECT_EQ(zv::MsgBox(QStringLiteral("Done")), zv::MbResultOk);
  // Without a Cancel button the escape answer is No; with one it is Cancel.
  EXPECT_EQ(zv::MsgBox(QStringLiteral("Save?"), zv::MbYesNo), zv::MbResultNo);
  EXPECT_EQ(zv::MsgBox(QStringLiteral("Save?"), zv::MbYesNoCancel), zv::MbResultCancel);
}

// Presses a key on the next modal box shown, as the learner does.
void pressOnNextBox(int key) {
  // On the heap because this function returns before the box is shown. The timer is released with
  // deleteLater, since deleting it inside its own timeout signal would destroy the sender while it
  // is emitting.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, key] {
    QWidget* box = QApplication::activeModalWidget();
    // No box is up yet: the repeating timer looks again 10 ms later.
    if (!box) return;
    timer->stop();
    timer->deleteLater();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // The key goes to the widget holding the focus, as a typed key would, or to the box when none
    // has it. sendEvent delivers before returning, so an event on the stack is enough.
    QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
  });
  timer->start(10);
}

// reportClose picks the function called: Escape on an MbOkOnly box gives MbResultClosed through
// MsgBoxOrClose but MbResultOk through MsgBox.
struct RealBoxCase {
  const char* name;
  int style;
  int key;
  bool reportClose;
  int answer;
};

class RealMessageBox : public ::testing::TestWithParam<RealBoxCase> {};

TEST_P(RealMessageBox, EscapeClosesTheBox) {
  const RealBoxCase& c = GetParam();
  const zv::MessageBoxResponder saved = zv::messageBoxResponder();
  zv::setMessageBoxResponder({});
  // Armed before the call, because the call returns only once the box has been answered.
  pressOnNextBox(c.key);
  const QString text = QStringLiteral("Again");
  EXPECT_EQ(c.reportClose ? zv::MsgBoxOrClose(text, c.style) : zv::MsgBox(text, c.style), c.answer);
  // The check above is an EXPECT, so a wrong answer still reaches this line and later tests get
  // their responder back.
  zv::setMessageBoxResponder(saved);
}

// The Enter row also asks for closing to be reported and still expects Ok: pressing the button is
// not closing.
INSTANTIATE_TEST_SUITE_P(
    Seams, RealMessageBox,
    ::testing::Values(
        RealBoxCase{"EscapeReported", zv::MbOkOnly, Qt::Key_Escape, true, zv::MbResultClosed},
        RealBoxCase{"EscapeWithCancelReported", zv::MbOkCancel, Qt::Key_Escape, true, zv::MbResultClosed},
        RealBoxCase{"EnterIsTheButton", zv::MbOkOnly, Qt::Key_Return, true, zv::MbResultOk},
        RealBoxCase{"EscapeIsOk", zv::MbOkOnly, Qt::Key_Escape, false, zv::MbResultOk},
        RealBoxCase{"EscapeIsNo", zv::MbYesNo, Qt::Key_Escape, false, zv::MbResultNo},
        RealBoxCase{"EscapeIsCancel", zv::MbYesNoCancel, Qt::Key_Escape, false, zv::MbResultCancel}),
    zv::test::CaseName());

// A window manager cuts a title wider than the box: the box leaves room for its whole title in a
// bold face beside the title bar's icon and three buttons. It was cut: "Invalid U…Message.".
TEST(RealMessageBoxTitle, FitsWhole) {
  const zv::MessageBoxResponder saved = zv::messageBoxResponder();
  zv::setMessageBoxResponder({});
  const QString title = QStringLiteral("Invalid User Message.");
  int width = 0;
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, &width] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    timer->stop();
    timer->deleteLater();
    // Read while the box is still shown. The handler runs inside MsgBox, so the local it writes to
    // is still alive.
    width = box->width();
    box->close();
  });
  timer->start(10);
  zv::MsgBox(QStringLiteral("Your program is already running"), zv::MbOkOnly, title);
  zv::setMessageBoxResponder(saved);
  QFont bold = QApplication::font("QMessageBox");
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // An icon and three buttons of about two lines' height each take some eight lines' worth.
  EXPECT_GE(width, metrics.horizontalAdvance(title) + 8 * metrics.height());
}

// The input box with a Stop button holds the input of every other window while it waits, but
// not of the menus it opens itself: the typing box's own menu takes the learner's Escape and
// clicks, and closes.
TEST(StoppableInputBox, ItsOwnMenuTakesTheLearnersKeys) {
  const zv::InputDialogResponder saved = zv::inputDialogResponder();
  zv::setInputDialogResponder({});
  bool menuOpened = false, menuClosed = false;
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [&, timer] {
    QDialog* box = nullptr;
    // Looks through the visible top-level dialogs, so the box is found however it holds off the
    // other windows.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible()) box = d;
    if (!box) return;
    timer->stop();
    timer->deleteLater();
    auto* edit = box->findChild<QLineEdit*>();
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &menuAsked);
    // No events are processed in between, so the menu has to be up by the time sendEvent returns.
    QWidget* menu = QApplication::activePopupWidget();
    menuOpened = menu != nullptr;
    if (menu) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(menu, &escape);
      // Recorded before the forced close below, which would otherwise hide a menu that ignored
      // Escape.
      menuClosed = !menu->isVisible();
      menu->close();
    }
    // Ends the wait in InputDialogOrStop; Cancel must come back with stop false, unlike the Stop
    // button.
    box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  timer->start(10);
  const zv::InputDialogAnswer answer = zv::InputDialogOrStop({}, QStringLiteral("n"));
  zv::setInputDialogResponder(saved);
  EXPECT_FALSE(answer.stop);
  EXPECT_TRUE(menuOpened);
  EXPECT_TRUE(menuClosed);
}

TEST(FileDialogTest, FilterAndResponder) {
  EXPECT_EQ(zv::QtFileFilter(QStringLiteral("TVN Text Files|*.TVN")),
            QStringLiteral("TVN Text Files (*.TVN)"));
  // Descriptions and patterns alternate between the bars. Semicolons within a pattern become
  // spaces, and the pairs are joined by ";;", so "A|*.a;*.b" turns into "A (*.a *.b)".
  EXPECT_EQ(zv::QtFileFilter(QStringLiteral("A|*.a;*.b|All|*.*")), QStringLiteral("A (*.a *.b);;All (*.*)"));
  zv::FileDialogCall seen;
  zv::setFileDialogResponder([&](const zv::FileDialogCall& call) {
    seen = call;
    return QStringLiteral("/tmp/x.TVN");
  });
  EXPECT_EQ(
      zv::GetSaveFileName(nullptr, QStringLiteral("Save"), QStringLiteral("T|*.TVN"), QStringLiteral("TVN")),
      QStringLiteral("/tmp/x.TVN"));
  EXPECT_TRUE(seen.save);
  EXPECT_EQ(seen.defaultExtension, QStringLiteral("TVN"));
  // The responder above writes to the local `seen`, so it must be replaced before the test
  // returns. This one answers with an empty path.
  zv::setFileDialogResponder([](const zv::FileDialogCall&) { return QString(); });
}

TEST(PrinterTest, PrintsToAPdfFileWhenOneIsChosen) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.pdf"));
  zv::setPrinterPdfOutput(path);
  {
    auto printer = zv::OpenDefaultPrinter();
    ASSERT_NE(printer, nullptr);
    // Declared after the printer and so destroyed before it: painting ends first, then the printer
    // goes, and the file is complete when it is read below.
    QPainter painter(printer.get());
    painter.drawText(100, 100, QStringLiteral("FRACTIONS"));
  }
  zv::setPrinterPdfOutput(QString());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));
}

TEST(ClipboardTest, TextAndImageRoundTrip) {
  zv::ClipboardSetText(QStringLiteral("notes"));
  EXPECT_EQ(zv::ClipboardText(), QStringLiteral("notes"));
  // Unequal sides, so swapped width and height would show.
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  zv::ClipboardSetImage(image);
  EXPECT_EQ(zv::ClipboardImage().size(), QSize(4, 3));
  zv::ClipboardClear();
  EXPECT_TRUE(zv::ClipboardText().isEmpty());
}

TEST(ClockTest, TestsCanFixTheClock) {
  // The half second matters: a clock that dropped milliseconds would not compare equal.
  const QDateTime fixed(QDate(2026, 1, 2), QTime(10, 0, 30, 500));
  zv::setClockForTests([&] { return fixed; });
  EXPECT_EQ(zv::Now(), fixed);
  // The clock installed above refers to the local `fixed`, so it has to be removed before that
  // goes out of scope.
  zv::setClockForTests(nullptr);
}

TEST(StepFailureTest, FailingStatementIsSkippedAndTheNextRuns) {
  std::vector<double> shown;
  const double values[] = {4.0, 0.0, 2.0};
  // Each division is a statement of its own. 8/4 adds 2; 8/0 fails before push_back runs, so
  // nothing is added; 8/2 still runs and adds 4.
  for (double divisor : values) zv::Step([&] { shown.push_back(zv::checkedDiv(8.0, divisor)); });
  EXPECT_EQ(shown, (std::vector<double>{2.0, 4.0}));
}

TEST(StepFailureTest, FirstFailureAbandonsTheProcedure) {
  int reached = 0;
  const bool completed = zv::Procedure([&] {
    reached = 1;
    // 40000 is above the 16-bit limit of 32767, so this throws and the rest of the lambda is left
    // out; Procedure turns that into false.
    zv::toInt16(40000.0);
    reached = 2;
  });
  EXPECT_FALSE(completed);
  EXPECT_EQ(reached, 1);
}

TEST(StepFailureTest, CheckedOperationsTable) {
  // `error` is compared only when `op` throws, so rows that succeed leave it at its default.
  struct Case {
    const char* what;
    std::function<void()> op;
    bool fails;
    zv::RunError error;
  };
  // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.5 is a tie
  // that goes to the even 32768 and overflows. In the single row, 3e38 / 1e-10 is about 3e48,
  // beyond a float's largest value of about 3.4e38.
  const std::vector<Case> cases = {
      {"int16 upper edge", [] { EXPECT_EQ(zv::toInt16(32767.4), 32767); }, false, {}},
      {"int16 overflow", [] { zv::toInt16(32767.5); }, true, zv::RunError::Overflow},
      {"half to even",
       [] {
         EXPECT_EQ(zv::toInt16(2.5), 2);
         EXPECT_EQ(zv::toInt16(-3.5), -4);
       },
       false,
       {}},
      {"nan narrowing", [] { zv::toInt32(std::nan("")); }, true, zv::RunError::Overflow},
      {"zero divisor", [] { zv::checkedDivSingle(1.0f, 0.0f); }, true, zv::RunError::DivisionByZero},
      {"single overflow", [] { zv::checkedDivSingle(3e38f, 1e-10f); }, true, zv::RunError::Overflow},
      {"index",
       [] {
         // Three elements have indexes 0 to 2, so 3 is the first one past the end.
         std::vector<int> v(3);
         zv::checkedAt(v, 3);
       },
       true, zv::RunError::SubscriptOutOfRange},
      {"negative index",
       [] {
         std::vector<int> v(3);
         zv::checkedAt(v, -1);
       },
       true, zv::RunError::SubscriptOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only StepFailed is caught; another exception type leaves the loop and fails the test.
    try {
      c.op();
      EXPECT_FALSE(c.fails);
    } catch (const zv::StepFailed& failure) {
      EXPECT_TRUE(c.fails);
      EXPECT_EQ(failure.error(), c.error);
    }
  }
}

}  // namespace

#pragma once
// A topic window for the tests: two sub-topics with inputs, triggers and a calculation page,
// recording what the contract runs in order.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include "framework/InputHooks.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "framework/TopicWindow.h"
#include "framework/WindowRegistration.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "support/WindowTestSupport.h"

namespace zvtest {

constexpr int16_t SampleSlot = 10;

class SampleTopic : public zv::TopicWindow {
 public:
  SampleTopic() : SampleTopic(QStringLiteral("SampleTopic"), SampleSlot) {}
  SampleTopic(const QString& name, int16_t slot) : TopicWindow(name, QStringLiteral("SAMPLE"), slot) {
    createInputs(4);
    createTriggers(3);
  }

  double ValueA = 0;
  int16_t ValueN = 0;
  QStringList events;
  QList<bool> workingSeen;  // ShowWorking at every draw
  bool workingInPlace = false;

  using TopicWindow::beginCalcPage;

 protected:
  void SetDefaults() override {
    ValueA = 2.5;
    ValueN = 3;
  }
  void SetUpSubTopic(int32_t subTopic) override {
    events << QStringLiteral("setup:%1").arg(subTopic);
    zv::PrintAvailable = zv::CopyAvailable = zv::TheoryAvailable = zv::FlagTrue;
    zv::CalcAvailable = zv::GraphAvailable = zv::FlagFalse;
    switch (subTopic) {
      case 0:
        zv::ShowTriggers(*this, true, false, false);
        Trigger(0).setText(QStringLiteral("Equation Editor"));
        setInputPair(0, QStringLiteral("Value a"), zv::PlainText(ValueA));
        zv::LastInputIndex = 0;
        break;
      case 1:
        zv::CalcAvailable = zv::FlagTrue;
        zv::ShowTriggers(*this, false, false, false);
        setInputPair(0, QStringLiteral("Value a"), zv::PlainText(ValueA));
        setInputPair(1, QStringLiteral("Value n"), zv::PlainText(ValueN));
        zv::LastInputIndex = 1;
        break;
      default:
        zv::LastInputIndex = -1;
    }
  }
  void WorkedExample(int32_t subTopic) override {
    events << QStringLiteral("draw:%1").arg(subTopic);
    workingSeen << (zv::ShowWorking != 0);
    switch (subTopic) {
      case 0:
        setPageCaption(QStringLiteral("First Page."));
        zv::OutputBox->printLine(QStringLiteral("a = ") + zv::PlainText(ValueA));
        // The page shows the value it works with; this never counts as an entry.
        InputLabel(0).setCaption(zv::PlainText(ValueA));
        break;
      case 1:
        setPageCaption(QStringLiteral("Second Page."));
        Calcbox->setHeightPx(148);
        zv::OutputBox->printLine(QStringLiteral("n = ") + zv::PlainText(ValueN));
        beginCalcPage();
        zv::OutputBox->printLine(QStringLiteral("calc n = ") + zv::PlainText(ValueN));
        break;
      default:
        break;
    }
  }
  void FillTheory(int32_t subTopic) override {
    if (subTopic == 0) {
      zv::TheoryText1 = QStringLiteral("First notes.");
      zv::TheoryText3 = QStringLiteral("Third notes.");
    }
  }
  QString InputTypeFor(int32_t subTopic, int16_t index) const override {
    if (index == 0) return QStringLiteral("Positive Decimal No.");
    if (index == 1 && subTopic == 1) return QStringLiteral("Integer No.");
    return {};
  }
  void TakeInput(int32_t, int16_t index, double value) override {
    if (index == 0) {
      StoreInput(ValueA, value);
      if (ValueA > 100) ValueA = 100;  // the window's limit
    } else if (index == 1) {
      StoreInput(ValueN, value);
    }
  }
  bool ShowsWorkingInPlace() const override { return workingInPlace; }

 public:
  void Form_Resize() override {
    events << QStringLiteral("resize");
    TopicWindow::Form_Resize();
  }
};

// A second window kind: another slot, so that each keeps its own toolbar mask.
class OtherTopic : public SampleTopic {
 public:
  OtherTopic() : SampleTopic(QStringLiteral("OtherTopic"), 11) {}

 protected:
  void SetUpSubTopic(int32_t subTopic) override {
    SampleTopic::SetUpSubTopic(subTopic);
    zv::PrintAvailable = zv::CopyAvailable = zv::FlagFalse;
    zv::GraphAvailable = zv::FlagTrue;
  }
};

// A window that only has a name, for the non-topic checks (registered where a test needs it
// to count as a window that is not a topic window).
class NamedWindow : public zv::FormWindow {
 public:
  NamedWindow() { setObjectName(QStringLiteral("GraphEditor")); }
};

// Every test starts from start-up state with no window loaded.
class FrameworkTest : public zv::test::WorldTest {};

}  // namespace zvtest

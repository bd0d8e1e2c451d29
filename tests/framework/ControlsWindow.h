/*
 * Builds one window whose signals all end in a single text log. The constructor creates and places
 * the controls, names them, then connects each signal to a lambda that writes one short line such
 * as "Slider1 4" through log(), which appends to events and updates Label1. Buttons for input,
 * message, file and print dialogs record the answer or a cancel marker. Form_Load writes a line on
 * both pages and Form_QueryUnload lets Check1 refuse the close.
 */
#pragma once
// A window for the tests that is no topic window: one control of each kind the learner drives
// by name (slider, up-down, list, combo box, text box, check box, buttons, a draggable picture),
// each recording what its handler saw, and the dialogs such a window asks through the seams.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QStringList>

#include "framework/InputForm.h"
#include "framework/InputHooks.h"
#include "framework/InputPair.h"
#include "framework/PageWindow.h"
#include "framework/SharedState.h"
#include "platform/CaptionLabel.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "platform/UpDown.h"

namespace zvtest {

class ControlsWindow : public zv::PageWindow {
 public:
  static constexpr const char* WindowName = "ControlsWindow";

  // Signals are connected only after every control exists: log() writes to Label1, which is
  // created last, and filling the lists or setting the range must leave no events behind.
  ControlsWindow() : PageWindow(QString::fromLatin1(WindowName), QStringLiteral("Controls")) {
    using zv::placeTwips;
    // Positions and sizes are in twips, as x, y, width, height. The page ends at 120 + 6000 =
    // 6120, so the right-hand column starts at 6240; it ends at 4620 downwards, so the button row
    // starts at 4740.
    placeTwips(Picture1, 120, 120, 6000, 4500);
    Picture1->setScale(100, 100);
    placeTwips(Calcbox, 120, 120, 3000, 1500);

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setRange(0, 10);
    placeTwips(Slider1, 6240, 120, 2400, 300);
    UpDown1 = new zv::UpDown(this);
    UpDown1->Max = 5;
    placeTwips(UpDown1, 6240, 480, 255, 510);
    List1 = new QListWidget(this);
    List1->addItems({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")});
    placeTwips(List1, 6240, 1080, 2400, 900);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("Bar"), QStringLiteral("Pie")});
    placeTwips(Combo1, 6240, 2040, 2400, 315);
    Text1 = new QLineEdit(this);
    placeTwips(Text1, 6240, 2400, 2400, 315);
    Check1 = new QCheckBox(QStringLiteral("Keep open"), this);
    placeTwips(Check1, 6240, 2760, 2400, 315);
    Picture2 = new zv::PictureBox(this);
    Picture2->setDraggable(true);
    placeTwips(Picture2, 6240, 3120, 480, 480);
    ValueButton = new QPushButton(QStringLiteral("Value"), this);
    placeTwips(ValueButton, 120, 4740, 1455, 375);
    ValueLabel = new zv::CaptionLabel(this);
    placeTwips(ValueLabel, 1680, 4740, 1455, 375);
    RunButton = new QPushButton(QStringLiteral("Run"), this);
    placeTwips(RunButton, 3240, 4740, 1455, 375);
    OpenButton = new QPushButton(QStringLiteral("Open"), this);
    placeTwips(OpenButton, 4800, 4740, 1455, 375);
    PrintButton = new QPushButton(QStringLiteral("Print"), this);
    placeTwips(PrintButton, 6360, 4740, 1455, 375);
    HiddenButton = new QPushButton(QStringLiteral("Hidden"), this);
    // Hidden explicitly, since a child not hidden this way would appear when the window is shown.
    // It has a name but no place and no handler.
    HiddenButton->hide();
    Label1 = new QLabel(QStringLiteral("Ready"), this);
    placeTwips(Label1, 120, 5160, 6000, 315);

    // The drop handler logs the source's object name, so Picture2 needs its name here for "drop
    // Picture2 ..." to be readable.
    zv::nameControls({{Slider1, "Slider1"},
                      {UpDown1, "UpDown1"},
                      {List1, "List1"},
                      {Combo1, "Combo1"},
                      {Text1, "Text1"},
                      {Check1, "Check1"},
                      {Picture2, "Picture2"},
                      {ValueButton, "ValueButton"},
                      {ValueLabel, "ValueLabel"},
                      {RunButton, "RunButton"},
                      {OpenButton, "OpenButton"},
                      {PrintButton, "PrintButton"},
                      {HiddenButton, "HiddenButton"},
                      {Label1, "Label1"}});

    // valueChanged also fires when code sets the value, but not when the value stays the same.
    connect(Slider1, &QSlider::valueChanged, this,
            [this](int v) { log(QStringLiteral("Slider1 %1").arg(v)); });
    connect(UpDown1, &zv::UpDown::changed, this, [this](int v) { log(QStringLiteral("UpDown1 %1").arg(v)); });
    connect(UpDown1, &zv::UpDown::upClicked, this, [this] { log(QStringLiteral("UpDown1 up")); });
    connect(UpDown1, &zv::UpDown::downClicked, this, [this] { log(QStringLiteral("UpDown1 down")); });
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { log(QStringLiteral("List1 ") + item->text()); });
    // activated fires on a user's choice, even of the entry already current; setCurrentIndex from
    // code logs nothing.
    connect(Combo1, &QComboBox::activated, this,
            [this](int i) { log(QStringLiteral("Combo1 ") + Combo1->itemText(i)); });
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { log(QStringLiteral("Text1 ") + text); });
    // With nothing selected selectionStart() is -1, so clearing a selection logs "Text1 selected
    // -1,0".
    connect(Text1, &QLineEdit::selectionChanged, this, [this] {
      log(QStringLiteral("Text1 selected %1,%2")
              .arg(Text1->selectionStart())
              .arg(Text1->selectedText().size()));
    });
    // clicked, unlike toggled, stays silent when code calls setChecked, so a test can prepare the
    // box without an event.
    connect(Check1, &QCheckBox::clicked, this,
            [this](bool on) { log(QStringLiteral("Check1 %1").arg(on ? 1 : 0)); });
    // The drop point is used unconverted as the print position on Picture1, whose scale was set to
    // 100 by 100 above.
    connect(Picture1, &zv::PictureBox::dragDrop, this, [this](QWidget* source, QPointF at) {
      log(QStringLiteral("drop %1 %2,%3").arg(source->objectName()).arg(at.x()).arg(at.y()));
      zv::drawOnPage(*this, Picture1->picture(), {0, 1.0f}, [at] {
        zv::OutputBox->setCurrentX(static_cast<float>(at.x()));
        zv::OutputBox->setCurrentY(static_cast<float>(at.y()));
        zv::OutputBox->printLine(QStringLiteral("dropped"));
      });
    });
    // Opening the input logs nothing itself; the event comes from ValueLabel's captionChanged
    // below.
    connect(ValueButton, &QPushButton::clicked, this, [this] {
      zv::OpenInputFor(*ValueLabel, QStringLiteral("Positive Decimal No."), QStringLiteral("Value"));
    });
    connect(ValueLabel, &zv::CaptionLabel::captionChanged, this,
            [this] { log(QStringLiteral("value ") + zv::InputValueText()); });
    // The second question is asked even if the first was cancelled, and an empty name logs as
    // cancelled too. The two-argument arg() fills both places at once, so a name containing "%2"
    // is kept as typed.
    connect(RunButton, &QPushButton::clicked, this, [this] {
      const QString name =
          zv::InputDialog(QStringLiteral("Your name?"), QStringLiteral("Name"), QStringLiteral("Ann"));
      const int again = zv::MsgBox(QStringLiteral("Again?"), zv::MbYesNo);
      log(QStringLiteral("run %1 %2")
              .arg(name.isEmpty() ? QStringLiteral("<cancelled>") : name,
                   again == zv::MbResultYes ? QStringLiteral("yes") : QStringLiteral("no")));
    });
    connect(OpenButton, &QPushButton::clicked, this, [this] {
      const QString path =
          zv::GetOpenFileName(this, QStringLiteral("Open"), QStringLiteral("Text Files|*.TXT"));
      log(QStringLiteral("open ") + (path.isEmpty() ? QStringLiteral("<cancelled>") : path));
    });
    // A null printer and a refused dialog log the same text; the null test must come first because
    // the dialog call dereferences the printer. end() finishes the print job before "printed" is
    // logged.
    connect(PrintButton, &QPushButton::clicked, this, [this] {
      std::unique_ptr<QPrinter> printer = zv::OpenDefaultPrinter();
      if (!printer || !zv::ShowPrintDialog(*printer, this)) return log(QStringLiteral("print cancelled"));
      QPainter painter;
      if (!painter.begin(printer.get())) return log(QStringLiteral("print failed"));
      painter.drawImage(0, 0, Picture1->picture().image());
      painter.end();
      log(QStringLiteral("printed"));
    });
  }

  // Picture1 comes last so that OutputBox is left on the main page.
  void Form_Load() override {
    zv::OutputBox = &Calcbox->picture();
    zv::OutputBox->printLine(QStringLiteral("calc page"));
    zv::OutputBox = &Picture1->picture();
    zv::OutputBox->printLine(QStringLiteral("main page"));
  }
  // Overwrites whatever cancel held: checked refuses the close and logs it, unchecked allows it
  // silently.
  void Form_QueryUnload(bool& cancel) override {
    cancel = Check1->isChecked();
    if (cancel) log(QStringLiteral("close refused"));
  }

  // The controls are children of this window, so Qt deletes them with it.
  QSlider* Slider1 = nullptr;
  zv::UpDown* UpDown1 = nullptr;
  QListWidget* List1 = nullptr;
  QComboBox* Combo1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QCheckBox* Check1 = nullptr;
  zv::PictureBox* Picture2 = nullptr;
  QPushButton* ValueButton = nullptr;
  zv::CaptionLabel* ValueLabel = nullptr;
  QPushButton* RunButton = nullptr;
  QPushButton* OpenButton = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* HiddenButton = nullptr;
  QLabel* Label1 = nullptr;
  // Events in the order they happened; nothing in this class clears them.
  QStringList events;

 private:
  // Every handler's event is kept, and the last one shown in Label1.
  void log(const QString& event) {
    events << event;
    Label1->setText(event);
  }
};

}  // namespace zvtest

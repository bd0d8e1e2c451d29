/*
 * Shows the four shared notes paragraphs in one wrapped label and sizes frame and window around
 * it. FillTheoryFromNotes only stores a notes block in TheoryText1 to TheoryText4; the label picks
 * them up at the next activation, which joins them, lays the window out and centres it. New texts
 * must therefore be stored before that activation.
 */
#include "framework/Theory.h"

#include "framework/NotesFile.h"
#include "framework/SharedState.h"
#include "framework/TopicLayout.h"
#include "platform/WindowFonts.h"

namespace zv {

namespace {
constexpr int FrameLeft = 150, FrameTop = 120;  // twips, inside the window
constexpr int LabelLeft = 125, LabelTop = 200;  // twips, inside the frame
}  // namespace

TextWindow::TextWindow(const QString& name, const QString& caption) : HelperWindow(name) {
  setCaption(caption);
  Picture1 = new QFrame(this);
  Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Picture1->move(twipsToPixels(FrameLeft), twipsToPixels(FrameTop));
}

QLabel* TextWindow::makeLabel() {
  auto* label = new QLabel(Picture1);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  label->move(twipsToPixels(LabelLeft), twipsToPixels(LabelTop));
  return label;
}

void TextWindow::layOutText(QLabel& label) {
  const bool zoomed = Zoom >= 1;
  labelWidthTwips_ = zoomed ? 10000 : 7935;
  SetControlFont(label, Verdana(zoomed ? 14 : 10));
  const int labelWidth = twipsToPixels(labelWidthTwips_);
  // The height depends on the text, font and width, so the caller sets the text first and the font
  // is set above.
  label.resize(labelWidth, label.heightForWidth(labelWidth));

  // Twice LabelLeft, and below twice LabelTop, giving equal margins: a 7935 label gives a frame of
  // about 8185 and a window of about 8485 twips.
  const int frameWidth = pixelsToTwips(label.width()) + 250;
  const int frameHeight = pixelsToTwips(label.height()) + 400;
  Picture1->resize(twipsToPixels(frameWidth), twipsToPixels(frameHeight));
  setSizeTwips(frameWidth + 300, frameHeight + 700);
}

Theory::Theory() : TextWindow(QStringLiteral("Theory"), QStringLiteral("Topic Theory.")) {
  Theorylabel = makeLabel();
  nameControls({{Picture1, "Picture1"}, {Theorylabel, "Theorylabel"}});
  setCopySource(2);
}

void FillTheoryFromNotes(const QString& windowName, int block) {
  const std::optional<NotesBlock> notes = readNotes(windowName, block);
  if (!notes) return;
  QString* texts[] = {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4};
  // Paragraphs past the fourth are ignored.
  for (int i = 0; i < 4 && i < notes->paragraphs.size(); ++i) *texts[i] = notes->paragraphs[i];
}

void Theory::Form_Activate() {
  CopySource = 2;
  Theorylabel->setText(TheoryText1 + ParagraphBreak + TheoryText2 + ParagraphBreak + TheoryText3 +
                       ParagraphBreak + TheoryText4);
  layOutText(*Theorylabel);
  CentreInMainWindow(*this);
}

}  // namespace zv

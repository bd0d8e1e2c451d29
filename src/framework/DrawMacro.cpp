#include "framework/DrawMacro.h"

#include <QChar>
#include <QColor>
#include <cstdint>

#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

bool fits16(float v) { return v >= -32768.0f && v <= 32767.0f; }  // NaN fails too

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The number at the start of text[from, to): an optional sign, digits, an optional point
// with digits; reading stops at the first other character; no digits give 0.
double leadingNumber(const QString& text, int from, int to) {
  int i = from;
  bool negative = false;
  if (i < to && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  double value = 0;
  bool digits = false;
  for (; i < to && isDigit(text[i]); ++i) {
    value = value * 10 + (text[i].unicode() - '0');
    digits = true;
  }
  if (i < to && text[i] == QLatin1Char('.')) {
    double place = 0.1;
    for (++i; i < to && isDigit(text[i]); ++i, place /= 10) {
      value += (text[i].unicode() - '0') * place;
      digits = true;
    }
  }
  if (!digits) return 0;
  return negative ? -value : value;
}

int indexOrEnd(const QString& text, QChar c, int from) {
  const int at = static_cast<int>(text.indexOf(c, from));
  return at < 0 ? static_cast<int>(text.size()) : at;
}

bool isStep(QChar c) {
  switch (c.unicode()) {
    case 'u':
    case 'd':
    case 'l':
    case 'r':
    case 'e':
    case 'f':
    case 'g':
    case 'm':
      return true;
    default:
      return false;
  }
}

// The commands as the macro reads them: blanks trimmed (blanks only), lower case, one blank at
// each end.
QString macroText(const QString& commands) {
  int first = 0;
  int last = static_cast<int>(commands.size());
  while (first < last && commands[first] == QLatin1Char(' ')) ++first;
  while (last > first && commands[last - 1] == QLatin1Char(' ')) --last;
  return QLatin1Char(' ') + commands.mid(first, last - first).toLower() + QLatin1Char(' ');
}

struct Offset {
  float dx = 0;
  float dy = 0;
};

// The step of the command at text[i], its number in text[i + 1, wordEnd): n * scale across, and
// that times ScaleY up or down; "m p,q" steps by (p * scale, q * scale * ScaleY), a word without
// a comma by (p * scale, 0). Fails past the single range.
Offset stepOffset(const QString& text, int i, int wordEnd, int32_t scale) {
  if (text[i] == QLatin1Char('m')) {
    const int comma = indexOrEnd(text, QLatin1Char(','), i + 1);
    const float p = checkedSingle(leadingNumber(text, i + 1, comma < wordEnd ? comma : wordEnd));
    const float q = comma < wordEnd ? checkedSingle(leadingNumber(text, comma + 1, wordEnd)) : 0.0f;
    return {checkedSingle(static_cast<double>(p) * scale),
            checkedSingle(static_cast<double>(q) * scale * ScaleY)};
  }
  const float n = checkedSingle(leadingNumber(text, i + 1, wordEnd));
  const float across = checkedSingle(static_cast<double>(n) * scale);
  const float down = checkedSingle(static_cast<double>(across) * ScaleY);
  switch (text[i].unicode()) {
    case 'u':
      return {0, -down};
    case 'd':
      return {0, down};
    case 'l':
      return {-across, 0};
    case 'r':
      return {across, 0};
    case 'e':
      return {across, -down};
    case 'f':
      return {across, down};
    default:  // g
      return {-across, down};
  }
}

}  // namespace

void DrawMacro(float x, float y, QString commands) {
  Picture* box = OutputBox;
  if (box == nullptr) return;
  const QString text = macroText(commands);

  float mx = x + OriginX;
  float my = y * ScaleY;
  int32_t scale = 1;
  bool draw = true;
  bool move = true;
  const int size = static_cast<int>(text.size());

  for (int i = 0; i < size; ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char(' ')) {
      draw = move = true;
    } else if (c == QLatin1Char('b')) {
      draw = false;
    } else if (c == QLatin1Char('n')) {
      move = false;
    } else if (c == QLatin1Char('c') || c == QLatin1Char('w') || c == QLatin1Char('s')) {
      const int wordEnd = indexOrEnd(text, QLatin1Char(' '), i + 1);
      const double n = leadingNumber(text, i + 1, wordEnd);
      // A number the setting cannot hold skips the command.
      Step([&] {
        if (c == QLatin1Char('c'))
          SetPenColor(toInt32(n));
        else if (c == QLatin1Char('w'))
          box->setDrawWidth(toInt16(n));
        else
          scale = toInt32(n);
      });
    } else if (isStep(c)) {
      const int wordEnd = indexOrEnd(text, QLatin1Char(' '), i + 1);
      Step([&] {
        const Offset step = stepOffset(text, i, wordEnd, scale);
        const float ex = mx + step.dx;
        const float ey = my + step.dy;
        if (draw && fits16(mx) && fits16(my) && fits16(ex) && fits16(ey))
          Step([&] { box->line(mx, my, ex, ey); });
        if (move) {
          mx = ex;
          my = ey;
        }
      });
    }
    // Every other character (digits, signs, points, commas) is passed over.
  }

  Step([&] { box->setCurrentY(checkedDivSingle(my, ScaleY)); });
  box->setDrawStyle(kSolid);
  box->setDrawWidth(1);
  box->setForeColor(Qt::black);
}

void DrawDivider(const int16_t& y, const int32_t& colour) {
  DrawMacro(DividerLeft - OriginX, y,
            QStringLiteral("w3 c") + IntText(colour) + QStringLiteral("r") + IntText(DividerLength) +
                QStringLiteral(" "));
}

void DrawPointer(const int16_t& x, const int16_t& y, const int32_t& colour) {
  const QString width = Zoom == 2.0f ? QStringLiteral("2") : QStringLiteral("1");
  DrawMacro(x, y,
            QStringLiteral("c") + IntText(colour) + QStringLiteral("w") + width +
                QStringLiteral(" m-1,-2 l7 f5 g5 r7 m+1,-3"));
}

void DrawSigma(const int16_t& x, const int16_t& y, const int32_t& colour) { DrawPointer(x, y, colour); }

void DrawBracketLabels(const int16_t& x, const int16_t& y, const int16_t& n, const int32_t& colour,
                       const QString& label1, const QString& label2, const QString& label3,
                       const int16_t& bold) {
  const QString length = IntText(n);
  DrawMacro(x, y,
            QStringLiteral("c") + IntText(colour) + QStringLiteral("f5 d") + length +
                QStringLiteral(" f5 g5 d") + length + QStringLiteral(" g5"));
  // Label rows 19 and 5 units above and 9 below the brace's point; PrintText scales y again.
  const QString* labels[] = {&label1, &label2, &label3};
  const float offsets[] = {-19.0f, -5.0f, 9.0f};
  int16_t m = 0;
  if (!Step([&] { m = toInt16(y + 19.0f * ScaleY); })) return;
  for (int k = 0; k < 3; ++k) {
    Step([&] {
      const int16_t lx = toInt16(static_cast<double>(x) + n + 7);
      const int16_t ly = toInt16(m + offsets[k] * ScaleY);
      int16_t flag = bold;
      PrintText(lx, ly, *labels[k], colour, 8, flag, LinePlain);
    });
  }
}

void DrawFormulaTriangle(const int16_t& x, const int16_t& y, const QString& top, const QString& left,
                         const QString& right, const int16_t& topColour, const int16_t& leftColour,
                         const int16_t& rightColour, const int16_t& unknown) {
  // Where each quantity is centred: top, left, right.
  const float letterX[] = {static_cast<float>(x), x - 20.0f, x + 20.0f};
  const float letterY[] = {y + 10 + Zoom, y + 43 + Zoom, y + 43 + Zoom};
  const QString* letters[] = {&top, &left, &right};
  // The unknown quantity stands on a light-yellow disc, drawn first and without an outline so
  // that its letter and the triangle show whole over it; the disc is centred on the letter (half
  // the letters' line height below its top) and shows round it.
  if (unknown >= 0 && unknown <= 2 && OutputBox != nullptr) {
    const auto k = static_cast<std::size_t>(unknown);
    SubSupWidth(*letters[k], 20, FlagTrue);  // puts the letters' font on OutputBox
    const float middle = letterY[k] + OutputBox->textHeight() / 2.0f / ScaleY;
    OutputBox->setDrawStyle(kTransparentLine);
    DrawCircle(-2, letterX[k], middle, 14 + Zoom, 14, 0, 0, 1.0f);
    OutputBox->setDrawStyle(kSolid);
  }
  DrawMacro(x, y, QStringLiteral("w2 c11 m-60,75 r120 m-60,-75 bd45 c3 l30 r60"));
  auto centred = [&](double cx, double cy, const QString& text, int32_t colour) {
    Step([&] { PrintTextCentred(toInt16(cx), toInt16(cy), text, colour, 20, FlagTrue, LinePlain); });
  };
  centred(x, y + 43 + Zoom, QString(QChar(215)), 3);
  const int16_t colours[] = {topColour, leftColour, rightColour};
  for (std::size_t k = 0; k < 3; ++k) centred(letterX[k], letterY[k], *letters[k], colours[k]);
}

}  // namespace zv

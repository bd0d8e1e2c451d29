// The framework's redraw of real topic pages against one raw QPainter replaying the same draw
// logs (the page and the calculation page) onto images of the same size. Every contents node
// that opens a topic window is redrawn a few times and the five slowest are kept; for those,
// redraw and replay are timed in turn, pair by pair, and the ratio is taken within each pair:
// first at the window's own size in a 1024x768 main window, then maximised in a 2560x1440 one,
// the page drawn magnified to fill it (and the replay onto images as large, at the same scale).
// Maximised, every page is also timed a few times against its replay and the highest ratios are
// listed: a page whose cost grows with the magnification stands out there, however fast at its size.
// Last, the five pages with the most to draw have their window's frame dragged larger step by step,
// each step against the replay onto images of the new size.
//
// Usage: bench_pages [PAIRS]   (default 30)
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "RawReplay.h"
#include "Spread.h"
#include "framework/PictureBox.h"
#include "framework/SharedState.h"
#include "framework/TopicWindow.h"
#include "platform/AppSetup.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"

namespace {

zv::TopicWindow* openNode(zv::MathsTreeIndex& contents, int node) {
  zv::CurrentForm = zv::WindowRef();
  contents.TreeView1_NodeClick(contents.Node(node));
  QCoreApplication::processEvents();
  return dynamic_cast<zv::TopicWindow*>(zv::CurrentForm.peek());
}

double redrawMs(zv::TopicWindow* window) {
  QElapsedTimer timer;
  timer.start();
  zv::CallProc1(window);
  for (zv::PictureBox* page : {window->Picture1, window->Calcbox})
    if (page) benchmark::DoNotOptimize(page->picture().image().constBits());
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double replayMs(zv::TopicWindow* window, std::vector<QImage>& images) {
  std::vector<std::vector<zv::DrawCall>> logs;
  std::vector<double> scales;
  for (zv::PictureBox* page : {window->Picture1, window->Calcbox}) {
    if (!page) continue;
    const zv::Picture& picture = page->picture();
    logs.push_back(picture.log());
    scales.push_back(picture.pixelSize().width() / picture.scaleWidth());
    if (images.size() < logs.size()) {
      // As many pixels as the page's image, drawn at its scale.
      images.emplace_back(picture.image().size(), QImage::Format_RGB32);
      images.back().setDevicePixelRatio(picture.renderScale());
    }
  }
  QElapsedTimer timer;
  timer.start();
  for (std::size_t i = 0; i < logs.size(); ++i) zvbench::replayRaw(logs[i], scales[i], images[i]);
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

zv::TopicWindow* openPage(zv::MathsTreeIndex& contents, int node, bool maximised) {
  zv::TopicWindow* window = openNode(contents, node);
  if (window && maximised && window->subWindow()) {
    window->subWindow()->showMaximized();
    QCoreApplication::processEvents();
  }
  return window;
}

struct Page {
  int node;
  QString caption;
  double ms;     // the fastest of a few redraws
  double ratio;  // that over the fastest of as many replays (maximised only)
  double rawMs;  // the fastest replay (maximised only)
};

// Every topic page redrawn (and, maximised, replayed) a few times, the fastest of each kept.
std::vector<Page> timeEveryPage(zv::MathsTreeIndex& contents, bool maximised) {
  std::vector<Page> pages;
  for (int node = 1; node <= contents.NodeCount(); ++node) {
    zv::TopicWindow* window = openPage(contents, node, maximised);
    if (!window) continue;
    double best = redrawMs(window);
    for (int i = 0; i < 4; ++i) best = std::min(best, redrawMs(window));
    double ratio = 0, rawMs = 0;
    if (maximised) {
      std::vector<QImage> images;
      double raw = replayMs(window, images);
      for (int i = 0; i < 4; ++i) raw = std::min(raw, replayMs(window, images));
      ratio = best / raw;
      rawMs = raw;
    }
    pages.push_back({node, window->caption(), best, ratio, rawMs});
  }
  return pages;
}

std::vector<Page> slowest(std::vector<Page> pages, std::size_t count) {
  std::sort(pages.begin(), pages.end(), [](const Page& a, const Page& b) { return a.ms > b.ms; });
  pages.resize(std::min(pages.size(), count));
  return pages;
}

void printHighestRatios(std::vector<Page> pages, std::size_t count) {
  std::vector<double> ratios;
  for (const Page& page : pages) ratios.push_back(page.ratio);
  const zvbench::Spread all = zvbench::spreadOf(ratios);
  std::printf(
      "every page maximised, fastest of 5 redraws over fastest of 5 replays: median %5.2f (min %5.2f, "
      "max %5.2f); the %zu highest:\n",
      all.median, all.min, all.max, count);
  std::sort(pages.begin(), pages.end(), [](const Page& a, const Page& b) { return a.ratio > b.ratio; });
  pages.resize(std::min(pages.size(), count));
  for (const Page& page : pages)
    std::printf("node %3d %-40s redraw %7.3f ms; ratio %6.2f\n", page.node, qPrintable(page.caption.left(40)),
                page.ms, page.ratio);
}

// Times redraw and replay of a node's page in pairs and prints the spreads; returns the median
// redraw. Maximised, the window fills the main window's area and its page is drawn to fill it.
double timePage(zv::MathsTreeIndex& contents, int node, int pairs, bool maximised) {
  zv::TopicWindow* window = openPage(contents, node, maximised);
  std::vector<QImage> images;
  std::vector<double> ours, ratios;
  for (int i = 0; i < pairs; ++i) {
    const double a = redrawMs(window);
    const double b = replayMs(window, images);
    ours.push_back(a);
    ratios.push_back(a / b);
  }
  const zvbench::Spread t = zvbench::spreadOf(ours), r = zvbench::spreadOf(ratios);
  const QSize shown = window->Picture1->size();
  std::printf(
      "node %3d %-40s %4dx%-4d redraw median %6.3f ms (min %6.3f, max %6.3f); ratio median %5.2f (min %5.2f, "
      "max %5.2f)\n",
      node, qPrintable(window->caption().left(40)), shown.width(), shown.height(), t.median, t.min, t.max,
      r.median, r.min, r.max);
  return t.median;
}

// The window's frame dragged larger in steps, as the learner drags its edge: each step (the
// page laid out and drawn again at its new magnification) against the raw replay of the page's
// log onto new images of the new size, in turn.
void timeDrag(zv::MathsTreeIndex& contents, int node, int steps) {
  zv::TopicWindow* window = openPage(contents, node, false);
  QMdiSubWindow* frame = window->subWindow();
  if (!frame) return;
  if (frame->isMaximized()) {
    frame->showNormal();
    QCoreApplication::processEvents();
  }
  const QSize start = frame->size();
  std::vector<double> ours, ratios;
  for (int i = 0; i < steps; ++i) {
    QElapsedTimer timer;
    timer.start();
    frame->resize(start * (2.0 + 0.02 * (i % 20)));
    QCoreApplication::processEvents();
    const double a = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::vector<QImage> images;
    const double b = replayMs(window, images);
    ours.push_back(a);
    ratios.push_back(a / b);
  }
  frame->resize(start);
  QCoreApplication::processEvents();
  const zvbench::Spread t = zvbench::spreadOf(ours), r = zvbench::spreadOf(ratios);
  std::printf(
      "node %3d %-40s step median %6.3f ms (min %6.3f, max %6.3f); ratio median %5.2f (min %5.2f, max "
      "%5.2f)\n",
      node, qPrintable(window->caption().left(40)), t.median, t.min, t.max, r.median, r.min, r.max);
}

}  // namespace

int main(int argc, char** argv) {
  zv::prepareHeadlessRun();
  QApplication app(argc, argv);
  zv::setUpApplication();
  const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  zv::SeedRandomForTests(1);
  zv::setClockForTests([] { return QDateTime(QDate(2000, 1, 1), QTime(9, 0)); });
  zv::setMessageBoxResponder([](const zv::MessageBoxCall&) { return static_cast<int>(zv::MbResultOk); });

  zv::MDIForm1 main;
  main.CheckForOtherCopy = false;
  main.OpenMaximised = false;  // measured at one size, whatever the screen
  main.resize(1024, 768);
  main.MDIForm_Load();
  QCoreApplication::processEvents();
  zv::MathsTreeIndex& contents = zv::Form<zv::MathsTreeIndex>();

  std::printf("framework redraw against raw QPainter replay, five slowest pages, %d interleaved pairs\n",
              pairs);
  double slowestMs = 0;
  for (const Page& page : slowest(timeEveryPage(contents, false), 5))
    slowestMs = std::max(slowestMs, timePage(contents, page.node, pairs, false));
  main.resize(2560, 1440);
  QCoreApplication::processEvents();
  const std::vector<Page> maximised = timeEveryPage(contents, true);
  printHighestRatios(maximised, 10);
  std::printf("the five slowest pages maximised in a 2560x1440 main window, drawn to fill it\n");
  for (const Page& page : slowest(maximised, 5)) timePage(contents, page.node, pairs, true);
  std::vector<Page> mostDrawn = maximised;
  std::sort(mostDrawn.begin(), mostDrawn.end(),
            [](const Page& a, const Page& b) { return a.rawMs > b.rawMs; });
  mostDrawn.resize(std::min<std::size_t>(mostDrawn.size(), 5));
  std::printf(
      "the five pages with the most to draw, their frame dragged from 2x to 2.4x its size in steps\n");
  for (const Page& page : mostDrawn) timeDrag(contents, page.node, pairs);
  std::printf("slowest page: %.3f ms (median)  (goal: each ratio <= 1.3)\n", slowestMs);
  zv::setMessageBoxResponder({});
  zv::WindowRegistry::instance().unloadAll();
  return 0;
}

// The framework's redraw of real topic pages against one raw QPainter replaying the same draw
// logs (the page and the calculation page) onto images of the same size. Every contents node
// that opens a topic window is redrawn a few times and the five slowest are kept; for those,
// redraw and replay are timed in turn, pair by pair, and the ratio is taken within each pair.
//
// Usage: bench_pages [PAIRS]   (default 30)
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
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
    if (images.size() < logs.size()) images.emplace_back(picture.pixelSize(), QImage::Format_RGB32);
  }
  QElapsedTimer timer;
  timer.start();
  for (std::size_t i = 0; i < logs.size(); ++i) zvbench::replayRaw(logs[i], scales[i], images[i]);
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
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

  struct Page {
    int node;
    QString caption;
    double ms;
  };
  std::vector<Page> pages;
  for (int node = 1; node <= contents.NodeCount(); ++node) {
    zv::TopicWindow* window = openNode(contents, node);
    if (!window) continue;
    double best = redrawMs(window);
    for (int i = 0; i < 4; ++i) best = std::min(best, redrawMs(window));
    pages.push_back({node, window->caption(), best});
  }
  std::sort(pages.begin(), pages.end(), [](const Page& a, const Page& b) { return a.ms > b.ms; });
  pages.resize(std::min<std::size_t>(pages.size(), 5));

  std::printf("framework redraw against raw QPainter replay, five slowest pages, %d interleaved pairs\n",
              pairs);
  double slowest = 0;
  for (const Page& page : pages) {
    zv::TopicWindow* window = openNode(contents, page.node);
    std::vector<QImage> images;
    std::vector<double> ours, ratios;
    for (int i = 0; i < pairs; ++i) {
      const double a = redrawMs(window);
      const double b = replayMs(window, images);
      ours.push_back(a);
      ratios.push_back(a / b);
    }
    const zvbench::Spread t = zvbench::spreadOf(ours), r = zvbench::spreadOf(ratios);
    slowest = std::max(slowest, t.median);
    std::printf(
        "node %3d %-40s redraw median %6.3f ms (min %6.3f, max %6.3f); ratio median %5.2f (min %5.2f, max "
        "%5.2f)\n",
        page.node, qPrintable(page.caption.left(40)), t.median, t.min, t.max, r.median, r.min, r.max);
  }
  std::printf("slowest page: %.3f ms (median)  (goal: each ratio <= 1.3)\n", slowest);
  zv::setMessageBoxResponder({});
  zv::WindowRegistry::instance().unloadAll();
  return 0;
}

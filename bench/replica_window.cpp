// A second start-up anchor: the program's first frame rebuilt from Qt's own widgets, linking only
// Qt Widgets and none of the program's code. It shows the same kinds and numbers of widgets,
// texts and fonts as the program's first frame (menu bar, a toolbar of seven buttons, the
// sponsors' child window with its bundled page, the contents child window with its tree, search
// box and list, and the splash child window with two lines of text), but no icons, so it is a
// lower bound on what Qt itself spends to show that frame. Against the bare window it says how
// much of the program's start-up is the frame's own content; against the program, how much the
// program adds. It ends by the same rule as the program under ZV_EXIT_WHEN_SHOWN.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>

#include "platform/FirstFrameReport.h"

namespace {

// Sizes as the program gives them, in pixels.
constexpr QSize kContentsSize(622, 357);
constexpr QSize kSplashSize(607, 380);

const char* const kGroups[] = {"Number Systems",
                               "Number Conversion",
                               "Number Types",
                               "Compound Measures",
                               "Roots",
                               "Angles and Parallels",
                               "Triangle Ratios",
                               "Triangle Angles",
                               "Percentages",
                               "Ratios",
                               "Fractions",
                               "Vectors",
                               "Geometry",
                               "Circle Angles",
                               "Area",
                               "Surface Area and Symmetry",
                               "Volume",
                               "Laws",
                               "Algebra 0.",
                               "Algebra 1.",
                               "Algebra 2.",
                               "Mathematical Rules",
                               "Powers and Indices",
                               "Simplifying",
                               "Equations",
                               "Graphing",
                               "Slope and Translation",
                               "Curves and Angle Conversion",
                               "Personal Finance",
                               "Data Analysis",
                               "Binary Numbers",
                               "Binary Arithmetic",
                               "Self Assessment Questions"};

QWidget* sponsorWindow() {
  auto* window = new QMainWindow;
  QToolBar* tools = window->addToolBar(QStringLiteral("Navigation"));
  for (const char* tip : {"Back", "Forward", "Directory"})
    tools->addAction(QString())->setToolTip(QString::fromLatin1(tip));
  auto* page = new QTextBrowser;
  QFile file(QStringLiteral(":/SponsorsV10.htm"));
  if (file.open(QIODevice::ReadOnly)) page->setHtml(QString::fromUtf8(file.readAll()));
  window->setCentralWidget(page);
  window->statusBar()->addWidget(new QLabel);
  return window;
}

QWidget* contentsWindow(QTreeWidget*& tree) {
  auto* window = new QWidget;
  tree = new QTreeWidget(window);
  tree->setHeaderHidden(true);
  QFont treeFont(QStringLiteral("Arial"));
  treeFont.setPointSizeF(8.25);
  tree->setFont(treeFont);
  tree->setGeometry(8, 8, 297, 313);
  auto* root = new QTreeWidgetItem(QStringList(QStringLiteral("Mathematics")));
  tree->addTopLevelItem(root);
  for (const char* group : kGroups) {
    auto* header = new QTreeWidgetItem(QStringList(QString::fromLatin1(group)));
    root->addChild(header);
    for (int k = 1; k <= 7; ++k)
      header->addChild(new QTreeWidgetItem(QStringList(QStringLiteral("Topic %1").arg(k))));
  }
  tree->expandItem(root);
  (new QLabel(QStringLiteral("Search"), window))->setGeometry(312, 8, 49, 25);
  (new QLineEdit(window))->setGeometry(368, 8, 237, 25);
  (new QListWidget(window))->setGeometry(312, 40, 297, 277);
  return window;
}

QWidget* splashWindow() {
  QImage image(591, 320, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 128));
  {
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Verdana"), 28);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(40, 152, QStringLiteral("Zalvetta"));
    painter.setFont(QFont(QStringLiteral("Verdana"), 12));
    painter.drawText(40, 178, QStringLiteral("Mathematics tutor"));
  }
  auto* splash = new QWidget;
  auto* picture = new QLabel(splash);
  picture->setPixmap(QPixmap::fromImage(image));
  picture->setGeometry(8, 8, 591, 320);
  auto* panel = new QLabel(splash);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(8, 336, 591, 36);
  return splash;
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  QApplication app(argc, argv);
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

  QMainWindow main;
  main.setWindowTitle(QStringLiteral("Replica"));
  main.menuBar()
      ->addMenu(QStringLiteral("Editors and Programming"))
      ->addAction(QStringLiteral("Expressions"));
  main.menuBar()->addAction(QStringLiteral("Contents"));
  main.menuBar()->addMenu(QStringLiteral("Window"))->addAction(QStringLiteral("Contents"));
  for (const char* item : {"<", "Search   >"}) main.menuBar()->addAction(QString::fromLatin1(item));
  QToolBar* tools = main.addToolBar(QStringLiteral("Tools"));
  for (int button = 1; button <= 7; ++button) tools->addAction(QString())->setEnabled(false);
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.resize(1024, 768);

  QMdiSubWindow* sponsor = area->addSubWindow(sponsorWindow());
  sponsor->setWindowTitle(QStringLiteral("Sponsors"));
  QTreeWidget* tree = nullptr;
  QMdiSubWindow* contents = area->addSubWindow(contentsWindow(tree));
  contents->setWindowTitle(QStringLiteral("Contents : Zalvetta"));
  contents->resize(kContentsSize);
  QMdiSubWindow* splash = area->addSubWindow(splashWindow());
  splash->resize(kSplashSize);

  zv::FirstFrameReport firstFrame(sinceStart, main,
                                  [tree](QObject* watched) { return watched == tree->viewport(); });
  app.installEventFilter(&firstFrame);
  main.show();
  sponsor->setGeometry(area->viewport()->rect());
  contents->move(0, 0);
  splash->move((area->width() - splash->width()) / 2, (area->height() - splash->height()) / 2);
  contents->raise();
  splash->raise();
  return app.exec();
}

#pragma once
// The main window: the area that holds every child window and the toolbar of seven buttons
// (1 print, 2 copy, 3 notes, 4 calculations, 5 graph, 6 Scale Down, 7 Scale Up).
#include <QMainWindow>
#include <array>
#include <cstdint>

class QAction;
class QMdiArea;
class QToolBar;

namespace zv {

class MDIForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit MDIForm1(QWidget* parent = nullptr);
  ~MDIForm1() override;

  // A click on toolbar button 1 to 7.
  void Toolbar1_ButtonClick(int16_t button);

  QToolBar* Toolbar1 = nullptr;
  QMdiArea* MdiArea = nullptr;
  std::array<QAction*, 7> ToolbarButtons{};

 signals:
  // Raised for every click on an available button, with its index.
  void toolbarButtonClicked(int16_t button);
};

}  // namespace zv

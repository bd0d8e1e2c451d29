#pragma once
// What a page gives assistive technology (a screen reader): its lines in reading order, as
// PageLines writes them, read as spoken mathematics (SpokenMaths). The page is a document whose
// text is its whole working, one line a line, and each line is a child a reader steps through;
// where no name is set on it, it is named "Chart" when it is a chart and "Page" otherwise.
// A PictureBox reads the picture it shows, whenever that is drawn again; a view that shows a
// copy of a page's image (the quiz's worked solution) is given the lines it shows. Whenever the
// lines change, the old line children are reported gone, the new ones created and the page's
// text updated.
#include <QStringList>
#include <functional>

class QAccessibleEvent;
class QWidget;

namespace zv {

class ChartControl;
class Picture;

// A PictureBox's page reads `picture`: its lines are taken again after it is drawn. Called by
// PictureBox; installs the page's accessible interface on first use.
void ReadPageAloud(QWidget* view, Picture* picture);

// The lines of the page `view` shows (written as copy writes them; none: it shows nothing).
void SetShownPageLines(QWidget* view, const QStringList& lines);

// The lines of what `view` shows are `lines()`, taken whenever a reader asks (a chart, whose
// reading follows its data).
void ReadLinesAloud(QWidget* view, std::function<QStringList()> lines);

// A chart reads what it shows (ChartLines), as its data stands when a reader asks.
void ReadChartAloud(ChartControl* chart);

// The lines a view gives assistive technology now, written as copy writes them (none for a view
// that reads nothing).
QStringList WrittenPageLines(QWidget* view);

// The lines a page view gives assistive technology now, as spoken (none for another widget).
QStringList SpokenPageLines(QWidget* view);

// Sees each event a page sends assistive technology, as it is sent (tests: Qt hands events on only
// while a reader listens). An empty watcher sees none.
void WatchPageEvents(std::function<void(QAccessibleEvent*)> watcher);

}  // namespace zv

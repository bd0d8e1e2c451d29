#pragma once
// Development aid for the start-up benchmark, header-only on Qt Widgets so that the bare
// comparison window (bench/bare_window) uses the very same rule as the program. Installed as
// the application's event filter, it waits until the widget that shows the contents (told by
// `isContents`) has been painted and the event loop then goes idle: the first frame is
// complete. It then prints the time since `sinceStart`, the paint events so far and the peak
// memory on standard error, and closes `main`.
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <utility>

namespace zv {

class FirstFrameReport : public QObject {
 public:
  FirstFrameReport(const QElapsedTimer& sinceStart, QWidget& main, std::function<bool(QObject*)> isContents)
      : sinceStart_(sinceStart), main_(main), isContents_(std::move(isContents)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints_;
    if (!contentsPainted_ && isContents_(watched)) {
      contentsPainted_ = true;
      connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
              &FirstFrameReport::idle);
    }
    return false;
  }

 private:
  void idle() {
    if (done_) return;
    done_ = true;
    // QString::number writes a point whatever the C library's locale (printf's %f would not).
    const QByteArray ms =
        QString::number(static_cast<double>(sinceStart_.nsecsElapsed()) / 1e6, 'f', 3).toLatin1();
    std::fprintf(stderr, "shown after %s ms, %d paint events, peak %s kB\n", ms.constData(), paints_,
                 peakKilobytes().constData());
    main_.close();
  }

  // The process's peak resident memory (Linux); "?" elsewhere.
  static QByteArray peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return "?";
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0);
    return "?";
  }

  const QElapsedTimer& sinceStart_;
  QWidget& main_;
  std::function<bool(QObject*)> isContents_;
  int paints_ = 0;
  bool contentsPainted_ = false;
  bool done_ = false;
};

}  // namespace zv

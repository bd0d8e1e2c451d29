#pragma once
// A topic page read aloud as the page probe shows it: for the tests of topic binaries, which link
// the probe.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "pageprobe/PageProbe.h"
#include "shell/TopicGroups.h"
#include "support/PostedEvents.h"

namespace zv::test {

// The page's lines as read aloud, from the page probe run on `arguments` with --reading: the window
// laid out as the program shows it. Empty (with a failure) where the probe does not run.
inline QStringList ProbeReading(QStringList arguments) {
  RegisterWindows();
  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  arguments << QStringLiteral("--reading");
  const int code = RunPageProbe(arguments, outStream, errStream);
  RunPostedEvents();
  outStream.flush();
  EXPECT_EQ(code, 0) << err.toStdString();
  QStringList lines;
  for (const QString& line : out.split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("read\t"))) lines << line.mid(5);
  return lines;
}

}  // namespace zv::test

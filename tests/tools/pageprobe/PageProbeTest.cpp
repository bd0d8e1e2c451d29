// The page probe: options act as a learner would, and the page is printed item by item.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include "framework/SampleTopic.h"
#include "framework/ToolbarState.h"
#include "pageprobe/PageProbe.h"
#include "shell/ShellFixture.h"

namespace zvtest {
namespace {

struct ProbeRun {
  int code = 0;
  QStringList lines;
  QString err;
};

class PageProbeTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    zv::RegisterTopicWindow<SampleTopic>(QStringLiteral("SampleTopic"));
  }
  void TearDown() override {
    zv::DisableToolbar();
    zv::SetWindowHooks({});
    ShellTest::TearDown();
  }
  static ProbeRun probe(const QStringList& arguments) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ProbeRun run;
    run.code = zv::RunPageProbe(arguments, outStream, errStream);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    run.lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = err;
    return run;
  }
  static QStringList only(const QStringList& lines, const QString& kind) {
    QStringList picked;
    for (const QString& line : lines)
      if (line.startsWith(kind + QLatin1Char('\t'))) picked << line;
    return picked;
  }
};

TEST_F(PageProbeTest, PrintsCaptionLabelsAndTheChosenPageInDrawingOrder) {
  ProbeRun run = probe({"--window", "SampleTopic", "--subtopic", "1"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  ASSERT_GE(run.lines.size(), 4);
  EXPECT_EQ(run.lines[0], QStringLiteral("caption\tSAMPLE:   Second Page."));
  EXPECT_EQ(only(run.lines, "label"), QStringList({"label\t0\t2.5", "label\t1\t3"}));
  const QStringList texts = only(run.lines, "text");
  ASSERT_EQ(texts.size(), 1);
  const QStringList fields = texts[0].split(QLatin1Char('\t'));
  ASSERT_EQ(fields.size(), 7);
  EXPECT_EQ(fields[1], QStringLiteral("0"));  // x, y of the first line of the page
  EXPECT_EQ(fields[2], QStringLiteral("0"));
  EXPECT_EQ(fields[6], QStringLiteral("n = 3"));

  run = probe({"--window", "SampleTopic", "--subtopic", "1", "--page", "calc"});
  ASSERT_EQ(run.code, 0);
  ASSERT_EQ(only(run.lines, "text").size(), 1);
  EXPECT_TRUE(only(run.lines, "text")[0].endsWith(QStringLiteral("\tcalc n = 3")));
}

TEST_F(PageProbeTest, TypedKeysPassTheInputWindowsFilterAndMessageBoxesArePrinted) {
  // A letter is refused by the key filter, as on a keyboard.
  ProbeRun run = probe({"--window", "SampleTopic", "--type", "0=4x.5"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  EXPECT_TRUE(only(run.lines, "text").last().endsWith(QStringLiteral("\ta = 4.5")));

  // Beyond what a 16-bit value holds: held at its limit, and the learner is told.
  run = probe({"--window", "SampleTopic", "--subtopic", "1", "--type", "1=99999"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  const QStringList boxes = only(run.lines, "msgbox");
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(only(run.lines, "text").last().endsWith(QStringLiteral("\tn = 32767")));

  // Options act in order: the later sub-topic starts from the defaults again.
  run = probe({"--window", "SampleTopic", "--type", "0=7", "--subtopic", "0"});
  EXPECT_TRUE(only(run.lines, "text").last().endsWith(QStringLiteral("\ta = 2.5")));
}

TEST_F(PageProbeTest, WhatOpensNothingPrintsNone) {
  for (const QStringList& arguments :
       {QStringList{"--node", "2"}, QStringList{"--node", "1"}, QStringList{"--node", "284"},
        QStringList{"--window", "NoSuchWindow"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProbeRun run = probe(arguments);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.lines, QStringList({"none"}));
  }
}

TEST_F(PageProbeTest, BadOptionsExitTwoWithTheUsageLine) {
  const QStringList cases[] = {
      {},
      {"--node", "x"},
      {"--node", "3", "--window", "SampleTopic"},
      {"--window", "SampleTopic", "--toolbar", "8"},
      {"--window", "SampleTopic", "--page", "side"},
      {"--window", "SampleTopic", "--type", "0"},
      {"--node", "3", "--subtopic", "1"},
      {"--window", "SampleTopic", "--colour", "red"},
      {"--window"},
      {"--type", "0=1", "--window", "SampleTopic"},
      {"--window", "SampleTopic", "--zoom", "big"},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProbeRun run = probe(arguments);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.lines.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("usage: pageprobe (--node N | --window NAME")));
  }
}

TEST_F(PageProbeTest, WritesThePageImage) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("page.png"));
  const ProbeRun run = probe({"--window", "SampleTopic", "--png", file});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  QImage image(file);
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(image.width(), 100);
}

// The program itself: headless on its own, and the same exit codes.
TEST(PageProbeProgram, RunsHeadlessWithItsExitCodes) {
  const QString program =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tools/pageprobe"));
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "pageprobe not built";
  struct Case {
    QStringList arguments;
    int code;
    QString out;
  };
  const Case cases[] = {{{"--node", "17"}, 0, "none\n"}, {{"--seed"}, 2, ""}};
  for (const Case& c : cases) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // it sets it itself
    process.setProcessEnvironment(env);
    process.start(program, c.arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), c.code);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), c.out);
  }
}

}  // namespace
}  // namespace zvtest

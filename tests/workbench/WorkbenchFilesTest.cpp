// The workbench's program files, sample list, templates and printout, without the window.
#include <gtest/gtest.h>

#include <QFile>

#include "support/CaseName.h"
#include "workbench/ProgramFile.h"
#include "workbench/ProgramPrint.h"
#include "workbench/WorkbenchButtons.h"

namespace {

using namespace zv;

TEST(ProgramFile, OneLineProgramIsWrittenAsOneQuotedItem) {
  EXPECT_EQ(ProgramFileBytes(QStringLiteral("PRINT 1")), QByteArray("\x22PRINT 1\x22\x0D\x0A"));
  // Inner quotes and line breaks are written as they stand; the text goes out in Windows-1252.
  EXPECT_EQ(ProgramFileBytes(QStringLiteral("PRINT \"a\"\r\nREM \u00A3\u00D7")),
            QByteArray("\"PRINT \"a\"\r\nREM \xA3\xD7\"\r\n"));
  EXPECT_TRUE(FitsProgramFile(QStringLiteral("REM \u00A3 \u20AC")));
  EXPECT_FALSE(FitsProgramFile(QStringLiteral("REM \u03C0")));  // no code for pi
}

struct ReadCase {
  const char* name;
  QByteArray bytes;
  QString program;
};

class ReadProgram : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadProgram, FileBytesGiveTheProgramOpenShows) {
  EXPECT_EQ(ReadProgramFile(GetParam().bytes), GetParam().program);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadProgram,
    ::testing::Values(
        // What Save As writes comes back with a blank for the closing quote, then CR LF.
        ReadCase{"SavedLine", "\"PRINT 1\"\r\n", "PRINT 1 \r\n"},
        ReadCase{"BlanksAroundAreTrimmed", "  \"A\"\r\n  ", "A \r\n"},
        // Without a leading quote nothing goes at the start; the last quote still becomes a blank.
        ReadCase{"NoLeadingQuote", "PRINT \"x\" & y", "PRINT \"x  & y"},
        // Two adjacent quotes (an empty string literal) stay as the program had them.
        ReadCase{"AdjacentQuotesStay", "\"PRINT \"\"\"\r\n", "PRINT \"\" \r\n"},
        ReadCase{"OnlyAQuote", "\"", ""}, ReadCase{"Empty", "", ""},
        ReadCase{"Windows1252", "\"REM \xA3\"\r\n", QString::fromUtf8("REM \u00A3 \r\n")},
        ReadCase{"Windows1252NotUtf8", "REM \xC3\xA9\xE9", QString::fromUtf8("REM \u00C3\u00A9\u00E9")},
        // A file another editor saved in UTF-8 keeps each accented letter as one character.
        ReadCase{"Utf8", "\"PRINT \xC3\xA9l\xC3\xA8ve \xE2\x82\xAC\"\r\n",
                 QString::fromUtf8("PRINT \u00E9l\u00E8ve \u20AC \r\n")},
        ReadCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBFREM \xC3\x89", QString::fromUtf8("REM \u00C9")}),
    zv::test::CaseName());

TEST(ProgramFile, SaveThenReadGivesTheProgramWithABlankBeforeItsEnd) {
  const QString program = QStringLiteral("START\r\nPRINT \"Hi\"\r\nFINISH");
  EXPECT_EQ(ReadProgramFile(ProgramFileBytes(program)), program + QStringLiteral(" \r\n"));
  // Characters the code page has no code for (a page's superscripts and ≈) read back as written,
  // not as "?": the file is UTF-8 after a byte order mark.
  const QString page = QStringLiteral("REM 2\u2074 \u2075 \u2076 \u2077 \u2078 \u2079 \u2248 \u00A3\u00D7");
  const QByteArray bytes = ProgramFileBytes(page);
  EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF\"") + page.toUtf8() + QByteArray("\"\r\n"));
  EXPECT_EQ(ReadProgramFile(bytes), page + QStringLiteral(" \r\n"));
}

TEST(SampleList, HeadingThenThirteenSamplesEachExactlyAsShipped) {
  EXPECT_EQ(SampleListEntry(0), "Sample Code.");
  EXPECT_EQ(SampleListEntry(1), "Arrays.");
  EXPECT_EQ(SampleListEntry(13), "VBScript.");
  EXPECT_EQ(SampleListEntry(14), QString());
  // The compiled-in copy is byte for byte the file the engine's tests run.
  const char* files[] = {"01-Arrays",           "02-Blank",     "03-Calculations", "04-CallingFunctions",
                         "05-CharacterStrings", "06-Counting",  "07-DoUntilLoops", "08-Inequalities",
                         "09-MathsFunctions",   "10-Operators", "11-Programming",  "12-Subroutines",
                         "13-VBScript"};
  const QString dir = QStringLiteral(ZV_SOURCE_DIR "/resources/samples/");
  for (int i = 1; i <= SampleCount; ++i) {
    SCOPED_TRACE(files[i - 1]);
    QFile file(dir + QString::fromLatin1(files[i - 1]) + QStringLiteral(".bas"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(SampleProgram(i).toLatin1(), bytes);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(IsSampleProgram(SampleProgram(i).toLower()));
  }
  EXPECT_TRUE(SampleProgram(2).endsWith(QStringLiteral("FINISH\r\n \r\n")));  // the last line holds one blank
  EXPECT_EQ(SampleProgram(0), QString());
  EXPECT_EQ(SampleProgram(14), QString());
  EXPECT_FALSE(IsSampleProgram(SampleProgram(2) + QStringLiteral("x")));
}

struct TemplateCase {
  const char* name;
  int16_t index;
  QString text;
};

class Template : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(Template, KeepsItsBlanksAndItsFinalBreakOrNone) {
  EXPECT_EQ(StatementTemplate(GetParam().index), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, Template,
    ::testing::Values(
        TemplateCase{"DoUntil", 3, "DO  UNTIL \r\n\r\nAdd your code here ...\r\n\r\nLOOP"},
        TemplateCase{"ForNext", 9, "FOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n"},
        TemplateCase{"SelectCase", 11,
                     "SELECT CASE\r\nCASE\r\nAdd your code here ...\r\nCASE\r\nAdd your code here ...\r\nEND "
                     "SELECT\r\n"},
        TemplateCase{"IfThen", 14,
                     "IF     THEN\r\n\r\nAdd your code here ...\r\n\r\nELSE \r\n\r\nAdd your code here "
                     "...\r\n\r\nEND IF\r\n"},
        TemplateCase{"KeyboardButton", 0, ""}),
    zv::test::CaseName());

TEST(Buttons, StatementAndFunctionTablesHoldEveryButton) {
  std::vector<int> indices;
  for (const StatementButton& s : StatementButtons()) indices.push_back(s.index);
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 14, 16, 17, 18, 19, 20}));
  EXPECT_EQ(FindStatementButton(8), nullptr);
  EXPECT_EQ(FindStatementButton(4)->keyword, "DIM arrayname (   )");
  EXPECT_EQ(FindStatementButton(14)->keyword, "IF  THEN ");
  EXPECT_EQ(FunctionButtons().size(), 36u);
  EXPECT_EQ(FunctionButtons()[21].inserts, "\"");
  EXPECT_EQ(FunctionButtons()[18].inserts, " &");
  EXPECT_EQ(FunctionButtons()[34].tip, "Number 9.");
  EXPECT_EQ(FunctionButtons()[35].inserts, "0");
  EXPECT_EQ(ProcedureBlock(FunctionBlockButton, QStringLiteral("FUNCTION F")),
            "\r\n\r\nFUNCTION F\r\n\r\n     Add your code here....\r\n\r\nEND FUNCTION");
}

// What a button's tip or example tells the learner holds: PRINT writes in the run pane (no
// dialog), DIM MyArray(n) makes n + 1 locations (0 to n), LOG is the natural logarithm, INT rounds
// down (a negative number's integer portion is one more).
TEST(Buttons, TipsSayWhatTheStatementsDo) {
  const QString print = QString::fromLatin1(FindStatementButton(1)->tip);
  EXPECT_TRUE(print.contains(QStringLiteral("run pane")) && !print.contains(QStringLiteral("dialog")))
      << print.toStdString();
  EXPECT_TRUE(
      FindStatementButton(4)->example.contains(QStringLiteral("n + 1 consecutive memory locations, 0 to n")));
  EXPECT_TRUE(FunctionButtons()[6].tip.contains(QStringLiteral("natural logarithm")));
  EXPECT_TRUE(FunctionButtons()[5].tip.contains(QStringLiteral("INT(-2.7) = -3")));
}

// --- The printout ---

QDateTime printTime() { return QDateTime(QDate(2024, 2, 29), QTime(13, 45)); }

std::vector<const PrintItem*> bodyItems(const std::vector<PrintPage>& pages) {
  std::vector<const PrintItem*> items;
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const PrintItem& item : pages[p].items())
      if (p > 0 || item.y >= ProgramPrintBodyTop) items.push_back(&item);
  return items;
}

TEST(Printout, HeaderThenTheBodyLinesInArialTen) {
  const std::vector<PrintPage> pages =
      LayOutProgramPrint(QStringLiteral("BASIC Programming."),
                         QStringLiteral("  START\r\nPRINT 1\r\nFINISH  "), false, printTime());
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<PrintItem>& items = pages[0].items();
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].text, PrintNotice());
  EXPECT_EQ(items[0].x, 1000);
  EXPECT_EQ(items[0].y, 650);
  EXPECT_EQ(items[1].text, "BASIC Programming.");
  EXPECT_EQ(items[1].y, 1250);
  EXPECT_TRUE(items[2].text.startsWith("Date: "));
  EXPECT_TRUE(items[2].text.contains("    Time: "));
  EXPECT_EQ(items[2].x, 6500);
  EXPECT_EQ(items[3].text, "START");
  EXPECT_EQ(items[3].y, ProgramPrintBodyTop);
  EXPECT_EQ(items[5].text, "FINISH");
  EXPECT_EQ(items[5].y, ProgramPrintBodyTop + 2 * PrintLineHeight(10));
  for (const PrintItem& item : items) {
    EXPECT_EQ(item.fontName, "Arial");
    EXPECT_EQ(item.fontSize, 10);
  }
  // The run pane's text gets a line break, so one empty line closes its printout.
  const std::vector<PrintPage> run =
      LayOutProgramPrint(QStringLiteral("c"), QStringLiteral("\r\n1\r\n2"), true, printTime());
  ASSERT_EQ(run[0].items().size(), 7u);
  EXPECT_EQ(run[0].items()[6].text, QString());
}

TEST(Printout, FromTheFirstCommentOnEveryLineIsSizeNine) {
  const auto sizes = [](const QString& text) {
    std::vector<double> s;
    const std::vector<PrintPage> pages = LayOutProgramPrint(QStringLiteral("c"), text, false, printTime());
    for (const PrintItem* item : bodyItems(pages)) s.push_back(item->fontSize);
    return s;
  };
  EXPECT_EQ(sizes(QStringLiteral("REM Title\r\nSTART\r\nPRINT 1")), (std::vector<double>{9, 9, 9}));
  EXPECT_EQ(sizes(QStringLiteral("START\r\nREM x\r\nPRINT 1")), (std::vector<double>{10, 9, 9}));
  EXPECT_EQ(sizes(QStringLiteral("START\r\nPRINT 1")), (std::vector<double>{10, 10}));
}

struct WrapCase {
  const char* name;
  QString line;
  QStringList printed;  // the pieces, then the rest (without its trailing blanks)
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, CommentLinesAreCutAtTheLastBlankBeforeOneHundred) {
  const std::vector<PrintPage> pages =
      LayOutProgramPrint(QStringLiteral("c"), GetParam().line, false, printTime());
  const std::vector<const PrintItem*> items = bodyItems(pages);
  QStringList printed;
  for (const PrintItem* item : items) {
    QString text = item->text;
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    printed << text;
  }
  EXPECT_EQ(printed, GetParam().printed);
  // Pieces go 200 twips apart; the rest goes on the printer's next line.
  for (std::size_t i = 1; i + 1 < items.size(); ++i) EXPECT_EQ(items[i]->y - items[i - 1]->y, 200);
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items.back()->y - items[items.size() - 2]->y, PrintLineHeight(9));
}

QString words(int count) {
  QString s = QStringLiteral("REM");
  for (int i = 0; i < count; ++i) s += QStringLiteral(" word%1").arg(i % 10);  // 6 characters a word
  return s;
}

INSTANTIATE_TEST_SUITE_P(Printout, Wrap,
                         ::testing::Values(
                             // 81 characters: printed whole, then a line of blanks.
                             WrapCase{"EightyToNinetyNine", words(13), {words(13), QString()}},
                             // 123 characters: the piece ends at the last blank before position 100.
                             WrapCase{"Longer", words(20), {words(15), words(20).mid(words(15).size() + 1)}},
                             // No blank before position 100: cut hard, 99 characters a piece.
                             WrapCase{"NoBlank",
                                      QStringLiteral("REM") + QString(150, QLatin1Char('x')),
                                      {QStringLiteral("REM") + QString(96, QLatin1Char('x')),
                                       QString(54, QLatin1Char('x'))}}),
                         zv::test::CaseName());

TEST(Printout, ALongRunBreaksOntoNewPages) {
  QStringList lines;
  for (int i = 0; i < 120; ++i) lines << QStringLiteral("PRINT %1").arg(i);
  const std::vector<PrintPage> pages =
      LayOutProgramPrint(QStringLiteral("c"), lines.join("\r\n"), false, printTime());
  ASSERT_GE(pages.size(), 3u);
  QStringList printed;
  for (const PrintPage& page : pages) {
    for (const PrintItem& item : page.items()) {
      EXPECT_LE(item.y + PrintLineHeight(item.fontSize), ProgramPrintBottom);
      if (item.text.startsWith("PRINT ")) printed << item.text;
    }
  }
  EXPECT_EQ(printed, lines);  // every line once, in order
  EXPECT_EQ(pages[1].items().front().y, ProgramPrintPageTop);
}

}  // namespace

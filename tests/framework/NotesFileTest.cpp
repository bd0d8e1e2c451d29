/*
 * Checks how the block for a numeric key is read out of a notes text, and what happens when the
 * key, the file or the notes are absent. One parameterised test runs each case against the same
 * sample text with both kinds of line end. The last test goes through a topic window and looks at
 * the shared theory texts instead.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "SampleTopic.h"
#include "framework/NotesFile.h"
#include "framework/SharedState.h"

using namespace zv;

namespace {

// The doubled backslashes put a literal \n and \p into the text, for the reader to translate. The
// last line has no line end, so block 3 must be closed by the end of the text.
const QString kNotes = QStringLiteral(
    "# A comment, then a blank line.\n"
    "\n"
    "[0]\n"
    "First paragraph.\n"
    "\n"
    "# Blank and comment lines inside a block are skipped too.\n"
    "Second paragraph.\n"
    "\n"
    "[1] A HEADING\n"
    "Line one\\nline two\\pafter the break, a \\ kept.\n"
    "[x] is no marker\n"
    "Trailing blank. \n"
    "[2]\n"
    "[3]\n"
    "Last.");

struct BlockCase {
  const char* name;
  int key;
  bool found;
  QString heading;
  QStringList paragraphs;
};
// GoogleTest finds this by its name and argument type and prints the case name in failure
// messages.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class NotesBlockTest : public ::testing::TestWithParam<BlockCase> {
 protected:
  // A visible marker shows where \p was turned into ParagraphBreak. The variable is shared, so
  // TearDown empties it again.
  void SetUp() override { ParagraphBreak = QStringLiteral("<break>"); }
  void TearDown() override { ParagraphBreak.clear(); }
};

TEST_P(NotesBlockTest, ReadsTheBlockOfTheKey) {
  const BlockCase& c = GetParam();
  for (const QString& lineEnd : {QStringLiteral("\n"), QStringLiteral("\r\n")}) {
    SCOPED_TRACE(lineEnd.size() == 1 ? "LF" : "CRLF");
    QString text = kNotes;
    text.replace(QLatin1Char('\n'), lineEnd);
    const std::optional<NotesBlock> block = notesBlock(text, c.key);
    // An empty block still has a value, with no paragraphs, as key 2 shows; only an unknown key
    // such as 4 or -1 gives none.
    ASSERT_EQ(block.has_value(), c.found);
    if (!block) continue;
    EXPECT_EQ(block->heading, c.heading);
    EXPECT_EQ(block->paragraphs, c.paragraphs);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, NotesBlockTest,
    ::testing::Values(
        BlockCase{"ParagraphsUpToTheNextMarker", 0, true, {}, {"First paragraph.", "Second paragraph."}},
        BlockCase{
            "HeadingEscapesAndKeptBlanks",
            1,
            true,
            "A HEADING",
            {"Line one\nline two<break>after the break, a \\ kept.", "[x] is no marker", "Trailing blank. "}},
        BlockCase{"EmptyBlockEndsAtTheNextMarker", 2, true, {}, {}},
        BlockCase{"LastBlockWithoutLineEnd", 3, true, {}, {"Last."}},
        BlockCase{"NoSuchKey", 4, false, {}, {}}, BlockCase{"NegativeKey", -1, false, {}, {}}),
    [](const ::testing::TestParamInfo<BlockCase>& p) { return std::string(p.param.name); });

TEST(NotesFileTest, AMissingFileHasNoBlocks) {
  EXPECT_FALSE(readNotes(QStringLiteral("NoSuchWindow"), 0).has_value());
}

// A window without a notes file and without its own FillTheory has no notes.
class PlainTopic : public TopicWindow {
 public:
  PlainTopic() : TopicWindow(QStringLiteral("PlainTopic"), QStringLiteral("PLAIN"), zvtest::SampleSlot) {}
};

class PlainTopicTest : public zvtest::FrameworkTest {};

TEST_F(PlainTopicTest, WindowWithoutNotesFileShowsNoNotes) {
  // Filled beforehand so that the call has to clear old texts, not merely leave empty ones alone.
  TheoryText1 = TheoryText4 = QStringLiteral("Left from before.");
  Form<PlainTopic>().TheoryButton();
  for (const QString* text : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4})
    EXPECT_TRUE(text->isEmpty()) << text->toStdString();
}

}  // namespace

// The sponsor window: the bundled page without a network, its history buttons, status bar and
// progress bar, and where links lead.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTextBrowser>

#include <QApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/ColourNumber.h"
#include "platform/WindowRegistry.h"
#include "shell/SponsorWebSite.h"
#include "support/WindowTestSupport.h"

namespace {

// Fixture that swaps the desktop's URL opener for one that only records, so a test can check which
// links leave the window without starting a browser.
class Sponsor : public zv::test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The opener captures this fixture, so it must not outlive it. Returning true reports each
    // address as opened.
    zv::SponsorWebSite::SetUrlOpener([this](const QUrl& url) {
      opened << url;
      return true;
    });
  }
  void TearDown() override {
    WorldTest::TearDown();
    // GoogleTest destroys the fixture after each test, so the opener pointing into it is removed
    // here; it stays in place while the base class tears down.
    zv::SponsorWebSite::SetUrlOpener({});
  }
  // Addresses in the order they were handed over. Each test gets a new fixture, so the list starts
  // empty.
  QList<QUrl> opened;
};

TEST_F(Sponsor, ShowsTheBundledPageWithNothingToGoBackTo) {
  zv::SponsorWebSite& window = zv::Form<zv::SponsorWebSite>();
  EXPECT_EQ(window.WebBrowser1->source(), zv::SponsorWebSite::SponsorPage());
  EXPECT_TRUE(window.WebBrowser1->toPlainText().contains(QStringLiteral("sponsors")));
  EXPECT_FALSE(window.BackButton->isEnabled());
  EXPECT_FALSE(window.ForwardButton->isEnabled());
  EXPECT_TRUE(window.StatusPanel1->text().isEmpty());
  EXPECT_TRUE(window.ProgressBar1->isHidden());
}

TEST_F(Sponsor, OtherPagesShowTheirAddressAndTheHomeButtonClearsIt) {
  zv::SponsorWebSite& window = zv::Form<zv::SponsorWebSite>();
  // A bare fragment is resolved against the page shown, and the jump counts as a step in the
  // history, which is what enables Back.
  window.FollowLink(QUrl(QStringLiteral("#using")));
  const QString inner = QStringLiteral("qrc:/SponsorsV10.htm#using");
  EXPECT_EQ(window.StatusPanel1->text(), inner);
  EXPECT_TRUE(window.BackButton->isEnabled());
  EXPECT_FALSE(window.ForwardButton->isEnabled());

  window.BackButton->trigger();  // back to the sponsors' page: the panel is cleared
  EXPECT_EQ(window.WebBrowser1->source(), zv::SponsorWebSite::SponsorPage());
  EXPECT_TRUE(window.StatusPanel1->text().isEmpty());
  EXPECT_TRUE(window.ForwardButton->isEnabled());
  window.ForwardButton->trigger();
  EXPECT_EQ(window.StatusPanel1->text(), inner);

  // Forward has just returned to the inner address, so this button has both a page to leave and a
  // status text to clear.
  window.DirectoryButton->trigger();
  EXPECT_EQ(window.WebBrowser1->source(), zv::SponsorWebSite::SponsorPage());
  EXPECT_TRUE(window.StatusPanel1->text().isEmpty());
  EXPECT_TRUE(window.ProgressBar1->isHidden());
}

TEST_F(Sponsor, OnlyWebAddressesLeaveForTheDesktopBrowser) {
  zv::SponsorWebSite& window = zv::Form<zv::SponsorWebSite>();
  for (const char* link : {"https://example.org/a", "http://example.org/b"})
    window.FollowLink(QUrl(QString::fromLatin1(link)));
  // None of these schemes may reach the opener or load in the window; the exact list below would
  // show an extra entry.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "mailto:x@example.org", "ftp://h/f"})
    window.FollowLink(QUrl(QString::fromLatin1(link)));
  EXPECT_EQ(opened, QList<QUrl>({QUrl("https://example.org/a"), QUrl("http://example.org/b")}));
  EXPECT_EQ(window.WebBrowser1->source(), zv::SponsorWebSite::SponsorPage());
  EXPECT_FALSE(window.BackButton->isEnabled());
}

TEST_F(Sponsor, CommandStatesAndProgress) {
  zv::SponsorWebSite& window = zv::Form<zv::SponsorWebSite>();
  // Command 1 switches Forward and 2 switches Back, whatever the real history holds.
  window.WebBrowser1_CommandStateChange(1, true);
  EXPECT_TRUE(window.ForwardButton->isEnabled());
  EXPECT_FALSE(window.BackButton->isEnabled());
  window.WebBrowser1_CommandStateChange(2, true);
  // Passing false makes a mistaken match visible, since it would disable a button enabled just
  // before.
  window.WebBrowser1_CommandStateChange(-1, false);  // other commands change nothing
  EXPECT_TRUE(window.BackButton->isEnabled());
  EXPECT_TRUE(window.ForwardButton->isEnabled());

  // The maximum of 0 becomes 1 and the progress of -1 becomes 0. A QProgressBar whose minimum and
  // maximum are both 0 would show a busy indicator instead.
  window.WebBrowser1_ProgressChange(-1, 0);
  EXPECT_EQ(window.ProgressBar1->maximum(), 1);
  EXPECT_EQ(window.ProgressBar1->value(), 0);
  window.WebBrowser1_ProgressChange(2147483647, 2147483647);  // past the range: skipped
  EXPECT_EQ(window.ProgressBar1->maximum(), 1);
  window.WebBrowser1_DownloadBegin();
  // isHidden reads the bar's own flag, so the check does not depend on the window being on screen.
  EXPECT_FALSE(window.ProgressBar1->isHidden());
  window.WebBrowser1_DownloadComplete();
  EXPECT_TRUE(window.ProgressBar1->isHidden());
}

TEST_F(Sponsor, BrowserKeepsItsMarginsWhenResized) {
  zv::SponsorWebSite& window = zv::Form<zv::SponsorWebSite>();
  window.showWindow();
  window.resize(700, 500);
  window.Form_Resize();
  // The right margin equals the left: with the browser at x = 8, for example, the width would be
  // 684.
  EXPECT_EQ(window.WebBrowser1->width(), 700 - 2 * window.WebBrowser1->x());
  window.resize(10, 10);
  window.Form_Resize();
  // Margins that use up the whole width leave 0, not a negative width.
  EXPECT_EQ(window.WebBrowser1->width(), 0);
}

// On a dark desktop the page's heading and its link read against the ground they are drawn on
// (4.5:1 or more), as on a light one.
TEST_F(Sponsor, TheHeadingAndTheLinkReadOnADarkDesktop) {
  const QPalette before = QApplication::palette();
  // The light pass must come first, because the dark palette applies to the whole application and
  // stays set until after the loop.
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    if (dark) {
      QPalette palette(QColor(0x32, 0x32, 0x32), QColor(0x2a, 0x2a, 0x2a));
      // The ground is what makes this hard: pure blue on it reaches only about 1.9:1.
      palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
      palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
      QApplication::setPalette(palette);
    }
    zv::SponsorWebSite& window = zv::Form<zv::SponsorWebSite>();
    const QPalette shown = window.WebBrowser1->palette();
    const QColor ground = shown.color(QPalette::Base);
    const QTextBlock heading = window.WebBrowser1->document()->firstBlock();
    ASSERT_EQ(heading.text(), "Zalvetta");
    // The heading's colour comes from its text format, not the palette. Without a foreground of
    // its own it would read as black, about 1.3:1 on the dark ground.
    const QColor headingColour = heading.begin().fragment().charFormat().foreground().color();
    EXPECT_GE(zv::ContrastRatio(headingColour, ground), 4.5) << headingColour.name().toStdString();
    EXPECT_GE(zv::ContrastRatio(shown.color(QPalette::Link), ground), 4.5);
    EXPECT_GE(zv::ContrastRatio(shown.color(QPalette::Text), ground), 4.5);
    // Unloaded so that the next pass builds its window under the new palette.
    zv::WindowRegistry::instance().unload(&window);
  }
  QApplication::setPalette(before);
}

}  // namespace

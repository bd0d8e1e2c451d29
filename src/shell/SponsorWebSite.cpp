/*
 * Shows the bundled sponsors' page in a browser widget that follows no link by itself: a click
 * comes to FollowLink, which sends bundled addresses to Navigate and web addresses to a
 * replaceable opener. The widget's signals come back as events that switch Back and Forward, fill
 * the status panel and renew the top margin. Loading runs to its end inside each call, so the
 * progress bar is shown before it and hidden after it. The constructor builds the controls, and
 * Form_Load opens the first page.
 */
#include "shell/SponsorWebSite.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolBar>
#include <algorithm>

#include "framework/Commands.h"
#include "framework/TopicLayout.h"
#include "platform/StepFailure.h"
#include "platform/WindowRegistry.h"

namespace zv {

namespace {

// A static inside a function, so that it is made on first use and SetUrlOpener and FollowLink
// share one object.
SponsorWebSite::UrlOpener& urlOpener() {
  static SponsorWebSite::UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return opener;
}

}  // namespace

QUrl SponsorWebSite::SponsorPage() { return QUrl(QStringLiteral("qrc:/SponsorsV10.htm")); }

void SponsorWebSite::SetUrlOpener(UrlOpener opener) {
  // An empty function restores the desktop's browser, so FollowLink can call the opener without a
  // test.
  urlOpener() = opener ? std::move(opener) : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

SponsorWebSite::SponsorWebSite() {
  setCaption(QStringLiteral("Sponsors"));
  resize(twipsToPixels(13680), twipsToPixels(10260));

  Toolbar1 = new QToolBar(this);
  placeTwips(Toolbar1, 0, 0, 13680, 660);
  const WindowCommands::Handlers handlers = {{CommandId::SponsorBack, [this] { Back_Click(); }},
                                             {CommandId::SponsorForward, [this] { Forward_Click(); }},
                                             {CommandId::SponsorPage, [this] { Directory_Click(); }}};
  Commands = std::make_unique<WindowCommands>(*this, QStringLiteral("SponsorWebSite"), handlers);
  BackButton = Commands->action(CommandId::SponsorBack);
  ForwardButton = Commands->action(CommandId::SponsorForward);
  DirectoryButton = Commands->action(CommandId::SponsorPage);
  BackButton->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  ForwardButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  DirectoryButton->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
  Commands->addToToolbar(*Toolbar1, ToolbarCommands);
  // There is no history yet; the browser's signals enable these two later.
  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);

  ProgressBar1 = new QProgressBar(Toolbar1);
  placeTwips(ProgressBar1, 2880, 120, 2535, 255);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();

  WebBrowser1 = new QTextBrowser(this);
  placeTwips(WebBrowser1, 120, 750, 9495, 6855);
  // The page sets its heading's colour and its links take the palette's: it is a white sheet on
  // every desktop, as the topic pages are, so that both read on a dark one too.
  QPalette sheet = WebBrowser1->palette();
  sheet.setColor(QPalette::Base, Qt::white);
  sheet.setColor(QPalette::Text, Qt::black);
  sheet.setColor(QPalette::Link, QColor(0x00, 0x00, 0xcc));
  sheet.setColor(QPalette::LinkVisited, QColor(0x55, 0x1a, 0x8b));
  WebBrowser1->setPalette(sheet);
  // Every link goes through FollowLink, so that nothing outside the bundled pages loads here.
  WebBrowser1->setOpenLinks(false);
  WebBrowser1->setOpenExternalLinks(false);
  connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
  // Each page arrives with a fresh root frame that has no clearance, so the margin is set again on
  // each change of source.
  connect(WebBrowser1, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    applyTextClearance();
    WebBrowser1_NavigateComplete2(url);
  });
  connect(WebBrowser1, &QTextBrowser::backwardAvailable, this,
          [this](bool available) { WebBrowser1_CommandStateChange(2, available); });
  connect(WebBrowser1, &QTextBrowser::forwardAvailable, this,
          [this](bool available) { WebBrowser1_CommandStateChange(1, available); });

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setSizeGripEnabled(false);
  placeTwips(StatusBar1, 0, 10005, 13680, 255);
  StatusPanel1 = new QLabel(StatusBar1);
  StatusBar1->addWidget(StatusPanel1);

  nameControls({{Toolbar1, "Toolbar1"},
                {ProgressBar1, "ProgressBar1"},
                {WebBrowser1, "WebBrowser1"},
                {StatusBar1, "StatusBar1"},
                {StatusPanel1, "StatusPanel1"}});
}

SponsorWebSite::~SponsorWebSite() = default;

void SponsorWebSite::Form_Load() { Navigate(SponsorPage()); }

void SponsorWebSite::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  // Opens filling the main window's area. A maximised child would make every child opened
  // after it maximised too, so the window takes the area's size instead.
  if (filledArea_) return;
  // Set at the first showing, so later ones keep the size the user gave the window.
  filledArea_ = true;
  if (QMdiSubWindow* sub = subWindow()) {
    if (QMdiArea* area = sub->mdiArea()) sub->setGeometry(area->viewport()->rect());
  }
  // Lays the controls out even when there was no area to fill.
  Form_Resize();
}

void SponsorWebSite::Form_Resize() {
  const int inset = WebBrowser1->x();
  const int browserWidth = std::max(0, width() - 2 * inset);
  // The browser's left edge doubles as the margin on the right and below; the maximum with 0 keeps
  // a very small window from giving a negative size.
  const int browserHeight = std::max(0, height() - WebBrowser1->y() - inset - twipsToPixels(10));
  WebBrowser1->resize(browserWidth, browserHeight);
  Toolbar1->resize(width(), Toolbar1->height());
  StatusBar1->setGeometry(0, height() - StatusBar1->height(), width(), StatusBar1->height());
  StatusPanel1->setMinimumWidth(browserWidth + 1);
}

void SponsorWebSite::Back_Click() {
  StatusPanel1->clear();
  WebBrowser1_DownloadBegin();
  WebBrowser1->backward();
  WebBrowser1_DownloadComplete();
}

void SponsorWebSite::Forward_Click() {
  StatusPanel1->clear();
  WebBrowser1_DownloadBegin();
  WebBrowser1->forward();
  WebBrowser1_DownloadComplete();
}

void SponsorWebSite::Directory_Click() {
  StatusPanel1->clear();
  Navigate(SponsorPage());
}

void SponsorWebSite::Navigate(const QUrl& url) {
  WebBrowser1_DownloadBegin();
  WebBrowser1_ProgressChange(0, 100);
  // setSource returns once the page is loaded, and sourceChanged is raised inside it, so the
  // status panel is filled before the bar is hidden.
  WebBrowser1->setSource(url);
  WebBrowser1_ProgressChange(100, 100);
  WebBrowser1_DownloadComplete();
}

void SponsorWebSite::KeepTextClearOf(const QRect& cover) {
  // 0 means no cover in the way. With the page's top at 100, its height 600 and a cover whose
  // bottom() is 299, the result is 299 + 1 - 100 = 200, since bottom() names the last row covered;
  // the limit is 600 - 120 = 480.
  int top = 0;
  const QMdiSubWindow* sub = subWindow();
  if (sub && sub->parentWidget() && !cover.isEmpty()) {
    const QRect page(WebBrowser1->viewport()->mapTo(sub->parentWidget(), QPoint(0, 0)),
                     WebBrowser1->viewport()->size());
    // A window over the page's upper left, where its text begins: the contents window at
    // start-up, or cascaded a little lower and to the right when opened again. The page keeps a
    // few lines in view below it however low it reaches.
    if (cover.intersects(page) && cover.top() < page.center().y() && cover.left() < page.center().x())
      top = std::clamp(cover.bottom() + 1 - page.top(), 0, std::max(0, page.height() - 120));
  }
  // An unchanged margin is not set again, which spares a new layout of the document.
  if (top == clearTop_) return;
  clearTop_ = top;
  applyTextClearance();
}

void SponsorWebSite::applyTextClearance() {
  QTextDocument* page = WebBrowser1->document();
  QTextFrameFormat format = page->rootFrame()->frameFormat();
  // Worked out from the document's own margin and not from the present top margin, so repeated
  // calls do not add up.
  format.setTopMargin(page->documentMargin() + clearTop_);
  page->rootFrame()->setFrameFormat(format);
}

void SponsorWebSite::FollowLink(const QUrl& link) {
  // A relative link gets the current page's scheme and folder, so it is judged as the bundled
  // address it leads to.
  const QUrl url = WebBrowser1->source().resolved(link);
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("qrc")) {
    Navigate(url);
  } else if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
    urlOpener()(url);
  }
}

void SponsorWebSite::WebBrowser1_CommandStateChange(int32_t command, bool enable) {
  if (command == 1)
    ForwardButton->setEnabled(enable);
  else if (command == 2)
    BackButton->setEnabled(enable);
}

void SponsorWebSite::WebBrowser1_DownloadBegin() { ProgressBar1->show(); }

void SponsorWebSite::WebBrowser1_DownloadComplete() { ProgressBar1->hide(); }

void SponsorWebSite::WebBrowser1_NavigateComplete2(const QUrl& url) {
  // The sponsors' page leaves the panel as it is: Directory_Click has cleared it, as Back_Click
  // and Forward_Click do before moving.
  if (url != SponsorPage()) StatusPanel1->setText(url.toString());
}

void SponsorWebSite::WebBrowser1_ProgressChange(int32_t progress, int32_t progressMax) {
  // The maximum goes first, because the bar ignores a value beyond it. Both are raised by one, so
  // 0 of 100 becomes 1 of 101 and 100 of 100 becomes 101 of 101. With a step each, a failure in
  // one does not stop the other.
  Step([&] { ProgressBar1->setMaximum(toInt32(static_cast<double>(progressMax) + 1)); });
  Step([&] { ProgressBar1->setValue(toInt32(static_cast<double>(progress) + 1)); });
}

void InstallSponsorWindow() {
  // The window is looked up when a placement asks for it, not when the provider is installed.
  SetSponsorWindowProvider([] { return static_cast<FormWindow*>(&Form<SponsorWebSite>()); });
}

}  // namespace zv

#pragma once
// The sponsor window: the bundled sponsors' page in a text browser, with Back, Forward and
// a button back to that page, a status bar that shows the address of any other page, and a
// progress bar while a page loads. It needs no network: links that leave the bundled pages
// open in the desktop's browser, and only when they are http or https addresses.
#include <QRect>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Commands.h"
#include "platform/FormWindow.h"

class QAction;
class QLabel;
class QProgressBar;
class QStatusBar;
class QTextBrowser;
class QToolBar;

namespace zv {

class SponsorWebSite : public FormWindow {
  Q_OBJECT

 public:
  SponsorWebSite();
  ~SponsorWebSite() override;

  // The sponsors' page.
  static QUrl SponsorPage();

  void Form_Load() override;
  void Form_Resize() override;
  // The toolbar's commands: Back, Forward and the sponsors' page; each clears the status panel.
  void Back_Click();
  void Forward_Click();
  void Directory_Click();

  // Browser events. Command 1 is forward, 2 back.
  void WebBrowser1_CommandStateChange(int32_t command, bool enable);
  void WebBrowser1_DownloadBegin();
  void WebBrowser1_DownloadComplete();
  void WebBrowser1_NavigateComplete2(const QUrl& url);
  void WebBrowser1_ProgressChange(int32_t progress, int32_t progressMax);

  // Shows a page inside the window, raising the download and navigation events.
  void Navigate(const QUrl& url);
  // Starts the page's text below `cover` (a window in front, in the main window area's
  // coordinates; empty: none) where it covers the top of the page, so that the page's first
  // lines stay whole in view.
  void KeepTextClearOf(const QRect& cover);
  // A link the user followed: bundled pages open here, http and https addresses in the
  // desktop's browser, anything else nowhere.
  void FollowLink(const QUrl& url);

  QToolBar* Toolbar1 = nullptr;
  // The toolbar's commands, one action each (framework/Commands.h), in the order of its buttons.
  std::unique_ptr<WindowCommands> Commands;
  static inline const std::vector<CommandId> ToolbarCommands = {
      CommandId::SponsorBack, CommandId::SponsorForward, CommandId::SponsorPage};
  QAction* BackButton = nullptr;
  QAction* ForwardButton = nullptr;
  QAction* DirectoryButton = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QTextBrowser* WebBrowser1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel1 = nullptr;

  // How outside addresses are opened (the desktop's browser unless a test replaces it).
  using UrlOpener = std::function<bool(const QUrl&)>;
  static void SetUrlOpener(UrlOpener opener);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void applyTextClearance();
  bool filledArea_ = false;
  int clearTop_ = 0;  // pixels of the page kept empty at its top
};

// Makes the layout's sponsor placement use this window.
void InstallSponsorWindow();

}  // namespace zv

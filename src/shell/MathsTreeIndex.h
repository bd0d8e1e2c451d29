#pragma once
// The contents window: the contents tree, the search box and list over the index file, and
// the dispatcher Contents that opens a topic window on the chosen sub-topic.
#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/FormWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zv {

// Outer size that the window always returns to, in twips, before the tree is widened to show
// its widest caption whole (ContentsWidthTwips).
constexpr int ContentsWindowWidth = 9330;
constexpr int ContentsWindowHeight = 5355;

class MathsTreeIndex : public FormWindow {
  Q_OBJECT

 public:
  MathsTreeIndex();
  ~MathsTreeIndex() override;

  // Opens topic number listPosition: its group's window on the matching sub-topic (made
  // CurrentForm and moved to the top-left corner), or the quiz on a question type. Sets
  // blankNode to -1 when nothing is opened (root, header, unbuilt group, outside 1 to 283);
  // showVal 0 does nothing at all.
  void Contents(int16_t listPosition, int16_t& blankNode, int16_t showVal);

  // Handlers.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Click();
  void Form_GotFocus();
  void TreeView1_NodeClick(QTreeWidgetItem* node);
  void Text1_Change();
  void List1_Click();

  // The outer width the window always returns to, in twips: ContentsWindowWidth and what the
  // tree was widened by.
  int ContentsWidthTwips() const { return ContentsWindowWidth + widenedTwips_; }

  // Tree nodes by their TopicNumber (1 to 283; null otherwise), and the number of a node.
  int NodeCount() const { return static_cast<int>(nodes_.size()); }
  QTreeWidgetItem* Node(int index) const;
  static int NodeIndex(const QTreeWidgetItem* node);
  static QString NodeKey(const QTreeWidgetItem* node);

  // The group table (entries 0 to 34), set up when the window loads.
  std::array<int16_t, 35> GroupHeader{};
  std::array<int16_t, 35> GroupFirst{};
  std::array<int16_t, 35> GroupLast{};

  QTreeWidget* TreeView1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QListWidget* List1 = nullptr;

  // The index items and whether the file has been read; they last for the whole run.
  static const QString IndexFileName;
  static std::array<QString, 301> IndexText;
  static bool IndexLoaded;
  // The index file's path when it could not be read (empty when it was).
  static QString UnreadableIndexPath;
  // The folder the index file is read from (its installed folder or the program's, unless set).
  static void SetIndexFolder(const QString& folder);
  // Forgets the items read, so that the next load reads the file again (tests).
  static void ForgetIndex();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SetUpGroupTable();
  // Where the index could not be read, the search list says so (its only entry).
  void ListUnreadableIndex();
  void BuildContentsTree();
  void AddContentsNodes();
  void OpenNode(QTreeWidgetItem* node, int16_t& blankNode);
  void SizeContentsWindow();
  // The "Search" label and the search box across the top of the list, and the list below: the
  // label as wide as its text needs in its font and the row as tall as the box's line, at least
  // as designed.
  void PlaceSearchRow();
  // Widens the tree, and the window with it, so that every caption shows whole.
  void WidenTreeToCaptions();
  QTreeWidgetItem* AddNode(const QString& parentKey, const QString& key, const QString& caption);

  std::vector<QTreeWidgetItem*> nodes_;
  QHash<QString, QTreeWidgetItem*> keyed_;
  bool sizing_ = false;
  int widenedTwips_ = 0;
};

// Shows the contents window in front with the caption "Contents : " and the title.
void LoadContentsList(const QString& programTitle);

}  // namespace zv

#include "shell/MathsTreeIndex.h"

#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "platform/AppSetup.h"
#include "platform/StepFailure.h"
#include "platform/WindowFonts.h"
#include "platform/WindowRegistry.h"
#include "quiz/QuestionTypes.h"
#include "shell/IndexFile.h"
#include "shell/SearchWords.h"
#include "shell/TopicGroups.h"

namespace zv {

namespace {

constexpr int NodeNumberRole = Qt::UserRole;
constexpr int NodeKeyRole = Qt::UserRole + 1;
constexpr int TopicNumberRole = Qt::UserRole;
// The tree's width as the window is laid out, before it is widened to its captions.
constexpr int TreeWidthTwips = 4455;

QString& indexFolder() {
  static QString folder;
  return folder;
}

// An entry of the search list: the list keeps its entries in alphabetical order, whatever
// the case of their letters.
class IndexEntry : public QListWidgetItem {
 public:
  IndexEntry(const QString& text, int topicNumber) : QListWidgetItem(text) {
    setData(TopicNumberRole, topicNumber);
  }
  bool operator<(const QListWidgetItem& other) const override {
    const int order = text().compare(other.text(), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : text() < other.text();
  }
};

}  // namespace

const QString MathsTreeIndex::IndexFileName = QStringLiteral("MathematicsIndex.txt");
std::array<QString, 301> MathsTreeIndex::IndexText;
bool MathsTreeIndex::IndexLoaded = false;
QString MathsTreeIndex::UnreadableIndexPath;

void MathsTreeIndex::SetIndexFolder(const QString& folder) { indexFolder() = folder; }

void MathsTreeIndex::ForgetIndex() {
  for (QString& item : IndexText) item.clear();
  IndexLoaded = false;
  UnreadableIndexPath.clear();
}

MathsTreeIndex::MathsTreeIndex() {
  setCaption(QStringLiteral("Contents"));
  resize(twipsToPixels(9240), twipsToPixels(4920));

  TreeView1 = new QTreeWidget(this);
  TreeView1->setHeaderHidden(true);
  TreeView1->setColumnCount(1);
  SetControlFont(*TreeView1, Arial(8.25));
  placeTwips(TreeView1, 120, 120, TreeWidthTwips, 4695);

  Label1 = new QLabel(QStringLiteral("Search"), this);
  Text1 = new QLineEdit(this);
  Label1->setBuddy(Text1);  // the search box is named by its label
  List1 = new QListWidget(this);
  List1->setSortingEnabled(true);
  // A result longer than the list is wide goes on over as many lines as it needs, never cut.
  List1->setWordWrap(true);
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Neither list has a caption on the window: a screen reader is given what each holds.
  TreeView1->setAccessibleName(QStringLiteral("Contents"));
  List1->setAccessibleName(QStringLiteral("Search results"));
  PlaceSearchRow();

  connect(TreeView1, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

  nameControls({{TreeView1, "TreeView1"}, {Label1, "Label1"}, {Text1, "Text1"}, {List1, "List1"}});
  // Enter on a node or on a search result opens it, as a click does.
  TreeView1->installEventFilter(this);
  List1->installEventFilter(this);
}

void MathsTreeIndex::PlaceSearchRow() {
  placeTwips(Label1, 4680 + widenedTwips_, 120, 735, 375);
  placeTwips(Text1, 5520 + widenedTwips_, 120, 3555, 375);
  placeTwips(List1, 4680 + widenedTwips_, 600, 4455, 4155);
  // A large font: the row as tall as the box's line needs, the list below it the shorter.
  const int rowHeight = std::max(Text1->height(), Text1->sizeHint().height());
  if (rowHeight > Text1->height()) {
    Label1->resize(Label1->width(), rowHeight);
    Text1->resize(Text1->width(), rowHeight);
    const int listTop = Text1->geometry().bottom() + 1 + twipsToPixels(105);
    List1->setGeometry(List1->x(), listTop, List1->width(), List1->geometry().bottom() + 1 - listTop);
  }
  const int wanted = Label1->sizeHint().width();
  if (wanted <= Label1->width()) return;
  // The label takes the width its text needs, the box the rest of the row.
  const int right = Text1->geometry().right();
  Label1->resize(wanted, Label1->height());
  const int boxLeft = Label1->geometry().right() + 1 + twipsToPixels(105);
  Text1->setGeometry(boxLeft, Text1->y(), std::max(right - boxLeft + 1, 0), Text1->height());
}

void MathsTreeIndex::changeEvent(QEvent* event) {
  FormWindow::changeEvent(event);
  // The desktop's font changed while the window is open: the tree's captions and the "Search"
  // label fit it again.
  if (event->type() == QEvent::FontChange && Label1 && Text1 && List1) WidenTreeToCaptions();
}

bool MathsTreeIndex::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && watched == TreeView1 && TreeView1->currentItem()) {
      TreeView1_NodeClick(TreeView1->currentItem());
      return true;
    }
    if (enter && watched == List1 && List1->currentItem()) {
      List1->currentItem()->setSelected(true);
      List1_Click();
      return true;
    }
  }
  return FormWindow::eventFilter(watched, event);
}

MathsTreeIndex::~MathsTreeIndex() = default;

void MathsTreeIndex::Form_Load() {
  Step([] {
    nav::TopicRangeFirst[0] = 1;
    nav::TopicRangeLast[0] = 253;
  });
  Step([this] { SetUpGroupTable(); });
  Step([this] { BuildContentsTree(); });
  WidenTreeToCaptions();
  List1->clear();
  if (!IndexLoaded) {
    const int first = nav::TopicRangeFirst[0];
    // The topics' items, then the quiz's header's and its question types'.
    const int last = ContentsNodeCount;
    const QString path =
        indexFolder().isEmpty() ? dataFilePath(IndexFileName) : QDir(indexFolder()).filePath(IndexFileName);
    // A missing or unreadable file leaves every item empty; the search list says why.
    const std::optional<std::vector<QString>> items = ReadIndexFile(path, last - first + 1);
    UnreadableIndexPath = items ? QString() : path;
    const std::vector<QString> read = items.value_or(std::vector<QString>());
    for (std::size_t k = 0; k < read.size(); ++k)
      Step([&] { checkedAt(IndexText, first + static_cast<long long>(k)) = read[k]; });
    IndexLoaded = true;
  }
  ListUnreadableIndex();
}

void MathsTreeIndex::ListUnreadableIndex() {
  if (UnreadableIndexPath.isEmpty()) return;
  auto* note =
      new QListWidgetItem(QStringLiteral("The search index could not be read:\n%1").arg(UnreadableIndexPath));
  note->setFlags(Qt::NoItemFlags);  // a note, not a topic to open
  List1->addItem(note);
}

void MathsTreeIndex::WidenTreeToCaptions() {
  // A caption wider than its column is cut short with "...": the column takes the widest node's
  // indent and caption, with the delegate's margins, and the tree its frame and scroll bar.
  const QFontMetrics metrics(TreeView1->font());
  const int margin = TreeView1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, TreeView1) + 1;
  int widest = 0;
  for (QTreeWidgetItem* node : nodes_) {
    if (node == nullptr) continue;
    int depth = TreeView1->rootIsDecorated() ? 1 : 0;
    for (const QTreeWidgetItem* up = node->parent(); up != nullptr; up = up->parent()) ++depth;
    widest = std::max(
        widest, depth * TreeView1->indentation() + metrics.horizontalAdvance(node->text(0)) + 2 * margin);
  }
  const int frame = 2 * TreeView1->frameWidth() +
                    TreeView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, TreeView1);
  const int designWidth = twipsToPixels(TreeWidthTwips);
  widenedTwips_ = pixelsToTwips(std::max(0, widest + frame + 1 - designWidth));
  placeTwips(TreeView1, 120, 120, TreeWidthTwips + widenedTwips_, 4695);
  PlaceSearchRow();
  SizeContentsWindow();
}

void MathsTreeIndex::SetUpGroupTable() {
  GroupHeader.fill(0);
  GroupFirst.fill(0);
  GroupLast.fill(0);
  for (int g = 1; g <= GroupCount; ++g) GroupHeader[g] = TopicGroupAt(g).header;
  for (int g = 1; g < GroupCount; ++g) {
    GroupFirst[g] = static_cast<int16_t>(GroupHeader[g] + 1);
    GroupLast[g] = static_cast<int16_t>(GroupHeader[g + 1] - 1);
  }
}

QTreeWidgetItem* MathsTreeIndex::AddNode(const QString& parentKey, const QString& key,
                                         const QString& caption) {
  QTreeWidgetItem* parent = parentKey.isEmpty() ? nullptr : keyed_.value(parentKey, nullptr);
  auto* node = new QTreeWidgetItem(QStringList(caption));
  if (parent)
    parent->addChild(node);
  else
    TreeView1->addTopLevelItem(node);
  nodes_.push_back(node);
  node->setData(0, NodeNumberRole, static_cast<int>(nodes_.size()));
  if (!key.isEmpty()) {
    node->setData(0, NodeKeyRole, key);
    keyed_.insert(key, node);
  }
  return node;
}

void MathsTreeIndex::BuildContentsTree() {
  TreeView1->clear();
  nodes_.clear();
  keyed_.clear();
  QTreeWidgetItem* root = AddNode(QString(), QString::fromLatin1(RootKey), ContentsNodeCaption(1));
  TreeView1->scrollToItem(root);
  AddContentsNodes();
}

void MathsTreeIndex::AddContentsNodes() {
  QString headerKey;
  for (int n = 2; n <= ContentsNodeCount; ++n) {
    const QString key = ContentsNodeKey(n);
    if (!key.isEmpty()) {
      QTreeWidgetItem* header = AddNode(QString::fromLatin1(RootKey), key, ContentsNodeCaption(n));
      headerKey = key;
      // Showing the first header opens the root; every group stays closed.
      if (n == 2) {
        TreeView1->expandItem(header->parent());
        TreeView1->scrollToItem(header);
      }
    } else {
      AddNode(headerKey, QString(), ContentsNodeCaption(n));
    }
  }
}

QTreeWidgetItem* MathsTreeIndex::Node(int index) const {
  if (index < 1 || index > NodeCount()) return nullptr;
  return nodes_[static_cast<std::size_t>(index - 1)];
}

int MathsTreeIndex::NodeIndex(const QTreeWidgetItem* node) {
  return node ? node->data(0, NodeNumberRole).toInt() : 0;
}

QString MathsTreeIndex::NodeKey(const QTreeWidgetItem* node) {
  return node ? node->data(0, NodeKeyRole).toString() : QString();
}

void MathsTreeIndex::Contents(int16_t listPosition, int16_t& blankNode, int16_t showVal) {
  if (showVal == 0) return;
  NumberMode = 0;
  nav::CurrentTopic = listPosition;
  const int n = listPosition;

  bool opened = false;
  for (int g = 1; g < GroupCount && !opened; ++g) {
    if (n < GroupFirst[g] || n > GroupLast[g]) continue;
    const TopicGroup& group = TopicGroupAt(g);
    FormWindow* window = nullptr;
    Step([&] { window = OpenWindow(QString::fromLatin1(group.window)); });
    if (!window) break;  // the group's window is not built: nothing opens
    Step([&] { checkedAt(SubTopic, group.slot) = n - GroupFirst[g]; });
    CurrentForm = window;
    opened = true;
  }

  // One node a question type, after the last topic and the quiz's header.
  const int quizFirst = nav::TopicRangeLast[0] + 2;
  const int quizLast = quizFirst + quiz::QuestionTypeCount - 1;
  if (!opened && n >= quizFirst && n <= quizLast && IsWindowRegistered(QString::fromLatin1(QuizWindowName))) {
    // Only a topic window or the quiz gives way: an editor or the workbench keeps its work.
    Step([] {
      FormWindow* current = CurrentForm.peek();
      if (IsDisposableTopicWindow(current)) current->requestClose();
    });
    FormWindow* quiz = nullptr;
    Step([&] { quiz = OpenWindow(QString::fromLatin1(QuizWindowName)); });
    Step([&] { checkedAt(SubTopic, QuizSlot) = n - quizFirst; });
    if (quiz) {
      // At the top left, where a topic window opens: the area would put it in its far corner.
      Step([quiz] { quiz->moveTwips(0, 0); });
      CurrentForm = quiz;
      Step([quiz] { CallProc1(quiz); });
      return;
    }
  }

  if (!opened) blankNode = FlagTrue;
  // A window closed meanwhile stays closed: moving it must not create it again.
  Step([] {
    if (FormWindow* current = CurrentForm.peek()) current->moveTwips(0, 0);
  });
}

void MathsTreeIndex::OpenNode(QTreeWidgetItem* node, int16_t& blankNode) {
  Step([&] {
    const int index = NodeIndex(node);
    Contents(toInt16(index), blankNode, FlagTrue);
  });
}

void MathsTreeIndex::TreeView1_NodeClick(QTreeWidgetItem* node) {
  int16_t flag = FlagFalse;
  OpenNode(node, flag);
  if (flag != FlagFalse) return;
  Step([] {
    if (FormWindow* current = CurrentForm.peek()) {
      current->bringToFront();
      CallProc1(current);
    }
  });
}

void MathsTreeIndex::Text1_Change() {
  List1->clear();
  if (!UnreadableIndexPath.isEmpty()) {
    ListUnreadableIndex();
    return;
  }
  // The text as typed, and as the topics name what a learner may call otherwise.
  const QStringList texts = SearchTexts(Text1->text(), LearnersSearchWords());
  const int first = nav::TopicRangeFirst[0];
  const int last = ContentsNodeCount;
  for (int i = first; i <= last; ++i) {
    Step([&] {
      const QString& item = checkedAt(IndexText, i);
      // An empty item never matches, not even an empty search text.
      if (SearchFinds(item, texts)) List1->addItem(new IndexEntry(item, i));
    });
  }
}

void MathsTreeIndex::List1_Click() {
  Step([this] {
    const QListWidgetItem* entry = List1->currentItem();
    if (!entry || !entry->isSelected()) failStep(RunError::InvalidCall);
    nav::CurrentTopic = toInt16(entry->data(TopicNumberRole).toInt());
  });
  int16_t flag = FlagFalse;
  Step([&] { Contents(nav::CurrentTopic, flag, FlagTrue); });
  Step([] {
    if (FormWindow* current = CurrentForm.peek()) {
      current->bringToFront();
      CallProc1(current);
    }
  });
  SizeContentsWindow();
}

void MathsTreeIndex::SizeContentsWindow() {
  // Setting the size runs Form_Resize again: the guard ends that second round at once.
  if (sizing_) return;
  sizing_ = true;
  Step([this] { setSizeTwips(ContentsWidthTwips(), ContentsWindowHeight); });
  sizing_ = false;
}

void MathsTreeIndex::Form_Activate() {
  SizeContentsWindow();
  nav::TopicRangeIndex = 0;
  DisableToolbar();
}

void MathsTreeIndex::Form_Resize() { SizeContentsWindow(); }

void MathsTreeIndex::Form_Click() { nav::TopicRangeIndex = 0; }

void MathsTreeIndex::Form_GotFocus() { nav::TopicRangeIndex = 0; }

void MathsTreeIndex::mousePressEvent(QMouseEvent* event) {
  FormWindow::mousePressEvent(event);
  Form_Click();
}

void MathsTreeIndex::focusInEvent(QFocusEvent* event) {
  FormWindow::focusInEvent(event);
  Form_GotFocus();
}

void LoadContentsList(const QString& programTitle) {
  MathsTreeIndex& contents = Form<MathsTreeIndex>();
  contents.showWindow();
  contents.bringToFront();
  contents.setCaption(QStringLiteral("Contents : ") + programTitle);
}

}  // namespace zv

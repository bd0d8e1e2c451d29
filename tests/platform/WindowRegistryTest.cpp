/*
 * Checks that windows are created and loaded on first use, unloaded and made afresh by a registry
 * shared across the program, and that captions and control arrays behave as their callers expect.
 * The sample windows record their handlers' runs in one global tally, which the fixture zeroes
 * before each of its tests. Afterwards it unloads the windows and runs posted events, so that
 * nothing carries over.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>

#include "platform/CaptionLabel.h"
#include "platform/WindowRegistry.h"
#include "support/PostedEvents.h"

namespace {

struct Counts {
  int loads = 0;
  int unloads = 0;
  int resizes = 0;
};
// Global because zv::Form creates the windows itself, leaving a test no chance to hand them a
// counter.
Counts counts;

class SampleWindow : public zv::FormWindow {
 public:
  void Form_Load() override {
    // The call below re-enters the registry in mid-load, so the window must already be registered
    // when Form_Load runs.
    ++counts.loads;
    // Naming itself while loading gives back this instance, not a second one.
    EXPECT_EQ(&zv::Form<SampleWindow>(), this);
  }
  void Form_Unload() override { ++counts.unloads; }
  void Form_Resize() override { ++counts.resizes; }
};

// Refuses to close by setting `cancel`.
class StubbornWindow : public zv::FormWindow {
 public:
  void Form_QueryUnload(bool& cancel) override { cancel = true; }
};

class WindowRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { counts = {}; }
  void TearDown() override {
    zv::WindowRegistry::instance().unloadAll();
    zv::test::RunPostedEvents();
  }
};

TEST_F(WindowRegistryTest, CreatesOnceOnFirstUseAndAfreshAfterUnload) {
  auto& registry = zv::WindowRegistry::instance();
  EXPECT_EQ(registry.find<SampleWindow>(), nullptr);
  registry.unload<SampleWindow>();  // closing a window that does not exist does nothing
  EXPECT_EQ(counts.loads, 0);

  SampleWindow* first = &zv::Form<SampleWindow>();
  EXPECT_EQ(&zv::Form<SampleWindow>(), first);
  EXPECT_EQ(counts.loads, 1);
  EXPECT_EQ(registry.loadedCount(), 1);

  registry.unload<SampleWindow>();
  EXPECT_EQ(counts.unloads, 1);
  EXPECT_EQ(registry.find<SampleWindow>(), nullptr);
  EXPECT_EQ(registry.loadedCount(), 0);

  zv::Form<SampleWindow>();
  // The load count shows that a new window was made; comparing addresses would not, as a freed
  // address can be used again.
  EXPECT_EQ(counts.loads, 2);
}

TEST_F(WindowRegistryTest, SizeInTwipsRunsResizeAtOnceOnlyWhenItChanges) {
  auto& window = zv::Form<SampleWindow>();
  // Fifteen twips make a pixel here: 10875 / 15 = 725. The resize is counted without any events
  // being run, so the handler has to run inside this call.
  window.setSizeTwips(10875, 8055);
  EXPECT_EQ(counts.resizes, 1);
  EXPECT_EQ(window.width(), 725);
  EXPECT_EQ(window.widthTwips(), 10875);
  window.setSizeTwips(10875, 8055);
  EXPECT_EQ(counts.resizes, 1);
}

TEST_F(WindowRegistryTest, ChildWindowsLiveInTheMainArea) {
  QMdiArea area;
  auto& registry = zv::WindowRegistry::instance();
  registry.setMdiArea(&area);
  auto& window = zv::Form<SampleWindow>();
  window.setCaption(QStringLiteral("FRACTIONS"));
  window.showWindow();
  ASSERT_NE(window.subWindow(), nullptr);
  EXPECT_EQ(window.caption(), QStringLiteral("FRACTIONS"));
  EXPECT_EQ(area.subWindowList().size(), 1);
  registry.unload<SampleWindow>();
  // The area is checked for emptiness only after posted events have run, as a subwindow may be
  // removed by a deferred delete.
  zv::test::RunPostedEvents();
  EXPECT_TRUE(area.subWindowList().isEmpty());
  // The registry outlives the local area, so it must let go of the pointer first.
  registry.setMdiArea(nullptr);
}

TEST_F(WindowRegistryTest, QueryUnloadCanKeepTheWindowOpen) {
  auto& window = zv::Form<StubbornWindow>();
  window.requestClose();
  EXPECT_NE(zv::WindowRegistry::instance().find<StubbornWindow>(), nullptr);
}

TEST(CaptionLabelTest, WritingTheCaptionRunsTheHandlerInsideTheWrite) {
  zv::CaptionLabel label;
  QString seen;
  // The handler reads the caption back from the label, so the new text must be stored before the
  // signal is sent.
  QObject::connect(&label, &zv::CaptionLabel::captionChanged, [&] { seen = label.caption(); });
  label.setCaption(QStringLiteral("4.70k"));
  EXPECT_EQ(seen, QStringLiteral("4.70k"));
}

TEST(ControlArrayTest, MissingElementFailsTheStatement) {
  zv::ControlArray<zv::CaptionLabel> labels;
  zv::CaptionLabel a;
  labels.add(&a);
  // Elements are numbered from 0 in the order added. With one element, index 2 fails before
  // setCaption is reached, and Step skips the rest and returns false.
  EXPECT_EQ(&labels(0), &a);
  bool reached = false;
  EXPECT_FALSE(zv::Step([&] {
    labels(2).setCaption(QStringLiteral("x"));
    reached = true;
  }));
  EXPECT_FALSE(reached);
}

// A keypad's array: each element named by its own index, whenever it came; a gap fails.
TEST(ControlArrayTest, SparseArrayNamesByIndexAndFailsAtAGap) {
  zv::SparseControlArray<zv::CaptionLabel> keys;
  zv::CaptionLabel three, fifteen;
  // One element is put in before the array is named and one after; both must end up with the name
  // and their own index. The size counts the elements present, 2, not the highest index.
  keys.put(3, &three);
  keys.setName(QStringLiteral("Digits"));
  keys.put(15, &fifteen);
  EXPECT_EQ(three.objectName(), QStringLiteral("Digits(3)"));
  EXPECT_EQ(fifteen.objectName(), QStringLiteral("Digits(15)"));
  EXPECT_EQ(&keys(15), &fifteen);
  EXPECT_EQ(keys.size(), 2u);
  EXPECT_FALSE(keys.contains(4));
  EXPECT_FALSE(zv::Step([&] { keys(4).setCaption(QStringLiteral("x")); }));
}

}  // namespace

namespace {

TEST_F(WindowRegistryTest, ReferenceToAnUnloadedWindowCreatesItAfresh) {
  zv::WindowRef current(&zv::Form<SampleWindow>());
  EXPECT_TRUE(current.is<SampleWindow>());
  zv::WindowRegistry::instance().unload<SampleWindow>();
  // peek only looks and gives null once the window is gone, while get creates it again, which
  // brings the loads to 2.
  EXPECT_EQ(current.peek(), nullptr);
  zv::FormWindow* again = current.get();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again, zv::WindowRegistry::instance().find<SampleWindow>());
  EXPECT_EQ(counts.loads, 2);
}

}  // namespace

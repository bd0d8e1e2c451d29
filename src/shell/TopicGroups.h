#pragma once
// The contents tree's topic numbers and groups: the 283 node captions, the 33 group headers
// with the window and slot of each group, the navigation values that Back and Forward step,
// and the registration of every window that has been built (WindowRegistration.h).
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "framework/WindowRegistration.h"

namespace zv {

class FormWindow;

constexpr int ContentsNodeCount = 283;  // root, 33 headers, 220 topics, 29 question types
constexpr int GroupCount = 33;          // group 33 is the self-assessment group
constexpr int16_t QuizSlot = 136;
constexpr const char* RootKey = "Mathematics";
constexpr const char* QuizWindowName = "AssessmentMaths";

struct TopicGroup {
  int16_t header;       // TopicNumber of the header node
  const char* key;      // the header node's key
  const char* caption;  // the header node's caption
  const char* window;   // the window that shows the group's topics
  int16_t slot;         // that window's TopicSlot
};

// Group g (1 to 33) of the table; another g fails (error 9).
const TopicGroup& TopicGroupAt(int g);

// Caption of node n (1 to 283) as the tree shows it; another n fails (error 9).
QString ContentsNodeCaption(int n);
// Key of node n: "Mathematics" for the root, the group key for a header, empty for a topic.
QString ContentsNodeKey(int n);
// The group (1 to 33) whose header is node n, or 0.
int HeaderGroup(int n);

// Navigation state shared by the contents window and the main window's Back and Forward.
namespace nav {
// The TopicNumber last dispatched or chosen in the search list.
inline int16_t CurrentTopic = 0;
// Only element 0 is used: 1 and 253, set when the contents window loads.
inline std::array<int16_t, 9> TopicRangeFirst{};
inline std::array<int16_t, 9> TopicRangeLast{};
inline int16_t TopicRangeIndex = 0;
// Puts the navigation values back to their start values.
void Reset();
}  // namespace nav

// Registers every window that is opened by name (WindowRegistration.h): the topic windows
// built so far, and the windows that are not topic windows. Each new window is added here.
void RegisterWindows();

// A topic window or the quiz: the windows that navigation may close without losing the
// learner's own work (editors and the workbench are never closed by it).
bool IsDisposableTopicWindow(const FormWindow* window);

}  // namespace zv

#pragma once
// Laying out a topic window: its page, input panel and caption panel; sizing its calculation
// page; showing its input pairs and extra buttons; placing the sponsor window. Lengths inside
// a window are pixels, window sizes and positions twips.
#include <QSize>
#include <cstdint>
#include <functional>

namespace zv {

class FormWindow;
class TopicWindow;

// The caption panel's designed width, twips.
constexpr int CaptionPanelWidthTwips = 1215;

// The current window as a topic window; fails (error 5) when it is none.
TopicWindow& CurrentTopic();

// Page and panels for the window's client size and the zoom. Failing statements are skipped.
void LayoutTopicForm(TopicWindow& form);
// Sizes CurrentForm's Calcbox for the page about to be drawn: at zoom 0 449 pixels wide with
// one unit per pixel vertically; zoomed 641 wide, twice its base height, 417 by the base
// height in units.
void SizeCalcbox();
// Hides input pairs 0 to count - 1, shows pairs 0 to LastInputIndex, then LastInputIndex := 0.
void ShowInputs(TopicWindow& form, int16_t count);
// Trigger(i) enabled and shown when show i is set, otherwise disabled and hidden.
void ShowTriggers(TopicWindow& form, bool show0, bool show1, bool show2);
// Places the sponsor window behind the others: at the top-left corner of the main window's
// area and within it (just beyond the corner when there is no area).
void FitSponsorWindow();

// The sponsor window, created when needed (the shell installs this; empty: no sponsor window).
void SetSponsorWindowProvider(std::function<FormWindow*()> provider);

// The main window's outer size in twips (the screen's when there is no main window).
QSize MainWindowSizeTwips();
// Centres a window on the main window (top and left in twips).
void CentreInMainWindow(FormWindow& window);

}  // namespace zv

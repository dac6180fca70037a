// The standard controls that take input, on a real form under the
// offscreen platform: which user actions and which code changes fire their
// events, how their values are bounded, and the splitter's drag.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Button.h"
#include "platform/vcl/ComboBox.h"
#include "platform/base/Exception.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ProgressBar.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/TrackBar.h"
#include "tests/support/ControlTesting.h"

namespace {

using fixtures::Make;

using InputControlsTest = fixtures::ShownFormTest;

// ------------------------------------------------------------ combo boxes

class ComboBoxTest : public InputControlsTest {
 protected:
  // The entries are added before OnChange is attached, so seen_ starts empty and records only what
  // a test does itself.
  void SetUp() override {
    InputControlsTest::SetUp();
    combo_ = Make<TComboBox>(Form(), &Form(), 10, 10, 132, 19);
    combo_->SetStyle(csDropDownList);
    for (const char* entry : {"EFFECT-none", "EFFECT-fade", "EFFECT-wipe", "EFFECT-slide"}) combo_->Items().Add(entry);
    // The index is read inside the handler, which proves that the control already holds the new
    // selection when the event fires.
    combo_->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, combo_);
      seen_.push_back(combo_->ItemIndex());
    };
  }

  TComboBox* combo_ = nullptr;
  std::vector<int> seen_;  // ItemIndex as each OnChange saw it
};

// Selecting by index, selecting by text and adding entries all move the selection or the list
// without OnChange, in contrast to the user's actions in the next test. The wrapper and the Qt
// widget are compared side by side, as each could hold its own index.
TEST_F(ComboBoxTest, ChangesFromCodeAreSilent) {
  EXPECT_EQ(combo_->ItemIndex(), -1);
  EXPECT_EQ(combo_->Combo()->currentIndex(), -1);
  combo_->SetItemIndex(2);
  EXPECT_EQ(combo_->ItemIndex(), 2);
  EXPECT_EQ(combo_->Text(), "EFFECT-wipe");
  EXPECT_EQ(combo_->Combo()->currentText().toStdString(), "EFFECT-wipe");
  combo_->SetItemIndex(-1);
  EXPECT_EQ(combo_->Combo()->currentIndex(), -1);
  EXPECT_EQ(combo_->Text(), "");
  // Setting the text to that of an existing entry selects it: EFFECT-fade is the second entry, so
  // the index becomes 1.
  combo_->SetText("EFFECT-fade");
  EXPECT_EQ(combo_->ItemIndex(), 1);
  combo_->Items().Add("EFFECT-more");  // the selection survives a change of the entries
  EXPECT_EQ(combo_->ItemIndex(), 1);
  EXPECT_EQ(combo_->Combo()->currentIndex(), 1);
  EXPECT_TRUE(seen_.empty());
}

TEST_F(ComboBoxTest, UserChoiceFiresOnChangeWithTheNewIndex) {
  combo_->SetItemIndex(0);
  // A real key press goes through the widget's own handling and steps from entry 0 to entry 1.
  QTest::keyClick(combo_->Combo(), Qt::Key_Down);
  EXPECT_EQ(combo_->ItemIndex(), 1);
  // A pick from the open list reaches the control as the combo's activation.
  emit combo_->Combo()->activated(3);
  // Emitting the signal does not move the Qt combo's own index, so the control has to take the 3
  // from the signal's argument.
  EXPECT_EQ(combo_->ItemIndex(), 3);
  EXPECT_EQ(seen_, (std::vector<int>{1, 3}));
}

TEST_F(ComboBoxTest, ErrorInTheHandlerReachesTheApplication) {
  combo_->OnChange = [](TObject*) { throw Exception("effect refused"); };
  emit combo_->Combo()->activated(1);
  // An exception must not travel up through Qt's event handling, so the control hands it to the
  // application, where the test collects it.
  EXPECT_EQ(fixtures::ReportedErrors(), (std::vector<std::string>{"effect refused"}));
  // The selection was made before the handler ran, and the handler's failure does not undo it.
  EXPECT_EQ(combo_->ItemIndex(), 1);
}

TEST_F(ComboBoxTest, IndexOutsideTheEntriesIsRefused) {
  // With four entries the valid indexes are 0 to 3, plus -1 for no selection, so 4 and -2 are the
  // nearest values outside.
  EXPECT_THROW(combo_->SetItemIndex(4), Exception);
  EXPECT_THROW(combo_->SetItemIndex(-2), Exception);
  EXPECT_THROW(combo_->Items().Strings(4), Exception);
  combo_->SetItemIndex(3);
  combo_->Items().Clear();
  // Index 3 has no entry after clearing, so the selection drops to -1 and does not point past the
  // end.
  EXPECT_EQ(combo_->ItemIndex(), -1);
  EXPECT_EQ(combo_->Combo()->count(), 0);
}

TEST_F(ComboBoxTest, StyleCountAndColoursReachTheWidget) {
  EXPECT_FALSE(combo_->Combo()->isEditable());
  combo_->SetStyle(csDropDown);
  EXPECT_TRUE(combo_->Combo()->isEditable());
  combo_->SetDropDownCount(14);
  EXPECT_EQ(combo_->Combo()->maxVisibleItems(), 14);
  // The number is 250 * 65536 + 250 * 256 + 250, one byte per channel. Grey reads the same in
  // either byte order, so it is the navy font colour below that shows red and blue are not
  // swapped.
  combo_->SetColor(16448250);  // grey 250
  combo_->Font().SetColor(clNavy);
  const QPalette palette = combo_->Combo()->palette();
  // Background and text each go to two palette roles, because an editable combo paints with Base
  // and Text and a plain list may paint with the button roles.
  EXPECT_EQ(palette.color(QPalette::Base), QColor(250, 250, 250));
  EXPECT_EQ(palette.color(QPalette::Button), QColor(250, 250, 250));
  EXPECT_EQ(palette.color(QPalette::Text), QColor(0, 0, 128));
  EXPECT_EQ(palette.color(QPalette::ButtonText), QColor(0, 0, 128));
}

// ------------------------------------------------------------- track bars

class TrackBarTest : public InputControlsTest {
 protected:
  // The bar is larger than the panel holding it and starts at -5, -3, so its edges are cut off on
  // each side. OnChange is attached last, which keeps the setup's own changes out of seen_.
  void SetUp() override {
    InputControlsTest::SetUp();
    auto* window = Make<TPanel>(Form(), &Form(), 4, 4, 66, 6);
    window->SetBevelOuter(bvNone);
    track_ = Make<TTrackBar>(Form(), window, -5, -3, 76, 10);
    track_->SetMin(330);
    track_->SetMax(768);
    track_->SetPosition(600);
    track_->SetLineSize(5);
    track_->SetPageSize(5);
    track_->SetThumbLength(9);
    track_->SetTickStyle(tsNone);
    track_->OnChange = [this](TObject*) { seen_.push_back(track_->Position()); };
  }

  TTrackBar* track_ = nullptr;
  std::vector<int> seen_;
};

TEST_F(TrackBarTest, UserMovesFireOnChange) {
  QSlider* slider = track_->Slider();
  EXPECT_EQ(slider->value(), 600);
  // The line size of 5 takes the position from 600 to 605.
  QTest::keyClick(slider, Qt::Key_Right);
  EXPECT_EQ(track_->Position(), 605);
  QTest::keyClick(slider, Qt::Key_End);
  EXPECT_EQ(track_->Position(), 768);
  QTest::keyClick(slider, Qt::Key_End);  // already there: no change
  // Two entries for three key presses: the second End finds the bar at its maximum and fires
  // nothing.
  EXPECT_EQ(seen_, (std::vector<int>{605, 768}));
}

TEST_F(TrackBarTest, DraggingTheThumbMovesThePosition) {
  QSlider* slider = track_->Slider();
  track_->SetPosition(330);
  // Moving to the minimum from code also fires OnChange, so that entry is dropped before the drag.
  seen_.clear();
  // At the minimum the 9-pixel thumb lies at the left end, so x = 4 is about its middle and the
  // press grabs it instead of paging.
  QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(4, 5));
  QTest::mouseMove(slider, QPoint(40, 5));
  QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(40, 5));
  ASSERT_FALSE(seen_.empty());
  // The thumb travels 76 - 9 = 67 pixels over a range of 438, so 36 pixels are worth about 235 and
  // end near 565. The wide bounds leave room for differences in the style's thumb geometry.
  EXPECT_GT(track_->Position(), 450);
  EXPECT_LT(track_->Position(), 650);
  EXPECT_EQ(seen_.back(), track_->Position());
}

// Unlike the combo box, the track bar reports changes made from code, but only real ones: the
// second 700 is silent, 5000 is cut to 768 and 0 is raised to 330.
TEST_F(TrackBarTest, CodeChangesFireOnChangeOnceAndAreClamped) {
  track_->SetPosition(700);
  track_->SetPosition(700);
  track_->SetPosition(5000);
  track_->SetPosition(0);
  EXPECT_EQ(seen_, (std::vector<int>{700, 768, 330}));
  EXPECT_EQ(track_->Slider()->value(), 330);
  // A narrower range carries the position along.
  track_->SetMin(400);
  EXPECT_EQ(track_->Position(), 400);
  // Being pushed along by a new minimum counts as a change of position, so OnChange fires for it
  // too.
  EXPECT_EQ(seen_.back(), 400);
}

TEST_F(TrackBarTest, DisabledBarIgnoresTheUser) {
  track_->SetEnabled(false);
  EXPECT_FALSE(track_->Slider()->isEnabled());
  QTest::keyClick(track_->Slider(), Qt::Key_Right);
  // The click lands near the right end, far from the thumb, where an enabled bar would move.
  QTest::mouseClick(track_->Slider(), Qt::LeftButton, {}, QPoint(70, 5));
  EXPECT_EQ(track_->Position(), 600);
  EXPECT_TRUE(seen_.empty());
  track_->SetEnabled(true);
  QTest::keyClick(track_->Slider(), Qt::Key_Right);
  // Only the key press made after enabling shows up, so input given while the bar was disabled is
  // dropped and not kept for later.
  EXPECT_EQ(seen_, (std::vector<int>{605}));
}

TEST_F(TrackBarTest, SettingsReachTheSlider) {
  track_->SetFrequency(5);
  track_->SetTickStyle(tsAuto);
  track_->SetTickMarks(tmBoth);
  QSlider* slider = track_->Slider();
  EXPECT_EQ(slider->tickPosition(), QSlider::TicksBothSides);
  EXPECT_EQ(slider->tickInterval(), 5);
  // The steps of 5 come from the line and page sizes given in SetUp, not from the tick frequency
  // set here.
  EXPECT_EQ(slider->singleStep(), 5);
  EXPECT_EQ(slider->pageStep(), 5);
  track_->SetTickStyle(tsNone);
  // Style and marks combine into one Qt setting: tsNone hides the ticks even though the marks are
  // still set to both sides.
  EXPECT_EQ(slider->tickPosition(), QSlider::NoTicks);
  track_->SetOrientation(trVertical);
  EXPECT_EQ(slider->orientation(), Qt::Vertical);
}

// The tick interval spans the whole range, leaving marks at the two ends only. It is derived from
// both limits, so it must be worked out again when either changes: 438 at first, then 670, then
// 500.
TEST_F(TrackBarTest, ManualTicksFollowTheRange) {
  track_->SetTickStyle(tsManual);
  QSlider* slider = track_->Slider();
  EXPECT_EQ(slider->tickInterval(), 768 - 330);
  track_->SetMax(1000);
  EXPECT_EQ(slider->tickInterval(), 1000 - 330);
  track_->SetMin(500);
  EXPECT_EQ(slider->tickInterval(), 1000 - 500);
}

// ---------------------------------------------------------- progress bars

TEST_F(InputControlsTest, ProgressBarStaysWithinItsRange) {
  // One range, a start and a number of equal steps. bigStep goes 3, 7 and then 11, cut to 10;
  // negativeStepStopsAtMin goes 5, 3 and then 1, raised to 2, where the remaining steps keep it.
  struct Case {
    const char* name;
    int min, max, start, step, steps;
    int expected;
  } cases[] = {
      {"fillOfFourPanels", 0, 4, 0, 1, 4, 4},
      {"stopsAtMax", 0, 4, 0, 1, 9, 4},
      {"bigStep", 0, 10, 3, 4, 2, 10},
      {"negativeStepStopsAtMin", 2, 10, 5, -2, 5, 2},
      {"noSteps", 0, 1, 1, 1, 0, 1},
  };
  // One bar serves the whole table, so each case also starts from the range and position the last
  // one left.
  auto* bar = Make<TProgressBar>(Form(), &Form(), 40, 390, 60, 18);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar->SetMin(c.min);
    bar->SetMax(c.max);
    // The range is set first because a position is cut to the limits in force when it is assigned,
    // which would otherwise be those of the previous case.
    bar->SetPosition(c.start);
    bar->SetStep(c.step);
    for (int i = 0; i < c.steps; ++i) bar->StepIt();
    EXPECT_EQ(bar->Position(), c.expected);
    EXPECT_EQ(bar->Bar()->value(), c.expected);
  }
  bar->SetMin(0);
  bar->SetMax(8);
  bar->SetPosition(-3);
  EXPECT_EQ(bar->Position(), 0);
  bar->SetPosition(6);
  bar->SetMax(4);  // a shorter range pulls the position in
  // The position of 6 lies beyond the new maximum of 4 and is pulled down without a further
  // SetPosition.
  EXPECT_EQ(bar->Position(), 4);
}

// ---------------------------------------------------------------- buttons

TEST_F(InputControlsTest, ButtonClickFiresOnClickOnce) {
  auto* button = Make<TButton>(Form(), &Form(), 10, 10, 75, 25);
  button->SetCaption("eff");
  EXPECT_EQ(button->Button()->text().toStdString(), "eff");
  int clicks = 0;
  button->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, button);
    ++clicks;
  };
  // The click goes to the real widget, so a count of 1 shows that the press and release together
  // fire OnClick once.
  QTest::mouseClick(button->Button(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // The space bar activates the focused button and must reach the same handler as the mouse.
  QTest::keyClick(button->Button(), Qt::Key_Space);
  EXPECT_EQ(clicks, 2);
  button->OnClick = [](TObject*) { throw Exception("routine failed"); };
  QTest::mouseClick(button->Button(), Qt::LeftButton);
  // As with the combo box, the handler's exception ends up with the application and does not
  // escape from the click.
  EXPECT_EQ(fixtures::ReportedErrors(), (std::vector<std::string>{"routine failed"}));
  // A hidden button takes no clicks and shows nothing.
  button->SetVisible(false);
  EXPECT_FALSE(button->Button()->isVisible());
}

// -------------------------------------------------------------- splitters

class SplitterTest : public InputControlsTest {
 protected:
  // Builds a body 400 wide that is shared out as 140 for the pane, 2 for the splitter and 258 for
  // the client panel. Pane and splitter are both aligned left in that order, which puts the
  // splitter against the pane's right edge; the client panel takes the rest.
  void SetUp() override {
    InputControlsTest::SetUp();
    body_ = Make<TPanel>(Form(), &Form(), 0, 24, 400, 276);
    body_->SetAlign(alClient);
    body_->SetBevelOuter(bvNone);
    pane_ = Make<TPanel>(Form(), body_, 0, 0, 140, 276);
    pane_->SetAlign(alLeft);
    pane_->SetMinWidth(80);
    pane_->OnResize = [this](TObject*) { paneResizes_.push_back(pane_->Width()); };
    splitter_ = Make<TSplitter>(Form(), body_, 140, 0, 2, 276);
    splitter_->SetAlign(alLeft);
    splitter_->SetColor(5570560);
    // This limit protects the space beyond the splitter, while the pane's own MinWidth of 80
    // limits the other direction.
    splitter_->SetMinSize(80);
    splitter_->OnMoved = [this](TObject*) { ++moves_; };
    client_ = Make<TPanel>(Form(), body_, 142, 0, 258, 276);
    client_->SetAlign(alClient);
  }

  // Presses on the splitter, moves by `dx` in steps, releases.
  void Drag(int dx) {
    QWidget* w = splitter_->Widget();
    // The press is at x = 1 inside the splitter, hence the extra pixel. Keeping the start in the
    // body's coordinates gives a fixed origin while the splitter itself moves.
    const int start = splitter_->Left() + 1;  // in the body's coordinates
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(1, 100));
    const int steps = 4;
    // For dx = 50 the offsets are 12, 25, 37 and 50; the division rounds the middle ones, but the
    // last is exactly dx. If the splitter has followed to 152 after the first move, the second is
    // sent at 141 + 25 - 152 = 14.
    for (int i = 1; i <= steps; ++i) {
      // Positions relative to where the splitter stands now, as Qt reports them.
      QTest::mouseMove(w, QPoint(start + dx * i / steps - splitter_->Left(), 100));
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(start + dx - splitter_->Left(), 100));
  }

  TPanel* body_ = nullptr;
  TPanel* pane_ = nullptr;
  TSplitter* splitter_ = nullptr;
  TPanel* client_ = nullptr;
  int moves_ = 0;
  std::vector<int> paneResizes_;
};

TEST_F(SplitterTest, FindsThePaneItTouches) {
  // Nobody tells the splitter which control to resize; it works this out from its alignment and
  // its neighbours, and the pane is the one on its left edge.
  EXPECT_EQ(splitter_->ResizedControl(), pane_);
  EXPECT_EQ(splitter_->Cursor(), crHSplit);
  EXPECT_EQ(splitter_->Widget()->cursor().shape(), Qt::SplitHCursor);
}

TEST_F(SplitterTest, DragWidensAndNarrowsThePane) {
  Drag(50);
  // 140 + 50 = 190. The splitter starts where the pane ends, and the client panel 2 pixels further
  // on at 192, so the three still fill the 400 of the body.
  EXPECT_EQ(pane_->Width(), 190);
  EXPECT_EQ(splitter_->Left(), 190);
  EXPECT_EQ(client_->Left(), 192);
  EXPECT_EQ(client_->Width(), 400 - 192);
  EXPECT_GT(moves_, 0);
  ASSERT_FALSE(paneResizes_.empty());
  // The number of resize events on the way is left open; only the last has to report the final
  // width.
  EXPECT_EQ(paneResizes_.back(), 190);

  paneResizes_.clear();
  Drag(-30);  // from where the pane now ends
  // The second drag starts from 190 and not from the original 140, so a splitter that kept its
  // first starting width would end at 110 or be off in some other way.
  EXPECT_EQ(pane_->Width(), 160);
  EXPECT_EQ(client_->Left(), 162);
}

TEST_F(SplitterTest, PaneStopsAtItsMinimumWidth) {
  // The pane would shrink to 40, but its minimum holds it at 80, and the splitter stops there too
  // instead of following the mouse.
  Drag(-100);
  EXPECT_EQ(pane_->Width(), 80);
  EXPECT_EQ(splitter_->Left(), 80);
  EXPECT_EQ(client_->Left(), 82);
}

TEST_F(SplitterTest, RestOfTheParentKeepsMinSize) {
  Drag(400);
  // The mouse asks for 540. The splitter's 2 pixels and the 80 kept for the client panel leave at
  // most 318 for the pane.
  EXPECT_EQ(pane_->Width(), 400 - 2 - 80);
  EXPECT_EQ(client_->Width(), 80);
}

TEST_F(SplitterTest, OnlyTheLeftButtonDrags) {
  QWidget* w = splitter_->Widget();
  QTest::mousePress(w, Qt::RightButton, {}, QPoint(1, 100));
  QTest::mouseMove(w, QPoint(40, 100));
  QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(40, 100));
  // The same press, move and release with the right button changes no width and fires no OnMoved.
  EXPECT_EQ(pane_->Width(), 140);
  EXPECT_EQ(moves_, 0);
}

}  // namespace

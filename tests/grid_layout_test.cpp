// The browsing window's grid layout, the left pane's button pairs and the
// two size sliders.
#include <gtest/gtest.h>

#include "app/MainWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/TrackBar.h"
#include "tests/support/ProgramBoot.h"

namespace {

using testing_support::ProgramTest;

// One row of window size and left pane width with the grid steps expected from it. hH and hW are
// half the grid area, qH and qW a quarter, and integer division drops remainders: 792 wide with a
// 140 pane gives hW = (792 - 140 - 2) / 2 = 325 and qW = 162, while 573 high gives hH = (573 - 24)
// / 2 = 274 and qH = 137.
struct GridCase {
  const char* name;
  int width, height, pane;
  int hH, qH, hW, qW;
};

class GridLayout : public ProgramTest, public ::testing::WithParamInterface<GridCase> {
 protected:
  // The base SetUp runs first, then the program is booted, because the test body dereferences
  // MainForm1 straight away.
  void SetUp() override {
    ProgramTest::SetUp();
    Boot();
  }
};

// Sets the pane before the window bounds and then runs the layout by hand, so the figures checked
// come from one pass over both final sizes.
TEST_P(GridLayout, PlacesEveryGridFromTheWindowAndPaneSizes) {
  const GridCase& c = GetParam();
  TMainForm1& m = *MainForm1;
  m.Panel5->SetWidth(c.pane);
  m.SetBounds(m.Left(), m.Top(), c.width, c.height);
  m.FormResize(nullptr);
  // Stops here if the pane did not take the requested width, since the column figures below are
  // derived from it and would fail for a misleading reason.
  ASSERT_EQ(m.Panel5->Width(), c.pane);

  EXPECT_EQ(m.Image2_1->Height(), c.hH);
  // The lower panel starts one pixel below the half height, whereas the lower rows of the four and
  // eight grids start exactly at hH.
  EXPECT_EQ(m.Image2_2->Top(), 1 + c.hH) << "the second panel fills the rest";

  TGKitMultimediaPlay* four[] = {m.Image4_1, m.Image4_2, m.Image4_3, m.Image4_4};
  for (auto* p : four) {
    EXPECT_EQ(p->Width(), c.hW);
    EXPECT_EQ(p->Height(), c.hH);
  }
  // Left columns start at 1 but right columns start at hW without an extra pixel, so with hW = 325
  // the first panel covers 1 to 325 and shares one pixel column with its neighbour.
  EXPECT_EQ(m.Image4_1->Left(), 1);
  EXPECT_EQ(m.Image4_2->Left(), c.hW);
  EXPECT_EQ(m.Image4_2->Top(), 2) << "the first row keeps its designed top";
  EXPECT_EQ(m.Image4_3->Top(), c.hH);
  EXPECT_EQ(m.Image4_4->Left(), c.hW);

  TGKitMultimediaPlay* eight[] = {m.Image8_1, m.Image8_2, m.Image8_3, m.Image8_4,
                                  m.Image8_5, m.Image8_6, m.Image8_7, m.Image8_8};
  // Left edges for four columns, used by both the eight and sixteen grids. Only the second has the
  // extra pixel: with hW = 325 and qW = 162 they are 1, 163, 325 and 487.
  const int columns[] = {1, c.qW + 1, c.hW, c.hW + c.qW};
  for (int k = 0; k < 8; ++k) {
    // k % 4 picks the column, so panels 1 to 4 form the upper row and 5 to 8 the lower one.
    EXPECT_EQ(eight[k]->Left(), columns[k % 4]) << "Image8_" << k + 1;
    EXPECT_EQ(eight[k]->Width(), c.qW);
    EXPECT_EQ(eight[k]->Height(), c.hH);
  }
  // One panel stands for each row here: the upper row sits at 2, as in the four grid, and the
  // lower one at hH.
  EXPECT_EQ(m.Image8_3->Top(), 2);
  EXPECT_EQ(m.Image8_6->Top(), c.hH);

  TGKitMultimediaPlay* sixteen[] = {m.Image16_1,  m.Image16_2,  m.Image16_3,  m.Image16_4,
                                    m.Image16_5,  m.Image16_6,  m.Image16_7,  m.Image16_8,
                                    m.Image16_9,  m.Image16_10, m.Image16_11, m.Image16_12,
                                    m.Image16_13, m.Image16_14, m.Image16_15, m.Image16_16};
  // Row tops follow the same pattern as the columns, so hH = 274 and qH = 137 give 1, 138, 274 and
  // 411. Here the first row is at 1, not at 2 as in the smaller grids.
  const int rows[] = {1, c.qH + 1, c.hH, c.hH + c.qH};
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(sixteen[k]->Left(), columns[k % 4]) << "Image16_" << k + 1;
    EXPECT_EQ(sixteen[k]->Top(), rows[k / 4]) << "Image16_" << k + 1;
    EXPECT_EQ(sixteen[k]->Width(), c.qW);
    EXPECT_EQ(sixteen[k]->Height(), c.qH);
  }
}

// The odd sizes exercise the rounding: height 331 leaves 307, which halves to 153 and quarters to
// 76, and width 357 leaves 215, giving 107 and 53. NarrowPane changes the pane alone, so only its
// widths differ from CreationSize.
INSTANTIATE_TEST_SUITE_P(Sizes, GridLayout,
                         ::testing::Values(GridCase{"CreationSize", 792, 573, 140, 274, 137, 325, 162},
                                           GridCase{"OddHeight", 792, 331, 140, 153, 76, 325, 162},
                                           GridCase{"OddWidth", 357, 573, 140, 274, 137, 107, 53},
                                           GridCase{"NarrowPane", 792, 573, 80, 274, 137, 355, 177},
                                           GridCase{"Largest", 1024, 768, 140, 372, 186, 441, 220}),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// Pins literal pixel positions at the size the window boots with, without setting any bounds, so a
// changed starting size shows up here and not in the parameterised cases.
TEST_F(ProgramTest, CreationSizeGivesTheDocumentedColumns) {
  Boot();
  TMainForm1& m = *MainForm1;
  m.FormResize(nullptr);
  EXPECT_EQ(m.Image16_2->Left(), 163);
  EXPECT_EQ(m.Image16_3->Left(), 325);
  EXPECT_EQ(m.Image16_4->Left(), 487);
  EXPECT_EQ(m.Image16_5->Top(), 138);
  EXPECT_EQ(m.Image16_13->Top(), 411);
  EXPECT_EQ(m.Image8_2->Left(), 163);
}

TEST_F(ProgramTest, SlidersSizeTheWindowAndTheBannerFollowsTheWidth) {
  Boot();
  TMainForm1& m = *MainForm1;
  const int left = m.Left(), top = m.Top();
  // 650 and 651 straddle the banner's limit: it is hidden at 650 and shown from 651. The order
  // also makes it go off again at 356 and come back at 1024.
  struct { int position; bool banner; } widths[] = {{650, false}, {651, true}, {356, false}, {1024, true}};
  for (const auto& w : widths) {
    m.TrackBar2->SetPosition(w.position);
    // The handler is called directly after the position is set, so the window must have the new
    // width by the time it returns.
    m.TrackBar2Change(nullptr);
    EXPECT_EQ(m.Width(), w.position);
    EXPECT_EQ(m.SLabel1->Visible(), w.banner) << "width " << w.position;
    EXPECT_EQ(m.Panel1->Left() + m.Panel1->Width(), w.position - 60) << "layout buttons stay anchored right";
  }
  m.TrackBar1->SetPosition(330);
  m.TrackBar1Change(nullptr);
  EXPECT_EQ(m.Height(), 330);
  // The height slider must leave the width from the last pass of the loop alone, and neither
  // slider may move the window's corner.
  EXPECT_EQ(m.Width(), 1024);
  EXPECT_EQ(m.Left(), left);
  EXPECT_EQ(m.Top(), top);
  // The window's resize event laid the grids out for the new size.
  EXPECT_EQ(m.Image16_5->Top(), (330 - 24) / 4 + 1);
  // Maximising and restoring never changes the banner.
  m.TrackBar2->SetPosition(600);
  m.TrackBar2Change(nullptr);
  m.SetWindowState(wsMaximized);
  m.SetWindowState(wsNormal);
  // At width 600 the banner is off, and passing through the wider maximised state must not leave
  // it switched on.
  EXPECT_FALSE(m.SLabel1->Visible());
}

TEST_F(ProgramTest, PaneResizeSizesTheButtonPairs) {
  Boot();
  TMainForm1& m = *MainForm1;
  // The expected values fit a button width of (pane - 8) / 2 and a right-hand start at pane / 2.
  // The odd pane of 201 shows the rounding: 193 / 2 gives 96 and 201 / 2 gives 100.
  struct { int pane, width, rightLeft; } cases[] = {{140, 66, 70}, {80, 36, 40}, {201, 96, 100}};
  for (const auto& c : cases) {
    m.Panel5->SetWidth(c.pane);
    m.Panel5Resize(nullptr);
    // The three pairs share width and right-hand start, but the left buttons of the first two
    // begin at different offsets, 5 and 4, which are checked after this loop.
    for (auto pair : {std::pair{m.SSButton12, m.SSButton13}, std::pair{m.SSButton18, m.SSButton22},
                      std::pair{m.SSButton19, m.SSButton20}}) {
      EXPECT_EQ(pair.first->Width(), c.width) << "pane " << c.pane << " " << pair.first->Name();
      EXPECT_EQ(pair.second->Width(), c.width);
      EXPECT_EQ(pair.second->Left(), c.rightLeft);
    }
    EXPECT_EQ(m.SSButton12->Left(), 5);
    EXPECT_EQ(m.SSButton18->Left(), 4);
    // The grids follow the pane.
    EXPECT_EQ(m.Image4_2->Left(), (m.Width() - c.pane - 2) / 2);
  }
}

}  // namespace

// The browsing window's controls that the user never sees: the voice player
// has no buttons, and the file, folder and drive lists behind the folder tree
// stay unseen at every window height, without covering the effect list.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "app/MainWindow1.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FolderView.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/MediaPlayer.h"
#include "platform/vcl/TrackBar.h"
#include "tests/support/ProgramBoot.h"

namespace {

using testing_support::ProgramTest;

bool IsOrInside(const QWidget* widget, const QWidget* control) {
  for (; widget; widget = widget->parentWidget())
    if (widget == control) return true;
  return false;
}

// The part of the control's box that its parents do not clip, in the
// window's coordinates.
QRect UnclippedBox(QWidget* window, QWidget* control) {
  QRect box(control->mapTo(window, QPoint(0, 0)), control->size());
  for (QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
    box &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
  return box;
}

// The points of the control's unclipped box, every 3 pixels, at which the
// window shows the control itself (or a widget inside it), and all of them.
struct Points {
  int showing = 0;
  int all = 0;
};
Points PointsShowing(QWidget* window, QWidget* control) {
  Points points;
  const QRect box = UnclippedBox(window, control);
  for (int y = box.top(); y <= box.bottom(); y += 3)
    for (int x = box.left(); x <= box.right(); x += 3) {
      ++points.all;
      if (control->isVisibleTo(window) && IsOrInside(window->childAt(x, y), control)) ++points.showing;
    }
  return points;
}

TEST_F(ProgramTest, VoicePlayerIsInvisibleWithoutButtons) {
  Boot();
  EXPECT_FALSE(MainForm1->MediaPlayer1->Visible());
  EXPECT_TRUE(MainForm1->MediaPlayer1->VisibleButtons().Empty());
}

class UnseenControls : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnseenControls, StayUnseenAndLeaveTheEffectListUncoveredAtEveryHeight) {
  Boot();
  ShowMainForm();
  TMainForm1& m = *MainForm1;
  m.Show();
  m.TrackBar1->SetPosition(GetParam());
  m.TrackBar1Change(nullptr);
  ProcessEvents();
  ASSERT_EQ(m.Height(), GetParam());
  QWidget* window = m.Widget();

  const std::vector<std::pair<std::string, TControl*>> unseen = {{"FileListBox1", m.FileListBox1},
                                                                  {"DirectoryListBox1", m.DirectoryListBox1},
                                                                  {"DriveComboBox1", m.DriveComboBox1},
                                                                  {"Label2", m.Label2}};
  for (const auto& [name, control] : unseen)
    EXPECT_EQ(PointsShowing(window, control->Widget()).showing, 0) << name << " shows through";

  for (const auto& [name, control] : std::vector<std::pair<std::string, TControl*>>{
           {"ComboBox1", m.ComboBox1}, {"FolderView1", m.FolderView1}}) {
    const Points points = PointsShowing(window, control->Widget());
    ASSERT_GT(points.all, 20) << name << " has room";
    EXPECT_EQ(points.showing, points.all) << name << " is covered";
  }
  if (GetParam() == 330) testing_support::SaveScreenshot(window, "browsing_window_height_330");
}

INSTANTIATE_TEST_SUITE_P(Heights, UnseenControls, ::testing::Values(573, 450, 380, 360, 345, 330),
                         [](const auto& info) { return "Height" + std::to_string(info.param); });

}  // namespace

// Pictures of the browsing window for a person to look at (saved under the
// build's test-output folder): a real page of pictures, a movie with its
// seek bar and a sound in each layout, the folder tree opened two levels
// deep, and the file-type and effect lists dropped down. Each picture is
// also checked for what must be on it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QWidget>
#include <set>
#include <string>

#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/FolderView.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "tests/support/BrowsingTest.h"

namespace {

using testing_support::BrowsingTest;
using testing_support::Click;
using testing_support::CopyMediaFixture;
using testing_support::NodeFor;
using testing_support::SaveScreenshot;
using testing_support::WritePicture;

// How many distinct colours a picture holds (a blank or unpainted one has few).
int Colours(const QImage& image) {
  std::set<QRgb> seen;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

class Screens : public BrowsingTest {};

TEST_F(Screens, APageOfPicturesAMovieAndASoundInEveryLayout) {
  const std::string d = Dir();
  CopyMediaFixture("image_jpeg_baseline.jpg", d + "/a_photo.jpg");
  CopyMediaFixture("movie_mpeg1.mpg", d + "/b_movie.mpg");
  CopyMediaFixture("sound_s16.wav", d + "/c_sound.wav");
  CopyMediaFixture("image_png_alpha.png", d + "/d_alpha.png");
  CopyMediaFixture("image_bmp_24bit.bmp", d + "/e_bitmap.bmp");
  CopyMediaFixture("image_tiff_lzw.tif", d + "/f_tiff.tif");
  CopyMediaFixture("image_pcx_24bit.pcx", d + "/g_pcx.pcx");
  for (int i = 0; i < 9; ++i)
    WritePicture(d + "/h" + std::to_string(i) + ".png", 0x204060u + 0x181008u * static_cast<unsigned>(i), 96, 64);
  BootAndBrowse();
  Click(MainForm1->SSButton18);  // the seek bar on
  ChooseFolder(d);
  for (int layout = 0; layout < layouts::kLayoutCount; ++layout) {
    const int n = layouts::kLayouts[static_cast<size_t>(layout)].panels;
    ChooseLayout(layout);
    ProcessEvents(400);
    const QImage shot = SaveScreenshot(MainForm1->Widget(), "browsing_page_" + std::to_string(n) + "_panels");
    EXPECT_EQ(shot.width(), 792);
    // The kinds that the page's panels took.
    EXPECT_EQ(layouts::MediaPanel(*MainForm1, layout, 1)->MediaType(), 1);
    if (n >= 2) EXPECT_EQ(layouts::MediaPanel(*MainForm1, layout, 2)->MediaType(), 3) << n;
    if (n >= 4) EXPECT_EQ(layouts::MediaPanel(*MainForm1, layout, 3)->MediaType(), 2) << n;
    const QImage first = layouts::MediaPanel(*MainForm1, layout, 1)->Widget()->grab().toImage();
    EXPECT_GT(Colours(first), 20) << "the photo is drawn in the first panel of " << n;
  }
}

TEST_F(Screens, TheFolderTreeTwoLevelsDeepWithItsOpenFolderImage) {
  BootAndBrowse();
  MainForm1->SetHeight(700);
  const std::string deep = Dir();  // /tmp/<folder>: two levels below the root
  TTreeNode* node = NodeFor(MainForm1->FolderView1, deep);
  ASSERT_NE(node, nullptr);
  MainForm1->FolderView1->SetSelected(node);
  node->Expand();
  ProcessEvents(100);
  EXPECT_EQ(node->SelectedIndex(), kOpenFolderImage);
  const QImage shot = SaveScreenshot(MainForm1->FolderView1->Widget(), "browsing_folder_tree");
  EXPECT_GT(Colours(shot), 4);
}

TEST_F(Screens, TheFileTypeAndEffectListsDroppedDown) {
  BootAndBrowse();
  const struct {
    TComboBox* TMainForm1::*list;
    const char* name;
    int entries;
  } cases[] = {{&TMainForm1::ComboBox3, "browsing_file_types_dropped", 13},
               {&TMainForm1::ComboBox1, "browsing_effects_dropped", 6}};
  for (const auto& c : cases) {
    QComboBox* combo = (MainForm1->*c.list)->Combo();
    combo->showPopup();
    ProcessEvents(100);
    QWidget* popup = combo->view()->window();
    ASSERT_TRUE(popup->isVisible()) << c.name;
    EXPECT_EQ(combo->count(), c.entries);
    // Every entry shows at once: no scrolling in the dropped list.
    EXPECT_GE(combo->view()->height() + 2, c.entries * combo->view()->sizeHintForRow(0)) << c.name;
    SaveScreenshot(popup, c.name);
    SaveScreenshot(MainForm1->Widget(), std::string(c.name) + "_window");
    combo->hidePopup();
    ProcessEvents(20);
  }
}

}  // namespace

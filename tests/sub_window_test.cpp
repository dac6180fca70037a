// The sub window: what its labels and buttons show for the selection, its
// five buttons (full screen, print, copy, open the folder, close), its drag
// area, and what becomes of a selected file that has gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTest>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "app/FullWindow1.h"
#include "app/Layouts.h"
#include "app/MainWindow1.h"
#include "app/SubWindow1.h"
#include "app/SubWindowText.h"
#include "app/TitleWindow1.h"
#include "controls/GradBox.h"
#include "platform/media/ImageEdit.h"
#include "platform/media/ImagePrint.h"
#include "platform/media/MultimediaPlay.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/FolderEntries.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShineSpeedButton.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/win/FileNameText.h"
#include "platform/win/Shell.h"
#include "tests/support/BrowsedFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BrowsedFolderTest;
using testing_support::Click;

// These are indices into layouts::kLayouts, not numbers of panels: the sixteen-panel layout has
// index 4.
constexpr int kOne = 0, kFour = 2, kSixteen = 4;  // layouts

// k counts from 1 in row order, as for the mini-map cells.
TGKitMultimediaPlay* PanelOf(int layout, int k) { return layouts::MediaPanel(*MainForm1, layout, k); }

// A picture with a different colour in every pixel, so that a copy that is
// cut, scaled or shifted shows.
QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x * 7 + y * 13) % 256));
  return image;
}

// Left half red, right half blue: easy to find on a rendered page.
QImage Halves(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.fillRect(0, 0, width / 2, height, Qt::red);
  // Takes the columns that the integer division leaves, so an odd width has no unpainted column.
  p.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
  return image;
}

// Adds picture saving and short access to the sub window to the fixture that browses a folder.
class SubWindow : public BrowsedFolderTest {
 protected:
  void SavePicture(const QImage& image, const std::string& name) {
    // The extension in the name chooses the format; the tests use PNG, which is lossless, so
    // pixels can be compared exactly. A failed ASSERT leaves just this helper, not the calling
    // test.
    ASSERT_TRUE(image.save(QString::fromStdString(folder_.File(name))));
  }
  // Dereferences the global pointer, so it may be called only once the sub window has been made.
  TSubForm1& Sub() { return *SubForm1; }
};

// ---- The mini-map ---------------------------------------------------------

TEST_F(SubWindow, EachMiniMapTilesItsPanelWithOneCellAPanelInRowOrder) {
  for (int layout = 0; layout < layouts::kLayoutCount; ++layout) {
    const int n = layouts::kLayouts[static_cast<size_t>(layout)].panels;
    TPanel* map = layouts::MiniMapPanel(Sub(), layout);
    // The panel of 82 x 62 is one pixel larger on all sides than the 80 x 60 area that the cells
    // fill.
    EXPECT_EQ(QRect(map->Left(), map->Top(), map->Width(), map->Height()), QRect(4, 6, 82, 62));
    // Starts as a null rectangle, which uniting ignores, so the first cell alone sets the initial
    // bounds.
    QRect covered;
    int area = 0;
    for (int k = 1; k <= n; ++k) {
      TShape* cell = layouts::MiniMapCell(Sub(), layout, k);
      EXPECT_EQ(cell->Parent(), map);
      // The name holds the number of panels and the cell's number, as in "Shape4_2" for the second
      // of four.
      EXPECT_EQ(cell->Name(), "Shape" + std::to_string(n) + "_" + std::to_string(k));
      const QRect r(cell->Left(), cell->Top(), cell->Width(), cell->Height());
      if (k > 1) {
        TShape* before = layouts::MiniMapCell(Sub(), layout, k - 1);
        // Row order: the next cell is to the right, or starts the next row.
        EXPECT_TRUE(r.left() > before->Left() || (r.left() == 1 && r.top() > before->Top())) << n << " " << k;
      }
      // Uniting gives the bounding box, which would also be right with holes between the cells;
      // that is why the areas are summed as well.
      covered |= r;
      area += r.width() * r.height();
    }
    EXPECT_EQ(covered, QRect(1, 1, 80, 60)) << n;
    // The cells have to add up to 4800 pixels, whether there is one of them or sixteen.
    EXPECT_EQ(area, 80 * 60) << n << ": no two cells overlap";
  }
}

// ---- The form ------------------------------------------------------------

TEST_F(SubWindow, TheFormHoldsItsDesignedLabelsFramesButtonsAndPrintSettings) {
  TSubForm1& sub = Sub();
  EXPECT_EQ(QRect(sub.GradBox1->Left(), sub.GradBox1->Top(), sub.GradBox1->Width(), sub.GradBox1->Height()),
            QRect(0, 0, 540, 75));
  EXPECT_EQ(sub.GradBox1->TopColor(), clSilver);
  EXPECT_EQ(sub.GradBox1->LastColor(), 4718592);
  EXPECT_EQ(sub.GradBox1->OutLineColor(), clBlue);
  EXPECT_TRUE(sub.GradBox1->DrawOutLine());
  EXPECT_FALSE(sub.GradBox1->Font3D());
  EXPECT_EQ(sub.GradBox1->GradStyle(), gsTopBottom);

  const struct {
    // A pointer to member, so the table can name its labels before it is applied to a form with
    // sub.*.
    TShadowLabel* TSubForm1::*label;
    QRect bounds;
    const char* caption;  // null: set by the refresh
    bool bold, centred;
  } labels[] = {
      {&TSubForm1::SLabel3, {96, 6, 35, 12}, "File ：", true, false},
      {&TSubForm1::SLabel5, {92, 20, 39, 12}, "Path ：", true, false},
      {&TSubForm1::SLabel4, {133, 6, 388, 12}, nullptr, false, false},
      {&TSubForm1::SLabel6, {133, 20, 396, 12}, nullptr, false, false},
      {&TSubForm1::SLabel2, {96, 42, 60, 12}, nullptr, false, true},
  };
  for (const auto& l : labels) {
    const TShadowLabel* label = sub.*l.label;
    SCOPED_TRACE(label->Name());
    EXPECT_EQ(QRect(label->Left(), label->Top(), label->Width(), label->Height()), l.bounds);
    // A null caption marks the labels that the refresh fills at run time; their text is tested
    // with the selections further down.
    if (l.caption) EXPECT_EQ(label->Caption(), l.caption);
    EXPECT_EQ(label->Font().Style().Contains(fsBold), l.bold);
    EXPECT_EQ(label->Alignment(), l.centred ? taCenter : taLeftJustify);
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(label->Layout(), tlCenter);
    EXPECT_EQ(label->Font().Color(), clWhite);
  }
  // Both bevels are 15 high and 14 apart, so the bottom line of the first and the top line of the
  // second share row 18.
  for (const auto& [bevel, bounds] : {std::pair{sub.Bevel1, QRect(90, 4, 430, 15)}, std::pair{sub.Bevel2, QRect(90, 18, 441, 15)}}) {
    EXPECT_EQ(QRect(bevel->Left(), bevel->Top(), bevel->Width(), bevel->Height()), bounds) << bevel->Name();
    EXPECT_EQ(bevel->Shape(), bsBox);
    EXPECT_EQ(bevel->Style(), bsLowered);
  }

  const struct {
    TShineSpeedButton* TSubForm1::*button;
    TPanel* TSubForm1::*panel;
    // There is no column for the top, as the buttons all sit at 0 in their holder.
    int left, width, height;
    const char* caption;
    const char* hint;
  } buttons[] = {
      {&TSubForm1::SSButton1, &TSubForm1::Panel20, 0, 88, 17, "ﾌﾙｽｸﾘｰﾝ", " フルスクリーン表示"},
      {&TSubForm1::SSButton4, &TSubForm1::Panel20, 88, 88, 17, "プリント", " プリント出力(イメージのみ)"},
      {&TSubForm1::SSButton5, &TSubForm1::Panel20, 176, 88, 17, "コピー", " クリップボードコピー(イメージのみ)"},
      {&TSubForm1::SSButton6, &TSubForm1::Panel20, 264, 88, 17, "フォルダ", " フォルダを開く"},
      {&TSubForm1::SSButton9, &TSubForm1::Panel12, 0, 16, 16, "×", " 閉じる"},
  };
  for (const auto& b : buttons) {
    const TShineSpeedButton* button = sub.*b.button;
    SCOPED_TRACE(button->Name());
    EXPECT_EQ(button->Parent(), sub.*b.panel);
    EXPECT_EQ(QRect(button->Left(), button->Top(), button->Width(), button->Height()),
              QRect(b.left, 0, b.width, b.height));
    EXPECT_EQ(button->Caption(), b.caption);
    // The hints begin with a space, which belongs to the text and is compared with it.
    EXPECT_EQ(button->Hint(), b.hint);
    EXPECT_TRUE(button->ShowHint());
    // Group 0 makes them plain push buttons that come up again after a click.
    EXPECT_EQ(button->GroupIndex(), 0);
    EXPECT_EQ(button->Cursor(), crHandPoint);
  }
  EXPECT_EQ(QRect(sub.Panel20->Left(), sub.Panel20->Top(), sub.Panel20->Width(), sub.Panel20->Height()),
            QRect(172, 41, 352, 17));
  EXPECT_EQ(QRect(sub.Panel12->Left(), sub.Panel12->Top(), sub.Panel12->Width(), sub.Panel12->Height()),
            QRect(522, 2, 16, 16));
  for (TPanel* holder : {sub.Panel20, sub.Panel12}) {
    EXPECT_EQ(holder->Color(), clBlack);
    EXPECT_EQ(holder->BevelOuter(), bvNone);
  }

  const TGKitImagePrint& print = *sub.GKitImagePrint1;
  // Fit to the paper, landscape and margins of 15 are what the print test measures again on the
  // finished page.
  EXPECT_EQ(print.PrintMode(), cwmPMPaperFitSize);
  EXPECT_EQ(print.PaperSize(), cwmPSDefault);
  EXPECT_EQ(print.PaperOrientation(), cwmPOLandscape);
  for (double margin : {print.MarginTop(), print.MarginBottom(), print.MarginLeft(), print.MarginRight()})
    EXPECT_DOUBLE_EQ(margin, 15.0);
  EXPECT_TRUE(print.HeaderText().isEmpty());
  EXPECT_TRUE(print.FooterText().isEmpty());
}

// ---- Kind labels and button states -------------------------------------

struct KindCase {
  const char* name;
  // The files are written before the folder is browsed; the names decide which one the first panel
  // gets.
  std::vector<std::pair<const char*, const char*>> files;  // fixture, name in the folder
  const char* kind;
  const char* fileLabel;
  bool viewAndFolder;  // full screen and open the folder
  bool printAndCopy;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Runs the browsing fixture once per kind of file.
class KindLabels : public SubWindow, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindLabels, TheFirstPanelGivesTheKindAndTheButtons) {
  const KindCase& c = GetParam();
  for (const auto& [fixture, name] : c.files) {
    // A marker, not a fixture's name: it asks for a file that cannot be decoded. Wrapping it in
    // std::string compares the text, where two char pointers would compare addresses.
    if (std::string(fixture) == "not-a-picture") {
      testing_support::WriteBrokenFile(folder_.File(name));
    } else {
      AddFixture(fixture, name);
    }
  }
  BrowseFolder();
  EXPECT_EQ(Sub().SLabel2->Caption(), c.kind);
  EXPECT_EQ(Sub().SLabel4->Caption(), c.fileLabel);
  // The folder is shown in every case, also when it is empty or the first file failed.
  EXPECT_EQ(Sub().SLabel6->Caption(), folder_.Path().string());
  EXPECT_EQ(Sub().SSButton1->Enabled(), c.viewAndFolder);
  EXPECT_EQ(Sub().SSButton6->Enabled(), c.viewAndFolder);
  EXPECT_EQ(Sub().SSButton4->Enabled(), c.printAndCopy);
  EXPECT_EQ(Sub().SSButton5->Enabled(), c.printAndCopy);
  // Closing does not depend on the selection.
  EXPECT_TRUE(Sub().SSButton9->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindLabels,
    ::testing::Values(KindCase{"Image", {{"image_jpeg_baseline.jpg", "a.jpg"}}, "イメージ", "a.jpg", true, true},
                      KindCase{"Movie", {{"movie_mpeg1.mpg", "a.mpg"}}, "ムービー", "a.mpg", true, false},
                      KindCase{"Sound", {{"sound_s16.wav", "a.wav"}}, "サウンド", "a.wav", true, false},
                      KindCase{"FailedFirstPanel",
                               {{"not-a-picture", "a.png"}, {"image_png_palette.png", "b.png"}},
                               "不明", "", false, false},
                      KindCase{"EmptyFolder", {}, "不明", "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SubWindow, APressOnASoundAfterAnImageSwitchesTheButtons) {
  AddFixture("image_png_palette.png", "a.png");
  AddFixture("sound_u8.wav", "b.wav");
  BrowseFolder();
  // With four panels both files are on the page together, so the selection changes by a press and
  // without turning the page.
  ChooseLayoutAndSettle(kFour);
  // Shows that copying was allowed for the image, so that the disabled button below is a real
  // change.
  ASSERT_TRUE(Sub().SSButton5->Enabled());
  Press(PanelOf(kFour, 2));
  EXPECT_EQ(Sub().SLabel2->Caption(), "サウンド");
  EXPECT_EQ(Sub().SLabel4->Caption(), "b.wav");
  EXPECT_TRUE(Sub().SSButton1->Enabled());
  EXPECT_FALSE(Sub().SSButton4->Enabled());
  EXPECT_FALSE(Sub().SSButton5->Enabled());
}

TEST_F(SubWindow, ANameThatIsNotUtf8KeepsItsBytesAndShowsTheReplacementMark) {
  // In UTF-8 the byte E9 would need two continuation bytes after it; a dot follows, so the name is
  // not valid UTF-8.
  const std::string name = "caf\xE9.png";
  testing_support::WritePicture(folder_.File(name), 0x336699);
  BrowseFolder();
  // The caption keeps the raw bytes, because the path of the selected file is built from it and
  // must still find the file.
  ASSERT_EQ(Sub().SLabel4->Caption(), name);
  EXPECT_EQ(SelectedFilePath(Sub()), folder_.File(name));
  ProcessEvents(20);
  const QImage shown = Sub().Widget()->grab().toImage();
  // Sets the text that should have been drawn for the raw name; if the window looks the same pixel
  // for pixel, the raw name was shown that way.
  Sub().SLabel4->SetCaption(win::DisplayText(name).toStdString());
  ProcessEvents(20);
  EXPECT_EQ(Sub().Widget()->grab().toImage(), shown) << "drawn as its display text";
  // The counter-check: another text must change the picture, otherwise the equality above would
  // prove nothing.
  Sub().SLabel4->SetCaption("cafe.png");
  ProcessEvents(20);
  EXPECT_NE(Sub().Widget()->grab().toImage(), shown);
}

// ---- Folder label and full path ------------------------------------------

struct FolderCase {
  const char* folder;  // as the file list names it
  const char* label;
  const char* path;  // of "a.png"
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.folder; }

// Pure text functions are tested here, so no program start is needed.
class FolderLabels : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderLabels, NoPathHoldsTwoSeparatorsInARow) {
  const FolderCase& c = GetParam();
  // A separator at the end is dropped, except when the folder is the root itself: "/mnt/usb/"
  // becomes "/mnt/usb", while "/" stays.
  const std::string label = sub_window::FolderLabelText(c.folder, "/");
  EXPECT_EQ(label, c.label);
  // Joining adds a separator just where the label does not end in one, so the root gives "/a.png"
  // and not "//a.png".
  EXPECT_EQ(vcl::folders::JoinPath(label, "a.png"), c.path);
}

INSTANTIATE_TEST_SUITE_P(Roots, FolderLabels,
                         ::testing::Values(FolderCase{"/", "/", "/a.png"},
                                           FolderCase{"/mnt/usb/", "/mnt/usb", "/mnt/usb/a.png"},
                                           FolderCase{"/run/media/me/CARD/", "/run/media/me/CARD",
                                                      "/run/media/me/CARD/a.png"},
                                           FolderCase{"/home/me/Photos", "/home/me/Photos", "/home/me/Photos/a.png"},
                                           FolderCase{"/mnt/usb/Photos", "/mnt/usb/Photos", "/mnt/usb/Photos/a.png"}));

TEST_F(SubWindow, AtTheRootTheFolderIsTheSeparatorAndTheShellGetsIt) {
  Browse("/");
  EXPECT_EQ(Sub().SLabel6->Caption(), "/");
  // What the root folder holds differs between machines, so the name is set by hand instead of
  // relying on a file there.
  Sub().SLabel4->SetCaption("a.png");
  EXPECT_EQ(SelectedFilePath(Sub()), "/a.png");
  // Enabled by hand for the same reason: the button's state would otherwise depend on what the
  // root's first panel shows.
  Sub().SSButton6->SetEnabled(true);
  Click(Sub().SSButton6);
  const auto calls = win::ShellLog();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file, "/");
}

TEST_F(SubWindow, ADeeperFolderIsShownAsItIs) {
  fs::create_directories(folder_.Path() / "Photos" / "2026");
  const std::string deeper = (folder_.Path() / "Photos" / "2026").string();
  // Copied before the folder is browsed, so the file is in the first listing.
  testing_support::CopyMediaFixture("image_png_palette.png", deeper + "/a.png");
  Browse(deeper);
  EXPECT_EQ(Sub().SLabel6->Caption(), deeper);
  EXPECT_EQ(SelectedFilePath(Sub()), deeper + "/a.png");
}

// ---- The five buttons -----------------------------------------------------

TEST_F(SubWindow, CopyPutsTheWholeImageOnTheClipboard) {
  // Odd and unequal sides make a swapped, cut or scaled copy show in the size or in the pixels.
  const QImage picture = Pattern(37, 23);
  SavePicture(picture, "pattern.png");
  BrowseFolder();
  // Emptied first, so that an image left from before cannot pass for the copy.
  QGuiApplication::clipboard()->clear();
  // Drops the sounds of the start and the browsing, so that the lists below hold just those of the
  // click.
  ClearCues();
  Click(Sub().SSButton5);
  // Brought to the source's format, as the clipboard may hand back another one whose pixels carry
  // a different alpha byte.
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  // Must stop the test on a mismatch, since the loop reads both images at the same coordinates.
  ASSERT_EQ(copied.size(), picture.size());
  int differing = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) differing += copied.pixel(x, y) != picture.pixel(x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(Voices(), std::vector<std::string>{"Vo_m15.wav"});
  EXPECT_EQ(Effects(), std::vector<std::string>{"Se_01.wav"});
  EXPECT_EQ(Sub().ImageEdit1->ImageWidth(), 0) << "the loaded image is discarded";
  EXPECT_TRUE(errors_.empty());
}

// Answers each modal dialog as it opens, in turn with the answers given
// (accept after the last one), and notes its class.
class DialogAnswerer {
 public:
  // Create it before the click that opens the dialogs: a modal dialog blocks that call, and the
  // timer then fires inside the dialog's own event loop. The timer stops when the object goes out
  // of scope.
  explicit DialogAnswerer(std::vector<bool> answers = {}) : answers_(std::move(answers)) {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // Without a modal dialog the cast gives null and the tick does nothing, so waiting between
      // two dialogs is harmless.
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        // The number of dialogs seen so far is the index of the next answer, so this must be read
        // before the push below. With {false, true} the first is rejected, the second accepted,
        // and so is whatever follows.
        const bool accept = seen_.size() >= answers_.size() || answers_[seen_.size()];
        seen_.push_back(dialog->metaObject()->className());
        if (accept) dialog->accept();
        else dialog->reject();
      }
    });
    timer_.start();
  }
  // The class names in the order in which the dialogs opened; the tests use their number.
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  QTimer timer_;
  std::vector<bool> answers_;
  std::vector<std::string> seen_;
};

TEST_F(SubWindow, PrintGoesThroughBothDialogsToALandscapePageWithinTheMargins) {
  SavePicture(Halves(300, 150), "halves.png");
  BrowseFolder();
  const std::string pdf = folder_.File("printed.pdf");
  // The print dialog offers printing to this file.
  Sub().GKitImagePrint1->Printer().setOutputFileName(QString::fromStdString(pdf));
  ClearCues();
  {
    // Lives just for this block, so it does not answer dialogs that open later.
    DialogAnswerer answerer;
    Click(Sub().SSButton4);
    ASSERT_EQ(answerer.Seen().size(), 2u) << "the page set-up, then the print dialog";
  }
  EXPECT_EQ(Voices(), std::vector<std::string>{"Vo_m14.wav"});
  // The message is built only on failure, when the list has a first entry.
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  ASSERT_TRUE(fs::exists(pdf));

  // The page read back at 72 dots an inch: a point a dot, 15 mm = 42.5 dots.
  const std::string png = folder_.File("page");
  // Needs the pdftoppm tool; if it is absent or fails, the result is not 0 and the test stops.
  // With -singlefile the tool adds just ".png" to the name given.
  ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "72", "-png", "-singlefile", QString::fromStdString(pdf),
                                           QString::fromStdString(png)}),
            0);
  const QImage page(QString::fromStdString(png + ".png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(page.width(), page.height()) << "landscape";
  QRect red, blue;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      // The thresholds accept slightly blended colours but leave out the mixed pixels where red
      // meets blue, so the two boxes stay apart.
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) red |= QRect(x, y, 1, 1);
      if (c.blue() > 200 && c.red() < 60 && c.green() < 60) blue |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(red.isEmpty());
  ASSERT_FALSE(blue.isEmpty());
  const QRect picture = red | blue;
  // 15 mm divided by 25.4 mm an inch, times 72 dots an inch, is about 42.5. The checks below allow
  // one dot for rounding.
  const double margin = 15.0 / 25.4 * 72.0;
  EXPECT_GE(picture.left(), margin - 1);
  EXPECT_GE(picture.top(), margin - 1);
  EXPECT_LE(picture.right(), page.width() - margin + 1);
  EXPECT_LE(picture.bottom(), page.height() - margin + 1);
  // Fitted to the area inside the margins: as high as it is (a 2:1 picture
  // on a landscape page fills the width), red left of blue.
  EXPECT_NEAR(picture.width(), page.width() - 2 * margin, 3);
  EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(), 2.0, 0.05);
  // Red has to end before blue begins, which rules out a mirrored or turned picture.
  EXPECT_LT(red.right(), blue.left());
}

struct CancelCase {
  const char* name;
  // The answers to the two dialogs, in the order in which they open.
  bool acceptPageSetup, acceptPrint;
  bool printed;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

// Combines the browsing fixture with the two answers as its parameter.
class PrintCancel : public SubWindow, public ::testing::WithParamInterface<CancelCase> {};

// The print dialog follows the page set-up whatever it answered; only the
// print dialog's cancel stops the printing.
TEST_P(PrintCancel, OnlyThePrintDialogDecides) {
  testing_support::WritePicture(folder_.File("a.png"), 0x808000, 40, 20);
  BrowseFolder();
  const std::string pdf = folder_.File("printed.pdf");
  Sub().GKitImagePrint1->Printer().setOutputFileName(QString::fromStdString(pdf));
  {
    // Both answers are handed over before the click, because the click does not return until both
    // dialogs are closed.
    DialogAnswerer answerer({GetParam().acceptPageSetup, GetParam().acceptPrint});
    Click(Sub().SSButton4);
    EXPECT_EQ(answerer.Seen().size(), 2u);
  }
  // The test's own folder holds no such file beforehand, so its existence shows that something was
  // printed.
  EXPECT_EQ(fs::exists(pdf), GetParam().printed);
  EXPECT_TRUE(errors_.empty());
  // Cancelling has to leave the sub window open.
  EXPECT_TRUE(Sub().Visible());
}

INSTANTIATE_TEST_SUITE_P(Answers, PrintCancel,
                         ::testing::Values(CancelCase{"PageSetupCancelled", false, true, true},
                                           CancelCase{"PrintCancelled", true, false, false},
                                           CancelCase{"BothCancelled", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The effect list's entries: "EFFECT-なし" first, then two with effects.
class FullScreen : public SubWindow, public ::testing::WithParamInterface<int> {};

TEST_P(FullScreen, OpensTheSelectedFileWithTheForwardEffect) {
  AddFixture("image_png_palette.png", "a.png");
  AddFixture("image_bmp_24bit.bmp", "b.bmp");
  BrowseFolder();
  ChooseLayoutAndSettle(kFour);
  PickEffect(GetParam());
  // The second panel is chosen so that the file shown cannot just be the first one by default.
  Press(PanelOf(kFour, 2));
  QString shownFile;
  // Starts at -1 because 0 is a real value here, the one for no effect.
  int shownEffect = -1;
  bool shown = false;
  // Set up before the click, which does not return while the full-screen window is open. The
  // callback runs meanwhile, notes the state while the window still shows the file, and closes it
  // so that the click can end.
  QTimer::singleShot(100, [&] {
    shown = FullForm1->Visible();
    shownFile = FullForm1->FullImage1->FileName();
    shownEffect = FullForm1->FullImage1->Effect();
    FullForm1->Close();
  });
  ClearCues();
  Click(Sub().SSButton1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(shownFile.toStdString(), folder_.File("b.bmp"));
  // The full-screen window takes the effect meant for going forwards, as the browsing window holds
  // it.
  EXPECT_EQ(shownEffect, MainForm1->EffectNext);
  // The first entry stands for no effect and gives 0; the other entries tested must give something
  // else.
  if (GetParam() == 0) EXPECT_EQ(shownEffect, 0);
  else EXPECT_NE(shownEffect, 0);
  EXPECT_FALSE(FullForm1->Visible());
  EXPECT_EQ(Voices(), std::vector<std::string>{"Vo_m12.wav"});
  EXPECT_TRUE(errors_.empty());
}

// The entry without an effect and two with one.
INSTANTIATE_TEST_SUITE_P(EffectEntries, FullScreen, ::testing::Values(0, 1, 4));

// Folder names that a command line would split or take for an option.
class AwkwardFolders : public SubWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(AwkwardFolders, TheFolderButtonHandsTheFolderAsOneArgument) {
  // The name is a single path component, so spaces, quotes, a line break or a leading dash stay
  // part of the folder's name.
  const fs::path folder = folder_.Path() / GetParam();
  fs::create_directory(folder);
  testing_support::CopyMediaFixture("image_png_palette.png", (folder / "a.png").string());
  Browse(folder.string());
  ClearCues();
  Click(Sub().SSButton6);
  EXPECT_EQ(Voices(), std::vector<std::string>{"Vo_m16.wav"});
  const auto calls = win::ShellLog();
  // Exactly one call: a name split at a space or a semicolon would not arrive whole in it.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].verb, "OPEN");
  EXPECT_EQ(calls[0].file, folder.string());
  EXPECT_EQ(calls[0].owner, Sub().Handle());
  // The address is turned back into a file name, so the encoding must also bring back bytes that
  // are not valid UTF-8.
  EXPECT_EQ(win::WideToFileName(calls[0].url.toLocalFile()), folder.string());
  EXPECT_EQ(MainForm1->OpenPath, folder.string());
}

// The cases cover word splitting, quoting, options, line ends, shell characters and a byte that is
// no UTF-8.
INSTANTIATE_TEST_SUITE_P(Names, AwkwardFolders,
                         ::testing::Values("two words", "say \"cheese\" 'now'", "-rf", "line\nbreak", "a;b $HOME",
                                           "not \xE9 utf-8"));

TEST_F(SubWindow, CloseHidesItAndARightPressBringsItBackUpToDate) {
  AddPictures(3);
  BrowseFolder();
  ChooseLayoutAndSettle(kFour);
  ASSERT_TRUE(Sub().Visible());
  ClearCues();
  Click(Sub().SSButton9);
  EXPECT_FALSE(Sub().Visible());
  EXPECT_EQ(Effects(), std::vector<std::string>{"Se_01.wav"});
  EXPECT_TRUE(Voices().empty());
  // A left press selects, but does not bring back a window that the user has closed.
  Press(PanelOf(kFour, 3), Qt::LeftButton);
  EXPECT_FALSE(Sub().Visible());
  EXPECT_EQ(Sub().SLabel4->Caption(), "p03.png") << "written while hidden";
  // A right press selects and also shows the window, which must already have the new file's name.
  Press(PanelOf(kFour, 2), Qt::RightButton);
  EXPECT_TRUE(Sub().Visible());
  EXPECT_EQ(Sub().SLabel4->Caption(), "p02.png");
}

TEST_F(SubWindow, AfterItsCloseButtonTheNextBrowseEntryShowsItWithCurrentContents) {
  AddPictures(3);
  BrowseFolder();
  ChooseLayoutAndSettle(kFour);
  // Closed by its own button, so it must stay hidden until something asks for it again.
  Click(Sub().SSButton9);
  ASSERT_FALSE(Sub().Visible());
  Press(PanelOf(kFour, 3), Qt::LeftButton);
  ASSERT_FALSE(Sub().Visible());
  // Back to the title window and in again: the browse entry shows it.
  Click(MainForm1->SSButton21);
  ProcessEvents(10);
  ASSERT_FALSE(Sub().Visible());
  Click(TitleForm1->SpeedButton1);
  ProcessEvents(10);
  EXPECT_TRUE(Sub().Visible());
  EXPECT_EQ(Sub().SLabel4->Caption(), "p03.png");
  EXPECT_EQ(Sub().SLabel2->Caption(), "イメージ");
  // A filled cell marks the selected panel, so the mini-map took part in the selection made while
  // the window was hidden.
  EXPECT_EQ(layouts::MiniMapCell(Sub(), kFour, 3)->Brush().Style(), bsSolid);
  EXPECT_TRUE(layouts::MiniMapPanel(Sub(), kFour)->Visible());
}

TEST_F(SubWindow, TheBackgroundDragsTheWindowAndTheButtonsDoNot) {
  AddPictures(1);
  BrowseFolder();
  const int left = Sub().Left(), top = Sub().Top();
  // The last argument is the distance moved, so the window is expected 30 to the right and 20 up.
  testing_support::Drag(Sub().GradBox1, QPoint(60, 70), QPoint(30, -20));
  EXPECT_EQ(Sub().Left(), left + 30);
  EXPECT_EQ(Sub().Top(), top - 20);
  // The label lets the drag through to the window, and the moves add up: 30 - 10 = 20 across and
  // -20 + 5 = -15 down.
  testing_support::Drag(Sub().SLabel4, QPoint(10, 5), QPoint(-10, 5));
  EXPECT_EQ(Sub().Left(), left + 20);
  EXPECT_EQ(Sub().Top(), top - 15);
  // Drags that start on these two panels must leave the window where the two moves before put it.
  testing_support::Drag(Sub().Panel1, QPoint(40, 30), QPoint(40, 40));
  testing_support::Drag(Sub().Panel20, QPoint(5, 5), QPoint(40, 40));
  EXPECT_EQ(Sub().Left(), left + 20);
  EXPECT_EQ(Sub().Top(), top - 15);
}

// ---- A selected file that has gone -------------------------------------

struct GoneCase {
  const char* name;
  // The action under test; it gets the sub window, as most of the actions are clicks on its
  // buttons.
  std::function<void(TSubForm1&)> act;
  bool messages;  // the standard box reports it; otherwise nothing at all
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class GoneFile : public SubWindow, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneFile, ActingOnItReportsClearlyAndTheWindowsGoOn) {
  SavePicture(Pattern(20, 10), "a.png");
  SavePicture(Pattern(30, 10), "b.png");
  BrowseFolder();
  ChooseLayoutAndSettle(kFour);
  // Selected while the file is still there, so the window goes on naming b.png after its removal.
  Press(PanelOf(kFour, 2));
  fs::remove(folder_.File("b.png"));
  // Gives the print case a place to write to, so that a page printed in spite of the missing file
  // would be found below.
  Sub().GKitImagePrint1->Printer().setOutputFileName(QString::fromStdString(folder_.File("gone.pdf")));
  // If a dialog opens in the print case, it is closed here; without this the test would wait for
  // an answer for ever.
  DialogAnswerer answerer;
  GetParam().act(Sub());
  if (GetParam().messages) {
    // Exactly one message, naming the file; the ASSERT keeps the next line from reading an empty
    // list.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("b.png"), std::string::npos) << errors_[0];
  } else {
    EXPECT_TRUE(errors_.empty());
  }
  EXPECT_FALSE(FullForm1->Visible());
  EXPECT_FALSE(fs::exists(folder_.File("gone.pdf")));
  // The windows still answer: another panel is selected and copied.
  Press(PanelOf(kFour, 1));
  EXPECT_EQ(Sub().SLabel4->Caption(), "a.png");
  QGuiApplication::clipboard()->clear();
  Click(Sub().SSButton5);
  // The two pictures differ in width, 20 against 30, so the size shows which one was copied.
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(20, 10));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, GoneFile,
    ::testing::Values(GoneCase{"Copy", [](TSubForm1& s) { Click(s.SSButton5); }, true},
                      GoneCase{"Print", [](TSubForm1& s) { Click(s.SSButton4); }, true},
                      GoneCase{"FullScreen", [](TSubForm1& s) { Click(s.SSButton1); }, true},
                      GoneCase{"DoubleClick",
                               [](TSubForm1&) {
                                 // Goes to the panel in the browsing window, so the sub window
                                 // passed in is not needed.
                                 QTest::mouseDClick(PanelOf(kFour, 2)->Widget(), Qt::LeftButton);
                               },
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Pictures of the windows ---------------------------------------------

TEST_F(SubWindow, ScreenshotsOfEachLayoutWithASelection) {
  // Sixteen pictures fill the largest layout, so the last panel of every layout has one to select.
  AddPictures(16);
  BrowseFolder();
  for (int layout = 0; layout < layouts::kLayoutCount; ++layout) {
    const int n = layouts::kLayouts[static_cast<size_t>(layout)].panels;
    ChooseLayoutAndSettle(layout);
    // The last panel is pressed, which differs from the first one in every layout with more than
    // one.
    Press(PanelOf(layout, n));
    ProcessEvents(30);
    EXPECT_TRUE(layouts::MiniMapPanel(Sub(), layout)->Visible());
    const QImage shot =
        testing_support::SaveScreenshot(Sub().Widget(), "sub_window_" + std::to_string(n) + "_panels");
    // The size is settled first, because the pixels below are read at fixed positions of the
    // window.
    ASSERT_EQ(shot.size(), QSize(540, 75));
    // The selected cell is filled white, the first cell (cleared) is not.
    TShape* selected = layouts::MiniMapCell(Sub(), layout, n);
    TPanel* map = layouts::MiniMapPanel(Sub(), layout);
    // The cell's position counts from the mini-map panel and the panel's from the window, so both
    // offsets are added before going to the middle of the cell.
    const QPoint centre(map->Left() + selected->Left() + selected->Width() / 2,
                        map->Top() + selected->Top() + selected->Height() / 2);
    EXPECT_EQ(shot.pixelColor(centre), QColor(Qt::white)) << n;
    // With a single panel the first cell is the selected one, so there is no cleared cell to
    // compare.
    if (n > 1) {
      TShape* first = layouts::MiniMapCell(Sub(), layout, 1);
      const QPoint firstCentre(map->Left() + first->Left() + first->Width() / 2,
                               map->Top() + first->Top() + first->Height() / 2);
      EXPECT_NE(shot.pixelColor(firstCentre), QColor(Qt::white)) << n;
    }
  }
}

TEST_F(SubWindow, ScreenshotOfASixteenPanelPageWithOnePanelSelected) {
  AddPictures(16);
  BrowseFolder();
  ChooseLayoutAndSettle(kSixteen);
  Press(PanelOf(kSixteen, 7));
  ProcessEvents(50);
  testing_support::SaveScreenshot(MainForm1->Widget(), "browsing_16_panels_selected");
  // The panel is grabbed by itself, so (1,1) lies in its own frame whatever its place on the page.
  const QImage shot = PanelOf(kSixteen, 7)->Widget()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::blue)) << "the selected panel's frame is blue";
  // The neighbour shows that the blue marks the selection and is not the usual colour of a frame.
  const QImage other = PanelOf(kSixteen, 6)->Widget()->grab().toImage();
  EXPECT_NE(other.pixelColor(1, 1), QColor(Qt::blue));
}

}  // namespace

// What the image edit and print controls tell the user when they cannot do
// their work: Japanese, naming the file, never the system's own text.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <functional>
#include <string>

#include "platform/media/ImageEdit.h"
#include "platform/media/ImagePrint.h"
#include "platform/base/Exception.h"
#include "tests/media_test_support.h"
#include "tests/support/ProgramBoot.h"
#include "tests/support/ScratchFolder.h"

namespace {

using media_test::Fixture;

// The message of the Exception `action` throws; empty when it throws none.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& error) {
    return error.Message();
  }
  return {};
}

// The file's own name as the messages show it, in 「」 with its whole path.
std::string Quoted(const QString& path) { return "「" + path.toStdString() + "」"; }

struct Case {
  const char* what;
  std::function<std::string()> message;  // runs the failing action
  std::function<std::string()> expected;
};

TEST(MediaEditPrintMessagesTest, FailuresNameTheFileInJapanese) {
  testing_support::EnsureQtApplication();
  fixtures::ScratchFolder folder("edit_print_messages");
  const QString picture = Fixture("image_bmp_24bit.bmp");
  const QString missingFolderPdf = QString::fromStdString(folder.File("no-such-folder/out.pdf"));

  const Case cases[] = {
      {"copy with nothing ever loaded",
       [] {
         TGKitImageEdit edit(nullptr);
         return MessageOf([&] { edit.CopyToClipboard(0, 0, 10, 10); });
       },
       [] { return std::string("コピーする画像が読み込まれていません"); }},
      {"copy after the named file failed to load",
       [] {
         TGKitImageEdit edit(nullptr);
         edit.SetInputFileName(Fixture("sound_s16.wav"));
         MessageOf([&] { edit.Load(); });
         return MessageOf([&] { edit.CopyToClipboard(0, 0, 10, 10); });
       },
       [] { return Quoted(Fixture("sound_s16.wav")) + "の画像が読み込まれていないため、コピーできません"; }},
      {"copy of an area outside the loaded picture",
       [&] {
         TGKitImageEdit edit(nullptr);
         edit.SetInputFileName(picture);
         edit.Load();
         // The name written after the load is not the picture's.
         edit.SetInputFileName(Fixture("missing.bmp"));
         return MessageOf([&] { edit.CopyToClipboard(100, 100, 10, 10); });
       },
       [&] { return Quoted(picture) + "の画像の外の範囲はコピーできません"; }},
      {"printing into a file that cannot be made",
       [&] {
         TGKitImagePrint print(nullptr);
         print.SetPdfOutputWithoutDialogs(missingFolderPdf);
         print.SetFileName(picture);
         return MessageOf([&] { print.StartPrint(); });
       },
       [&] { return Quoted(picture) + "の印刷を始められません"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.message(), c.expected());
  }
  EXPECT_FALSE(QFileInfo::exists(missingFolderPdf));
}

}  // namespace

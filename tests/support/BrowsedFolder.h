// Suites that act on a page of panels: the program booted and browsing, a
// scratch folder of real media files chosen through the directory list box,
// and the mouse presses and double-clicks a user makes on the panels.
#pragma once

#include <QtCore/qnamespace.h>
#include <string>
#include <vector>

#include "tests/support/ProgramBoot.h"
#include "tests/support/ScratchFolder.h"

class TGKitMultimediaPlay;

namespace testing_support {

class BrowsedFolderTest : public ProgramTest {
 protected:
  // Boots, shows the browsing window through the title window's browse
  // entry, and turns the click effects and the voices on. The shell only
  // records what it would open.
  void SetUp() override;
  void TearDown() override;

  // The folder the tests fill; its path ends without a separator.
  const fixtures::ScratchFolder& Folder() const { return folder_; }
  // Copies a file of tests/fixtures/media into the folder under `name`.
  void AddFixture(const std::string& fixture, const std::string& name);
  // `count` copies of a small picture, named p01.png, p02.png ...
  void AddPictures(int count);
  // Chooses the folder in the directory list box, which fills page 1.
  void Browse(const std::string& folder);
  void BrowseFolder() { Browse(Folder().Path().string()); }
  // Clicks the layout button of layout 0 to 4 (1 to 16 panels).
  void ChooseLayout(int layout);

  // A press (and release) with that button in the middle of the panel.
  void Press(TGKitMultimediaPlay* panel, Qt::MouseButton button = Qt::LeftButton);
  // A double-click as the mouse makes it: press, release, press, release.
  void DoubleClick(TGKitMultimediaPlay* panel);

  // The click effects and the voices played since the last ClearCues, by
  // their bare file names.
  std::vector<std::string> Effects() const;
  std::vector<std::string> Voices() const;
  void ClearCues();

 private:
  fixtures::ScratchFolder folder_{"orvanta-browsed"};
};

}  // namespace testing_support

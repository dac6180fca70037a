// A program test that browses a folder of its own through the real windows:
// boots the program, shows the browsing window as the title window's
// browse entry does, and chooses folders in the folder tree as the user does.
#pragma once

#include <string>
#include <vector>

#include "tests/support/BrowseFolder.h"
#include "tests/support/ProgramBoot.h"
#include "tests/support/ScratchFolder.h"

class TGKitMultimediaPlay;

namespace testing_support {

class BrowsingTest : public ProgramTest {
 protected:
  void SetUp() override;

  // Boots and opens the browsing window (the browse entry of the title window).
  void BootAndBrowse();
  // Selects the folder's node in the folder tree; fails the test when it has none.
  void ChooseFolder(const std::string& folder);
  // Clicks layout button 0 to 4 (1 to 16 panels).
  void ChooseLayout(int layout);
  // Picks an entry of a drop-down list as the user does.
  void PickFileType(int index);
  void PickEffect(int index);

  // The FileName of panel k (1 to N) of a layout, in the program's bytes.
  std::string PanelFile(int layout, int k) const;
  // What a blank panel's FileName reads: AppDir + "Black.bmp".
  std::string Blank() const { return ProgramDir() + "Black.bmp"; }

  fixtures::ScratchFolder folder_{"orvanta-browse"};
  std::string Dir() const { return folder_.Path().string(); }
};

}  // namespace testing_support

// Suites that act on a page of panels: a browsing test whose folder is
// chosen in the folder tree, with the mouse presses and double-clicks a user
// makes on the panels and the cues they play.
#pragma once

#include <QtCore/qnamespace.h>
#include <string>
#include <vector>

#include "tests/support/BrowsingTest.h"

class TGKitMultimediaPlay;

namespace testing_support {

class BrowsedFolderTest : public BrowsingTest {
 protected:
  // Boots and browses, and turns the click effects and the voices on. The
  // shell only records what it would open.
  void SetUp() override;
  void TearDown() override;

  // Copies a file of tests/fixtures/media into the folder under `name`.
  void AddFixture(const std::string& fixture, const std::string& name);
  // `count` small pictures, named p01.png, p02.png ...
  void AddPictures(int count);
  // Chooses the test's folder in the folder tree, which fills page 1.
  void BrowseFolder() { Browse(Dir()); }
  void Browse(const std::string& folder);
  // Clicks the layout button of layout 0 to 4 and lets the page settle.
  void ChooseLayoutAndSettle(int layout);

  // A press (and release) with that button in the middle of the panel.
  void Press(TGKitMultimediaPlay* panel, Qt::MouseButton button = Qt::LeftButton);
  // A double-click as the mouse makes it.
  void DoubleClick(TGKitMultimediaPlay* panel);

  // The click effects and the voices played since the last ClearCues, by
  // their bare file names.
  std::vector<std::string> Effects() const;
  std::vector<std::string> Voices() const;
  void ClearCues();
};

}  // namespace testing_support

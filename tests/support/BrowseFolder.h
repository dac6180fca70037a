// Helpers of the suites that browse folders in the real windows: the folder
// tree's node of a path (expanding the nodes down to it, as the user
// would), and small real media files written into a test's folder.
#pragma once

#include <string>
#include <vector>

class TFolderView;
class TTreeNode;

namespace testing_support {

// The node of `folder` (a full path) in the tree, expanding the nodes from
// the drive root down; null when some folder on the way has no node.
TTreeNode* NodeFor(TFolderView* tree, const std::string& folder);

// A picture of `width` x `height` in one colour (0xRRGGBB), in the format
// that the name's extension says (bmp, png, jpg), written with Qt.
void WritePicture(const std::string& path, unsigned rgb, int width = 32, int height = 24);
// Bytes that no decoder takes, under a media file's name.
void WriteBrokenFile(const std::string& path);
// Copies a file of tests/fixtures/media to `path`.
void CopyMediaFixture(const std::string& fixture, const std::string& path);

// "f00.bmp", "f01.bmp" ... written as pictures into `folder`; returns the names.
std::vector<std::string> WritePictures(const std::string& folder, int count, const std::string& extension = "bmp");

}  // namespace testing_support

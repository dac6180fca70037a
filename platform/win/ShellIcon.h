// The shell's file-information call, for the one question the program asks
// it: the index of a folder's icon in the system's small-icon image list.
//
// The image list here is the folder tree's own set of small images, in the
// order of the indexes below. No icon handle is ever made, so none has to
// be released.
#pragma once

#include <cstdint>

#include "platform/win/WinTypes.h"

using DWORD_PTR = std::uintptr_t;

// Indexes of the system's small-icon image list.
constexpr int kSysFolderIcon = 0;
constexpr int kSysOpenFolderIcon = 1;
constexpr int kSysComputerIcon = 2;
constexpr int kSysDriveIcon = 3;

constexpr UINT SHGFI_SMALLICON = 0x000000001;
constexpr UINT SHGFI_OPENICON = 0x000000002;
constexpr UINT SHGFI_SYSICONINDEX = 0x000004000;

struct SHFILEINFOA {
  void* hIcon = nullptr;  // never set: no handle is made
  int iIcon = 0;
  DWORD dwAttributes = 0;
  char szDisplayName[260] = {};
  char szTypeName[80] = {};
};

// With SHGFI_SYSICONINDEX, for a path that names a folder: sets iIcon to
// the folder's icon (the open one with SHGFI_OPENICON) and returns a value
// other than 0. For the empty text, a missing path, a file that is no
// folder or a call without SHGFI_SYSICONINDEX it returns 0 and leaves
// `info` alone. Links are followed.
DWORD_PTR SHGetFileInfoA(const char* path, DWORD fileAttributes, SHFILEINFOA* info, UINT infoSize, UINT flags);

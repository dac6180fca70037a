#include "platform/win/ShellIcon.h"

#include <sys/stat.h>

DWORD_PTR SHGetFileInfoA(const char* path, DWORD, SHFILEINFOA* info, UINT infoSize, UINT flags) {
  if (!path || !*path || !info || infoSize < sizeof(SHFILEINFOA) || !(flags & SHGFI_SYSICONINDEX)) return 0;
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) return 0;
  info->iIcon = (flags & SHGFI_OPENICON) ? kSysOpenFolderIcon : kSysFolderIcon;
  // Any value but 0 stands for the image list's handle.
  return 1;
}

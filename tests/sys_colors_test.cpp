// The system colours: the classic scheme, out-of-range indexes, and changes
// seen by the next lookup, also from other threads.
#include <gtest/gtest.h>

#include <thread>

#include "platform/win/SysColors.h"

namespace {

// The values are 0x00BBGGRR, so 0x808000 is teal and 0xE1FFFF a pale yellow. The test needs an
// unchanged table, which is why the test that alters colours puts them back.
TEST(SysColorsTest, ClassicSchemeByDefault) {
  const struct {
    int index;
    DWORD colour;
  } cases[] = {
      {COLOR_SCROLLBAR, 0xC0C0C0},   {COLOR_BACKGROUND, 0x808000}, {COLOR_ACTIVECAPTION, 0x800000},
      {COLOR_WINDOW, 0xFFFFFF},      {COLOR_WINDOWTEXT, 0x000000}, {COLOR_HIGHLIGHT, 0x800000},
      {COLOR_BTNFACE, 0xC0C0C0},     {COLOR_BTNSHADOW, 0x808080},  {COLOR_GRAYTEXT, 0x808080},
      {COLOR_BTNHIGHLIGHT, 0xFFFFFF}, {COLOR_3DDKSHADOW, 0x000000}, {COLOR_INFOBK, 0xE1FFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(GetSysColor(c.index), c.colour);
  }
}

TEST(SysColorsTest, IndexesOutsideTheTableGiveZero) {
  // 25 is the first index past COLOR_INFOBK. The last value is the lowest int, written as a
  // subtraction because its positive counterpart does not fit an int.
  for (int index : {-1, 25, 26, 0x7FFFFFFF, -0x7FFFFFFF - 1}) EXPECT_EQ(GetSysColor(index), 0u) << index;
  const int bad[] = {25, -1};
  const COLORREF values[] = {0x123456, 0x654321};
  EXPECT_TRUE(SetSysColors(2, bad, values));  // skipped, not stored anywhere
  EXPECT_EQ(GetSysColor(25), 0u);
  // A null index array or a negative count fails the call, while bad indexes alone do not.
  EXPECT_FALSE(SetSysColors(1, nullptr, values));
  EXPECT_FALSE(SetSysColors(-1, bad, values));
}

TEST(SysColorsTest, ChangeIsSeenByTheNextCall) {
  const DWORD face = GetSysColor(COLOR_BTNFACE);
  const DWORD info = GetSysColor(COLOR_INFOBK);
  const int indexes[] = {COLOR_BTNFACE, COLOR_INFOBK};
  const COLORREF changed[] = {0x112233, 0x445566};
  // The new colours hold for the whole process, not just for this test.
  ASSERT_TRUE(SetSysColors(2, indexes, changed));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0x112233u);
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), 0x445566u);
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), 0xFFFFFFu);  // the others stay

  // Another thread sees the change too.
  DWORD seen = 0;
  // The join makes the thread finish before seen is read.
  std::thread([&] { seen = GetSysColor(COLOR_BTNFACE); }).join();
  EXPECT_EQ(seen, 0x112233u);

  const COLORREF restored[] = {face, info};
  // Restoring the saved colours lets the tests run in any order.
  SetSysColors(2, indexes, restored);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xC0C0C0u);
}

}  // namespace

// The browsing window's 31 media panels, one set per layout, numbered row by
// row: ImageN_k is panel k of the N-panel layout. X(N, k) is expanded once
// per panel in the fixed order Image1_1, Image2_1, Image2_2, Image4_1 ...
// Image16_16.
#pragma once

#define ORVANTA_MEDIA_PANELS(X)                                                              \
  X(1, 1)                                                                                    \
  X(2, 1) X(2, 2)                                                                            \
  X(4, 1) X(4, 2) X(4, 3) X(4, 4)                                                            \
  X(8, 1) X(8, 2) X(8, 3) X(8, 4) X(8, 5) X(8, 6) X(8, 7) X(8, 8)                            \
  X(16, 1) X(16, 2) X(16, 3) X(16, 4) X(16, 5) X(16, 6) X(16, 7) X(16, 8)                    \
  X(16, 9) X(16, 10) X(16, 11) X(16, 12) X(16, 13) X(16, 14) X(16, 15) X(16, 16)

#define ORVANTA_COUNT_PANEL(N, k) +1
constexpr int kMediaPanelCount = 0 ORVANTA_MEDIA_PANELS(ORVANTA_COUNT_PANEL);
#undef ORVANTA_COUNT_PANEL

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where every control of the main window stands, its size, colours, font and
// place in the focus order. Places and sizes are in twips from the top left
// corner of the client area; at 15 twips a logical pixel, Qt's high-DPI
// scaling does the rest. The captions are in ui/form/texts.h.

#include "calc/cylinder.h"
#include "ui/form/controls.h"
#include "ui/form/grid.h"

namespace velmira {

inline constexpr int kTwipsPerPixel = 15;

struct Twips {
  int left, top, width, height;
};

struct Rgb {
  int red, green, blue;
};

inline constexpr Twips kClientArea{0, 0, 6915, 5160};
inline constexpr Rgb kFormBack{192, 192, 255};

// The window font of every control without one of its own.
inline constexpr char kFontFamily[] = "Times New Roman";
inline constexpr int kFontPoints = 12;

struct LabelPlace {
  Twips place;
  int tabIndex;
};
inline constexpr Rgb kLabelBack{255, 192, 128};
inline constexpr LabelPlace kLabels[kLabelCount] = {
    {{840, 0, 4935, 375}, 2},   {{1560, 480, 975, 375}, 6}, {{2520, 480, 975, 375}, 7},
    {{3480, 480, 975, 375}, 8}, {{4440, 480, 975, 375}, 9},
};

inline constexpr Rgb kOptionBack{192, 255, 192};
inline constexpr int kOptionTabIndex[kVariantCount] = {3, 4, 5, 22, 29, 34};
constexpr Twips OptionPlace(int k) { return {120, 840 + 360 * k, 1455, 375}; }

// Cells are bold; given cells keep the platform's text-box colours.
inline constexpr Rgb kResultCellBack{255, 192, 192};
constexpr Twips CellPlace(int cell) {
  const int k = cell / kQuantityCount;
  const int q = cell % kQuantityCount;
  return {1560 + 960 * q, 840 + 360 * k, 975, 405};
}
constexpr int CellTabIndex(int cell) {
  if (cell < 12) return 10 + cell;
  if (cell < 16) return 23 + (cell - 12);
  if (cell < 20) return 30 + (cell - 16);
  return 35 + (cell - 20);
}

struct CommandPlace {
  Twips place;
  Rgb back;
  int tabIndex;
};
inline constexpr CommandPlace kCommands[kCommandCount] = {
    {{5640, 960, 1215, 375}, {128, 255, 128}, 27},
    {{5640, 1920, 1215, 375}, {255, 0, 0}, 28},
};

inline constexpr Twips kDescriptionPlace{120, 3240, 6735, 1815};
inline constexpr int kDescriptionTabIndex = 0;

}  // namespace velmira

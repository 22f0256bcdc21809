// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_icon.h"

#include <QImage>
#include <QPixmap>
#include <cstdint>

namespace velmira {
namespace {

struct IconPixels {
  int size;
  const std::uint32_t* argb;  // size × size pixels, 0xAARRGGBB, not premultiplied
};

#include "window_icon_pixels.inc"  // kIconPixels, smallest first

QPixmap ToPixmap(const IconPixels& pixels) {
  // The image borrows the pixels; the pixmap takes a copy of its own.
  const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                     pixels.size * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_ARGB32);
  return QPixmap::fromImage(image);
}

}  // namespace

QIcon WindowIcon(qreal devicePixelRatio) {
  QIcon icon(ToPixmap(kIconPixels[0]));
  // The small picture blurs when scaled up; only then is the large one worth
  // its memory.
  if (devicePixelRatio > 1.0) {
    for (const IconPixels& pixels : kIconPixels) {
      if (pixels.size > kIconPixels[0].size) icon.addPixmap(ToPixmap(pixels));
    }
  }
  return icon;
}

}  // namespace velmira

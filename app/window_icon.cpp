// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_icon.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace velmira {
namespace {

struct IconPixels {
  int size;
  const unsigned char* packed;  // size × size × R, G, B, A
  int packedLength;
  bool compressed;  // by qCompress
};

#include "window_icon_pixels.inc"  // kIconPixels, smallest first

QPixmap ToPixmap(const IconPixels& pixels) {
  const QByteArray bytes =
      pixels.compressed ? qUncompress(pixels.packed, pixels.packedLength)
                        : QByteArray::fromRawData(reinterpret_cast<const char*>(pixels.packed),
                                                  pixels.packedLength);
  if (bytes.size() != qsizetype{4} * pixels.size * pixels.size) return {};
  // The image borrows the bytes; the pixmap takes a copy of its own.
  const QImage image(reinterpret_cast<const uchar*>(bytes.constData()), pixels.size, pixels.size,
                     pixels.size * 4, QImage::Format_RGBA8888);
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

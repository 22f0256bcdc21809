// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: turns icon PNGs into C++ arrays of their pixels, so that
// the program shows its icon without reading an image file at run time. The
// pixels are R, G, B, A bytes, not premultiplied. The first picture, shown on
// every start, stays as it is; the others are compressed with qCompress, or
// their pages would be read into memory on every start too.
// Usage: make_icon_pixels OUTPUT PNG...
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: make_icon_pixels OUTPUT PNG...\n", stderr);
    return 2;
  }
  QString out = QStringLiteral("// Made by make_icon_pixels; do not edit.\n");
  QString table = QStringLiteral("constexpr IconPixels kIconPixels[] = {\n");
  for (int i = 2; i < argc; ++i) {
    const QImage read(QString::fromLocal8Bit(argv[i]));
    if (read.isNull() || read.width() != read.height()) {
      std::fprintf(stderr, "make_icon_pixels: %s is no square image\n", argv[i]);
      return 1;
    }
    const QImage image = read.convertToFormat(QImage::Format_RGBA8888);
    QByteArray pixels;
    for (int y = 0; y < image.height(); ++y) {
      pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    const bool compressed = i > 2;
    const QByteArray packed = compressed ? qCompress(pixels, 9) : pixels;
    const QString name = QStringLiteral("kPixels%1").arg(image.width());
    out += QStringLiteral("constexpr unsigned char %1[] = {").arg(name);
    for (qsizetype k = 0; k < packed.size(); ++k) {
      out += (k % 16 == 0 ? QStringLiteral("\n") : QStringLiteral(" ")) +
             QStringLiteral("%1,").arg(static_cast<unsigned char>(packed[k]));
    }
    out += QStringLiteral("\n};\n");
    table += QStringLiteral("    {%1, %2, sizeof %2, %3},\n")
                 .arg(image.width())
                 .arg(name)
                 .arg(compressed ? QStringLiteral("true") : QStringLiteral("false"));
  }
  out += table + QStringLiteral("};\n");

  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out.toUtf8()) < 0) {
    std::fprintf(stderr, "make_icon_pixels: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

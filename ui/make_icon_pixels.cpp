// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: turns icon PNGs into C++ arrays of ARGB pixels, so that the
// program shows its icon without reading an image file at run time.
// Usage: make_icon_pixels OUTPUT PNG...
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
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    const QString name = QStringLiteral("kPixels%1").arg(image.width());
    out += QStringLiteral("constexpr std::uint32_t %1[] = {").arg(name);
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        out += (x % 8 == 0 ? QStringLiteral("\n") : QStringLiteral(" ")) +
               QStringLiteral("0x%1,").arg(line[x], 8, 16, QLatin1Char('0'));
      }
    }
    out += QStringLiteral("\n};\n");
    table += QStringLiteral("    {%1, %2},\n").arg(image.width()).arg(name);
  }
  out += table + QStringLiteral("};\n");

  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out.toUtf8()) < 0) {
    std::fprintf(stderr, "make_icon_pixels: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

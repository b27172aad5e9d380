// Draws the application icon for a desktop's icon theme, with the painters
// of the window's own icon:
//
//   zumeko-icons OUTPUT_DIR SIZE...
//
// writes OUTPUT_DIR/zumeko-SIZE.png, SIZE pixels square, for each SIZE.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "artwork/Artwork.h"

namespace {

constexpr int kLargestSide = 1024;

bool Fail(const QString& message) {
  std::fprintf(stderr, "zumeko-icons: %s\n", qPrintable(message));
  return false;
}

bool WriteIcon(const QDir& output, const QString& size) {
  bool is_number = false;
  const int side = size.toInt(&is_number);
  if (!is_number || side < 1 || side > kLargestSide) {
    return Fail(QStringLiteral("%1 is not a size from 1 to %2 pixels").arg(size).arg(kLargestSide));
  }
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  zumeko::PaintArtwork(painter, zumeko::Artwork::Icon, image.size());
  painter.end();
  const QString file = output.filePath(QStringLiteral("zumeko-%1.png").arg(side));
  return image.save(file) || Fail(QStringLiteral("cannot write %1").arg(file));
}

}  // namespace

int main(int argc, char* argv[]) {
  const QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() < 3) {
    Fail(QStringLiteral("usage: zumeko-icons OUTPUT_DIR SIZE..."));
    return EXIT_FAILURE;
  }
  const QDir output(arguments[1]);
  if (!output.mkpath(QStringLiteral("."))) {
    Fail(QStringLiteral("cannot create %1").arg(output.path()));
    return EXIT_FAILURE;
  }
  for (const QString& size : arguments.mid(2)) {
    if (!WriteIcon(output, size)) return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

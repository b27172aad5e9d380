#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QStringList>

namespace zumeko {
namespace {

constexpr int kBannerPixels = 24;  // 18 point at 96 dots per inch
constexpr int kScorePixels = 13;   // 10 point
constexpr int kButtonPixels = 11;  // 8 point

// Registers the embedded fonts once and gives their family. They are
// registered where they lie in the program (the data of a resource stored
// uncompressed is not copied): a copy would add their 800 KB to the heap.
const QString& Family() {
  static const QString family = [] {
    QString name;
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
      const int id = QFontDatabase::addApplicationFontFromData(QResource(QString::fromLatin1(file)).uncompressedData());
      if (id >= 0 && name.isEmpty()) name = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return name.isEmpty() ? QStringLiteral("Sans Serif") : name;
  }();
  return family;
}

QFont Font(int pixels, bool bold) {
  QFont font(Family());
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QFont BannerFont() { return Font(kBannerPixels, true); }
QFont ScoreFont() { return Font(kScorePixels, true); }
QFont ButtonFont() { return Font(kButtonPixels, false); }

}  // namespace zumeko

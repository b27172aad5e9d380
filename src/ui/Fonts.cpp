#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace zumeko {
namespace {

constexpr int kBannerPixels = 24;  // 18 point at 96 dots per inch
constexpr int kScorePixels = 13;   // 10 point
constexpr int kButtonPixels = 11;  // 8 point

// Registers the embedded fonts once and gives their family.
const QString& Family() {
  static const QString family = [] {
    QString name;
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
      const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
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

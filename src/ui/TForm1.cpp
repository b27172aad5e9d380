/*
 * Builds the window's widgets from kLayout and connects their clicks and the timer's ticks to the
 * handlers of Game. The constructor sets up the window, has CreateComponent make one widget per
 * placement and hands each to screen_, through which game_ reaches them. Only then does it start
 * Timer1 and call FormCreate, so the widgets must exist before the first handler runs. After that,
 * control enters through signals, each passed to Dispatch with the one Game method it stands for.
 */
#include "ui/TForm1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "ui/Artwork.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Layout.h"
#include "ui/Picture.h"

namespace zumeko {
namespace {

const QString kTitle = QStringLiteral("Zumeko");
const QString kPlayerBannerText = QStringLiteral("JIJ WINT");
const QString kComputerBannerText = QStringLiteral("IK WIN");
const QString kNewGameText = QStringLiteral("Opnieuw");
const QString kInitialScore = QStringLiteral("0");

// The shaded green disc stands in one cell of the board and in the
// computer's score icon.
constexpr Component kShadedDisc = Component::Disc(Side::Computer, 2, 6);

// A flat button: silver face, black text, a thin grey border; light red
// while the mouse is over it.
QString NewGameStyle() {
  // The four names go in by position, and %2, the text colour, serves again as the border while
  // pressed. The pressed rule sets no background, so the hover colour stays under the mouse.
  return QStringLiteral(
             "QPushButton { background-color: %1; color: %2; border: 1px solid %3; padding: 0px; }"
             "QPushButton:hover { background-color: %4; }"
             "QPushButton:pressed { border-color: %2; }")
      .arg(kButtonFaceSilver.name(), kButtonText.name(), kButtonBorderGrey.name(), kButtonHoverRed.name());
}

// The computer's disc at (2, 6) equals kShadedDisc and is shaded; its disc at (2, 5) gets the
// plain green.
Artwork DiscArtwork(Component disc) {
  if (disc.side() == Side::Player) return Artwork::RedDisc;
  return disc == kShadedDisc ? Artwork::ShadedGreenDisc : Artwork::GreenDisc;
}

QLabel* CreateLabel(const QString& text, const QFont& font, const QColor& colour, Qt::Alignment alignment,
                    QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setAlignment(alignment);
  // QLabel draws its text in the WindowText role, so changing that one role of a copy leaves the
  // rest of the palette as it was.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace

// screen_ is declared before game_ and so already exists here, but it holds no widgets until the
// loop below has run.
TForm1::TForm1(GameState& state) : game_(state, screen_) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kTitle);
  setWindowIcon(ApplicationIcon());
  // A fixed dialog frame: no resizing, no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  QPalette background = palette();
  background.setColor(QPalette::Window, kBackgroundWhite);
  background.setColor(QPalette::WindowText, kWindowText);
  setPalette(background);
  setAutoFillBackground(true);

  // Qt stacks a new child above its earlier siblings, so the order of kLayout also decides what
  // covers what. A child hidden explicitly here stays hidden when the window itself is shown.
  for (const Placement& placement : kLayout) {
    QWidget* widget = CreateComponent(placement.component);
    widget->setObjectName(QString::fromLatin1(placement.component.ObjectName()));
    widget->setGeometry(placement.rect.left, placement.rect.top, placement.rect.width, placement.rect.height);
    widget->setVisible(placement.shown_at_start);
    screen_.Adopt(placement.component, widget);
  }

  Timer1.setObjectName(QStringLiteral("Timer1"));
  connect(&Timer1, &GameTimer::ticked, this, [this] { Dispatch([](Game& game) { game.Timer1Timer(); }); });
  Timer1.Start();

  game_.FormCreate();

  // Needs the fixed size set above, as size() is what gets centred, within the part of the screen
  // that taskbars leave free.
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

QWidget* TForm1::CreateComponent(Component component) {
  const bool player = component.side() == Side::Player;
  switch (component.kind()) {
    case Component::Kind::Disc:
      return new Picture(DiscArtwork(component), this);
    case Component::Kind::Marker: {
      auto* marker = new Picture(player ? Artwork::RedMarker : Artwork::GreenMarker, this);
      marker->setCursor(Qt::PointingHandCursor);
      marker->setAccessibleName(QStringLiteral("Kolom %1").arg(component.column()));
      // Copied out, because the click handler runs long after this call and its parameter are
      // gone. The side is likewise settled now, not at the click.
      const int column = component.column();
      connect(marker, &Picture::clicked, this, [this, player, column] {
        Dispatch([=](Game& game) {
          if (player) {
            game.PlayerColumnClick(column);
          } else {
            game.ComputerColumnClick(column);
          }
        });
      });
      return marker;
    }
    case Component::Kind::Banner:
      // Both banners are centred on the same point, whatever the font's widths.
      return CreateLabel(player ? kPlayerBannerText : kComputerBannerText, BannerFont(),
                         player ? kPlayerBannerMaroon : kComputerBannerGreen, Qt::AlignCenter, this);
    case Component::Kind::ScoreLabel:
      // The label grows to the right with its text.
      return CreateLabel(kInitialScore, ScoreFont(), kWindowText, Qt::AlignLeft | Qt::AlignTop, this);
    case Component::Kind::ScoreIcon:
      return new Picture(player ? Artwork::RedDisc : Artwork::ShadedGreenDisc, this);
    case Component::Kind::BoardPicture:
      return new Picture(Artwork::Board, this);
    case Component::Kind::NewGameButton: {
      auto* button = new QPushButton(kNewGameText, this);
      button->setFont(ButtonFont());
      button->setStyleSheet(NewGameStyle());
      // Neither a click nor Tab gives the button the keyboard, so keys keep going to the window's
      // keyPressEvent.
      button->setFocusPolicy(Qt::NoFocus);
      button->setAccessibleName(kNewGameText);
      connect(button, &QPushButton::clicked, this, [this] { Dispatch([](Game& game) { game.SpeedButton1Click(); }); });
      return button;
    }
  }
  // Reached only by a kind without a case above. The constructor uses the result unchecked, so a
  // kind added to kLayout needs its own case.
  return nullptr;
}

}  // namespace zumeko

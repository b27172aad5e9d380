#include "ui/GameWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "artwork/Artwork.h"
#include "artwork/Colours.h"
#include "artwork/Layout.h"
#include "model/Texts.h"
#include "ui/ColumnCursor.h"
#include "ui/Fonts.h"
#include "ui/KeyAction.h"
#include "ui/Picture.h"
#include "ui/Utf8.h"

namespace zumeko {
namespace {

// The shaded green disc stands in one cell of the board and in the
// computer's score icon.
constexpr Component kShadedDisc = Component::Disc(Side::Computer, 2, 6);

// A flat button: silver face, black text, a thin grey border; light red
// while the mouse is over it.
QString NewGameStyle() {
  return QStringLiteral(
             "QPushButton { background-color: %1; color: %2; border: 1px solid %3; padding: 0px; }"
             "QPushButton:hover { background-color: %4; }"
             "QPushButton:pressed { border-color: %2; }"
             "QPushButton:focus { border: %5px solid %6; }")
      .arg(kButtonFaceSilver.name(), kButtonText.name(), kButtonBorderGrey.name(), kButtonHoverRed.name())
      .arg(kCursorLineWidth)
      .arg(kCursorFrame.name());
}

Artwork DiscArtwork(Component disc) {
  if (disc.side() == Side::Player) return Artwork::RedDisc;
  return disc == kShadedDisc ? Artwork::ShadedGreenDisc : Artwork::GreenDisc;
}

void Dress(QLabel& label, const QString& text, const QFont& font, const QColor& colour, Qt::Alignment alignment) {
  label.setFont(font);
  label.setAlignment(alignment);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
  label.setText(text);
}

}  // namespace

GameWindow::GameWindow(GameState& state) : state_(state), game_(state, game_screen_) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(FromUtf8(kTitleText));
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

  for (const Placement& placement : kLayout) {
    QWidget* widget = CreateComponent(placement.component);
    widget->setGeometry(placement.rect.left, placement.rect.top, placement.rect.width, placement.rect.height);
    widget->setVisible(ShownAtStart(placement.component));
  }

  cursor_ = new ColumnCursor(this);
  game_.Start();
  game_screen_.Attach(events_);

  // The board has the keyboard: a screen reader finds the game there. Tab
  // takes it to "Opnieuw" and back.
  QWidget* board = WidgetOf(Component::BoardPicture());
  board->setFocusPolicy(Qt::StrongFocus);
  board->installEventFilter(this);
  board->setFocus();

  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

// Every key comes here in its turn, held like every other input while a
// handler runs: a key that plays goes to the markers as they are shown then,
// and Enter to the cursor's column as it stands then.
void GameWindow::keyPressEvent(QKeyEvent* event) {
  const bool on_new_game = focusWidget() == WidgetOf(Component::NewGameButton());
  const KeyAction action = ActionOfKey(event->keyCombination(), cursor_->Column(), on_new_game);
  // Held, the cursor's keys go on moving it; any other held key makes one move.
  if (action.kind != KeyAction::Kind::MoveCursor && IsRepeat(*event)) return;
  switch (action.kind) {
    case KeyAction::Kind::MoveCursor:
      cursor_->MoveTo(action.column);
      game_screen_.Listener().CursorMoved();
      return;
    case KeyAction::Kind::AskHelp:
      game_screen_.Listener().HelpAsked();
      return;
    case KeyAction::Kind::SwitchSound:
      game_screen_.SwitchSound();
      return;
    case KeyAction::Kind::NewGame:
      Press(Component::NewGameButton());
      return;
    case KeyAction::Kind::PlayColumn:
      Press(KeyTarget(game_screen_, action.column));
      return;
    case KeyAction::Kind::PassOn:
      QWidget::keyPressEvent(event);
      return;
  }
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
  last_release_ = {event->key(), event->timestamp()};
  QWidget::keyReleaseEvent(event);
}

// The window system repeats a held key as a release and a press at the same
// moment of its clock. Qt marks the pair by looking ahead, at the release, for
// the press; a window that reads its input as it comes may not have the press
// yet. Looking back from the press finds the pair all the same. Keys passed on
// by a screen reader's bridge carry no moment.
bool GameWindow::IsRepeat(const QKeyEvent& press) const {
  return press.isAutoRepeat() ||
         (press.timestamp() != 0 && press.key() == last_release_.key && press.timestamp() == last_release_.timestamp);
}

void GameWindow::showEvent(QShowEvent* event) {
  if (QWindow* window = windowHandle()) game_screen_.HoldInputOf(*window);
  QWidget::showEvent(event);
}

int GameWindow::CursorColumn() const { return cursor_->Column(); }

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    cursor_->BoardFocused(event->type() == QEvent::FocusIn, static_cast<QFocusEvent*>(event)->reason());
  }
  if (event->type() == QEvent::FocusIn) game_screen_.Listener().BoardFocused();
  return QWidget::eventFilter(watched, event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  events_.Abandon();
  QWidget::closeEvent(event);
}

// Qt makes a widget's accessible interface as soon as a text or a name is set
// on it, and keeps it; the window's interfaces depend on which component the
// widget is. So each widget is adopted, named and known to the screen, the
// moment it is made, before anything is set on it.
template <typename Widget>
Widget* GameWindow::Adopt(Component component, Widget* widget) {
  widget->setObjectName(QString::fromLatin1(component.ObjectName()));
  game_screen_.Adopt(component, widget);
  return widget;
}

QWidget* GameWindow::CreateComponent(Component component) {
  const bool player = component.side() == Side::Player;
  switch (component.kind()) {
    case Component::Kind::Disc:
      return Adopt(component, new Picture(DiscArtwork(component), this));
    case Component::Kind::Marker: {
      auto* marker = Adopt(component, new Picture(player ? Artwork::RedMarker : Artwork::GreenMarker, this));
      marker->setCursor(Qt::PointingHandCursor);
      connect(marker, &Picture::clicked, this, [this, component] { Press(component); });
      return marker;
    }
    case Component::Kind::Banner: {
      auto* banner = Adopt(component, new QLabel(this));
      const QString text = FromUtf8(player ? kPlayerBannerText : kComputerBannerText);
      // Both banners are centred on the same point, whatever the font's widths.
      Dress(*banner, text, BannerFont(), player ? kPlayerBannerMaroon : kComputerBannerGreen, Qt::AlignCenter);
      return banner;
    }
    case Component::Kind::ScoreLabel: {
      auto* score = Adopt(component, new QLabel(this));
      // The label grows to the right with its text.
      Dress(*score, FromUtf8(kInitialScoreText), ScoreFont(), kWindowText, Qt::AlignLeft | Qt::AlignTop);
      return score;
    }
    case Component::Kind::ScoreIcon:
      return Adopt(component, new Picture(player ? Artwork::RedDisc : Artwork::ShadedGreenDisc, this));
    case Component::Kind::BoardPicture:
      return Adopt(component, new Picture(Artwork::Board, this));
    case Component::Kind::NewGameButton: {
      auto* button = Adopt(component, new QPushButton(this));
      button->setText(FromUtf8(kNewGameText));
      button->setFont(ButtonFont());
      button->setStyleSheet(NewGameStyle());
      button->setFocusPolicy(Qt::TabFocus);
      connect(button, &QPushButton::clicked, this, [this, component] { Press(component); });
      return button;
    }
  }
  return nullptr;
}

}  // namespace zumeko

// The game as a Windows user gets it: installed by its installer, started
// from its Start-menu entry, looked at, played by mouse and keys to the end of
// a game, and uninstalled. Run by in-own-wine, in a Wine prefix of its own at
// the display scale that --scale names, with --installer the installer and
// --screenshot the picture of the window that the README shows, taken on
// Linux at 100 %.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "access/BridgedWindow.h"
#include "artwork/Layout.h"
#include "model/GameState.h"
#include "packaging/windows/WindowsDesktop.h"
#include "support/Lateness.h"
#include "ui/GameWindow.h"
#include "ui/WindowScreen.h"

namespace zumeko::testing {
namespace {

using namespace std::chrono_literals;

const QString kUninstallKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zumeko");
constexpr auto kPatience = 15s;  // a move, a tick and the computer's answer, with room to spare

QRect Area(Rect rect, double scale) {
  return QRectF(rect.left * scale, rect.top * scale, rect.width * scale, rect.height * scale).toAlignedRect();
}

// Where two pictures of the window differ: how many pixels, and the
// rectangle around them.
struct Difference {
  int pixels = 0;
  QRect around;
};

Difference Compare(const QImage& seen, const QImage& expected, const QRect& within) {
  Difference difference;
  const QRect area = within.intersected(seen.rect()).intersected(expected.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (seen.pixel(x, y) != expected.pixel(x, y)) {
        ++difference.pixels;
        difference.around |= QRect(x, y, 1, 1);
      }
    }
  }
  return difference;
}

// How much darker than white an area is, summed over its pixels: a measure
// of how heavily a text is drawn.
double Ink(const QImage& image, const QRect& area) {
  double ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ink += 255 - qGray(image.pixel(x, y));
  }
  return ink;
}

std::string Describe(const Difference& difference) {
  const QRect& box = difference.around;
  return std::to_string(difference.pixels) + " pixels differ, within " + std::to_string(box.width()) + "x" +
         std::to_string(box.height()) + " at (" + std::to_string(box.x()) + ", " + std::to_string(box.y()) + ")";
}

// The same window, in the test's own process, played the same way: what Qt
// draws for each state of the game at this display scale, which the
// installed game must show to the pixel.
class ReferenceWindow {
 public:
  QImage Picture() { return window_.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  double Scale() const { return window_.devicePixelRatioF(); }

  // A click on a column's red marker, or a key, and the computer's answer.
  void ClickColumn(int column) {
    QTest::mouseClick(window_.WidgetOf(Component::Marker(Side::Player, column)), Qt::LeftButton);
    AwaitPlayersTurn();
  }
  void Key(Qt::Key key) {
    QTest::keyClick(&window_, key);
    AwaitPlayersTurn();
  }
  bool PlayerHasWon() const { return state_.player_won; }
  bool Shown(Component component) const { return !window_.WidgetOf(component)->isHidden(); }

 private:
  // No handler runs: none waits for its next step.
  bool Idle() const { return !window_.findChild<QTimer*>(QString::fromLatin1(kStepTimerName))->isActive(); }
  void AwaitPlayersTurn() {
    ASSERT_TRUE(WaitFor(
        "the reference's turn for the player, or its game's end",
        [this] { return Idle() && (state_.player_turn || !state_.game_active); }, kPatience));
  }

  GameState state_{};
  BridgedWindow bridged_{state_};
  GameWindow& window_ = bridged_.Window();
};

class InstalledGameTest : public ::testing::Test {
 protected:
  static QString Installer() { return TestArgument("installer"); }
  static double DisplayScale() { return TestArgument("scale").toDouble() / 100; }

  // Waits until the game shows what the reference shows, and says how it
  // differs if it never does.
  void ExpectShows(HWND game, const std::vector<QImage>& expected, const std::string& when) {
    QImage seen;
    const ::testing::AssertionResult same = WaitFor(
        "the game to show what the reference shows",
        [&] {
          seen = GrabClientArea(game);
          for (const QImage& picture : expected) {
            if (seen == picture) return true;
          }
          return false;
        },
        kPatience);
    if (!same) {
      Save(seen, when + "-seen");
      Save(expected.front(), when + "-expected");
      ADD_FAILURE() << when << ": " << Describe(Compare(seen, expected.front(), seen.rect()))
                    << " from what Qt draws at " << DisplayScale() * 100 << " %; " << same.message();
    }
  }

  static void Save(const QImage& image, const std::string& name) {
    const QString folder = TestArgument("output");
    if (!folder.isEmpty()) image.save(QDir(folder).filePath(QString::fromStdString(name) + QStringLiteral(".png")));
  }
};

TEST_F(InstalledGameTest, InstallsPlaysByMouseAndKeysAndUninstallsCleanly) {
  ASSERT_FALSE(Installer().isEmpty()) << "no --installer given";
  const QString folder = KnownFolder(FOLDERID_ProgramFiles) + QStringLiteral("\\Zumeko");
  const QString shortcut = KnownFolder(FOLDERID_CommonPrograms) + QStringLiteral("\\Zumeko.lnk");

  // A silent install, for every user.
  ASSERT_EQ(RunAndWait(QStringLiteral("\"%1\" /S").arg(QDir::toNativeSeparators(Installer()))), DWORD{0});
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("\\zumeko.exe")));
  EXPECT_EQ(MachineRegistryString(kUninstallKey, QStringLiteral("DisplayName")), QStringLiteral("Zumeko"));
  EXPECT_EQ(MachineRegistryString(kUninstallKey, QStringLiteral("InstallLocation")), folder);
  const QString target = ShortcutTarget(shortcut);
  ASSERT_EQ(QDir::toNativeSeparators(target), folder + QStringLiteral("\\zumeko.exe")) << "the Start menu's entry";

  // Started from the Start menu's entry, at the display scale.
  const PROCESS_INFORMATION process = Start(QStringLiteral("\"%1\"").arg(target));
  ASSERT_NE(process.hProcess, nullptr);
  const HWND game = FindGameWindow(process.dwProcessId);
  ASSERT_NE(game, nullptr) << "no window";
  ReferenceWindow reference;
  ASSERT_DOUBLE_EQ(reference.Scale(), DisplayScale());
  RECT client{};
  GetClientRect(game, &client);
  EXPECT_EQ(QSize(client.right, client.bottom),
            QSizeF(kClientWidth * DisplayScale(), kClientHeight * DisplayScale()).toSize());
  ExpectShows(game, {reference.Picture()}, "start");

  // The README's picture: the player's disc in column 4, the computer's
  // answer in column 3, by a click on the marker.
  const auto click_column = [&](int column) {
    const QRect marker = Area(MarkerRect(column), DisplayScale());
    Click(game, marker.center());
    reference.ClickColumn(column);
  };
  click_column(4);
  ExpectShows(game, {reference.Picture()}, "first-exchange");
  if (DisplayScale() == 1.0) {
    // As on Linux but for the text, which each system's font engine draws
    // its own way: the board, the discs, the markers and the icons are the
    // same to the pixel.
    const QImage linux_picture = QImage(TestArgument("screenshot")).convertToFormat(QImage::Format_RGB32);
    const QImage seen = GrabClientArea(game);
    Save(seen, "first-exchange-100");
    int text_pixels = 0;
    for (const Rect text : {kNewGameButtonRect, kPlayerScoreRect, kComputerScoreRect}) {
      text_pixels += Compare(seen, linux_picture, Area(text, 1)).pixels;
    }
    const Difference all = Compare(seen, linux_picture, seen.rect());
    EXPECT_EQ(all.pixels, text_pixels) << "outside the texts, " << all.pixels - text_pixels << " of " << Describe(all);
    std::printf("Against Linux's picture: %d pixels differ, all in the texts\n", text_pixels);
    // The scores are bold, as on Linux: a digit drawn at the regular weight,
    // as Windows' old GDI engine draws it, has a fifth less ink.
    for (const Rect score : {kPlayerScoreRect, kComputerScoreRect}) {
      const double ink = Ink(seen, Area(score, 1));
      const double linux_ink = Ink(linux_picture, Area(score, 1));
      EXPECT_NEAR(ink / linux_ink, 1.0, 0.12) << "the score at (" << score.left << ", " << score.top << ")";
    }
  }

  // The rest of a game the player wins, by keys and by mouse: a digit plays
  // its column, the cursor's keys move to a column and Enter plays it.
  const auto press = [&](WORD windows_key, Qt::Key qt_key) {
    PressKey(game, windows_key);
    reference.Key(qt_key);
  };
  press('7', Qt::Key_7);
  ExpectShows(game, {reference.Picture()}, "after-7");
  click_column(8);
  ExpectShows(game, {reference.Picture()}, "after-8");
  press(VK_RIGHT, Qt::Key_Right);
  ExpectShows(game, {reference.Picture()}, "cursor-on-6");
  press(VK_RETURN, Qt::Key_Return);
  ExpectShows(game, {reference.Picture()}, "after-6");
  press('9', Qt::Key_9);
  ASSERT_TRUE(reference.PlayerHasWon());
  // The four blink with the tick: either picture will do.
  std::vector<QImage> won;
  const Component blinking = Component::Disc(Side::Player, 9, 6);
  for (const bool shown : {true, false}) {
    const auto blinked = [&] { return reference.Shown(blinking) == shown; };
    ASSERT_TRUE(WaitFor("the reference's blink", blinked, kPatience));
    won.push_back(reference.Picture());
  }
  ExpectShows(game, won, "won");

  // Closed as a user closes it, then uninstalled silently. The uninstaller
  // runs from a copy of itself, which ends once everything is removed.
  PostMessageW(game, WM_CLOSE, 0, 0);
  constexpr auto kClosePatience = 10s;
  const Stopwatch closing;
  EXPECT_EQ(
      WaitForSingleObject(process.hProcess, static_cast<DWORD>(std::chrono::milliseconds(kClosePatience).count())),
      WAIT_OBJECT_0)
      << closing.NeverCame("the game to end once asked to close", kClosePatience);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  const std::optional<QString> uninstall = MachineRegistryString(kUninstallKey, QStringLiteral("QuietUninstallString"));
  ASSERT_TRUE(uninstall.has_value());
  ASSERT_EQ(RunAndWait(uninstall.value_or(QString())), DWORD{0});
  EXPECT_TRUE(WaitFor(
      "the uninstaller to remove the game's folder", [&] { return !QFileInfo::exists(folder); }, kPatience))
      << "left behind: " << QDir(folder).entryList().join(u' ').toStdString();
  EXPECT_FALSE(QFileInfo::exists(shortcut));
  EXPECT_FALSE(MachineRegistryKeyExists(kUninstallKey));
}

}  // namespace
}  // namespace zumeko::testing

// Times a falling disc from outside the game: plays an empty column again
// and again, as a click on its red marker does, and takes the moment each
// row's disc is painted, from the press. The disc should be painted in row 1 at 50 ms and
// in each row below 150 ms later, whatever the time painting takes.
// docs/benchmarks.md has the figures.
//
//   drop_timeline [DROPS] [Qt options]

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "access/BridgedWindow.h"
#include "model/GameState.h"
#include "ui/WindowScreen.h"

namespace {

using zumeko::Component;
using zumeko::Side;

constexpr int kColumn = 4;
constexpr std::array<int, zumeko::kRowCount> kScheduleMs = {50, 200, 350, 500, 650, 800};

// The moment each row's disc is first painted, from the click.
class RowPaints final : public QObject {
 public:
  explicit RowPaints(const zumeko::GameWindow& window) {
    for (int row = 1; row <= zumeko::kRowCount; ++row) {
      QWidget* disc = window.WidgetOf(Component::Disc(Side::Player, kColumn, row));
      disc->installEventFilter(this);
      discs_[static_cast<std::size_t>(row - 1)] = disc;
    }
  }

  void Click() {
    painted_ms_.fill(-1);
    clock_.start();
  }
  const std::array<double, zumeko::kRowCount>& PaintedMs() const { return painted_ms_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (std::size_t row = 0; row < discs_.size(); ++row) {
        if (discs_[row] == watched && painted_ms_[row] < 0) {
          painted_ms_[row] = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::array<QWidget*, zumeko::kRowCount> discs_{};
  std::array<double, zumeko::kRowCount> painted_ms_{};
  QElapsedTimer clock_;
};

void RunUntil(const std::function<bool()>& done) {
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int drops = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

  static zumeko::GameState state{};
  zumeko::BridgedWindow bridged(state);
  zumeko::GameWindow& window = bridged.Window();
  window.show();
  auto* game_timer = window.findChild<QTimer*>(QString::fromLatin1(zumeko::kGameTimerName));
  // A running handler always waits for its next step on this timer; once
  // it is stopped, the game has settled.
  auto* step_timer = window.findChild<QTimer*>(QString::fromLatin1(zumeko::kStepTimerName));
  auto* new_game = static_cast<QAbstractButton*>(window.WidgetOf(Component::NewGameButton()));
  RowPaints paints(window);
  QElapsedTimer settle;
  settle.start();
  RunUntil([&] { return settle.elapsed() > 500; });

  std::array<std::vector<double>, zumeko::kRowCount> late_ms;
  for (int drop = 0; drop < drops; ++drop) {
    new_game->click();
    game_timer->stop();  // the computer does not answer
    RunUntil([&] { return !step_timer->isActive(); });
    paints.Click();
    window.PressColumn(kColumn);
    RunUntil([&] { return !step_timer->isActive() && paints.PaintedMs().back() >= 0; });
    for (std::size_t row = 0; row < late_ms.size(); ++row) {
      late_ms[row].push_back(paints.PaintedMs()[row] - kScheduleMs[row]);
    }
  }

  constexpr double kTolerableMs = 5;
  std::printf("%d drops into row 6; a disc's paint after its schedule, in ms\n", drops);
  std::printf("row  due at  median    max  over %.0f ms\n", kTolerableMs);
  for (std::size_t row = 0; row < late_ms.size(); ++row) {
    std::vector<double>& late = late_ms[row];
    std::ranges::sort(late);
    const auto over = std::ranges::count_if(late, [](double ms) { return ms > kTolerableMs; });
    std::printf("%3zu  %6d  %6.2f  %5.2f  %ld\n", row + 1, kScheduleMs[row], late[late.size() / 2], late.back(),
                static_cast<long>(over));
  }
  return 0;
}

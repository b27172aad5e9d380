#include "ui/FormScreen.h"

#include <QLabel>
#include <algorithm>
#include <thread>

#include "ui/Layout.h"
#include "ui/Texts.h"

namespace zumeko {

void FormScreen::SetVisible(Component component, bool visible) { WidgetOf(component)->setVisible(visible); }

bool FormScreen::IsVisible(Component component) const { return !WidgetOf(component)->isHidden(); }

void FormScreen::Refresh(Component component) {
  // repaint() paints synchronously and, through the window's repaint manager,
  // flushes every other dirty area with it; on a hidden widget it does nothing.
  WidgetOf(component)->repaint();
}

void FormScreen::SetCaption(Component label, std::string_view text) {
  auto* widget = static_cast<QLabel*>(WidgetOf(label));
  const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  widget->setText(caption);
  widget->setAccessibleName(ScoreName(label.side(), caption));
  // The label keeps its left edge and grows to the right with its text.
  const int start_width = PlacementOf(label).rect.width;
  widget->resize(std::max(start_width, widget->sizeHint().width()), widget->height());
}

void FormScreen::SetTimerEnabled(bool enabled) {
  if (enabled) {
    timer_.Start();
  } else {
    timer_.Stop();
  }
}

void FormScreen::Sleep(std::chrono::milliseconds duration) {
  // Due a fixed time after the previous wait was due, so that painting does
  // not add up over the rows of a falling disc.
  due_ += duration;
  std::this_thread::sleep_until(due_);
}

}  // namespace zumeko

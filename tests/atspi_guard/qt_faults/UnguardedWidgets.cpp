// Qt's own widgets on Qt's AT-SPI bridge, without the guard in front of it:
// what the tests of the guard's checks call, to see whether this Qt still has
// the fault each check stands in for. Run on X with accessibility on, under a
// session bus with AT-SPI's launcher. Once the bridge is on the
// accessibility bus, it writes its name there and the path of each object,
// one a line, then "ready":
//
//   bus :1.4
//   table /org/a11y/atspi/accessible/2147483649
//   ...
//   button-in-window 10 52 80 30
//   ready
//
// The last but one line is the button's place relative to its window, as the
// widgets know it.

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

namespace {

QString PathOf(QAccessibleInterface* object) {
  return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(object));
}

void WriteLine(const QString& line) {
  std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* table = new QTableWidget(2, 3);
  auto* button = new QPushButton(QStringLiteral("Go"));
  button->setFocusPolicy(Qt::NoFocus);  // its one action is then the press
  auto* text = new QLineEdit(QStringLiteral("Four in a row"));
  auto* value = new QSpinBox;
  for (QWidget* widget : {static_cast<QWidget*>(table), static_cast<QWidget*>(button), static_cast<QWidget*>(text),
                          static_cast<QWidget*>(value)}) {
    layout->addWidget(widget);
  }
  // Off the screen's corner, so that window coordinates differ from the screen's.
  window.move(120, 90);
  window.show();

  // The bridge registers its object a moment after it says it is active.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected() || bus.objectRegisteredAt(QStringLiteral("/org/a11y/atspi/accessible")) == nullptr) return;
    poll.stop();
    QAccessibleInterface* table_object = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface* button_object = QAccessible::queryAccessibleInterface(button);
    WriteLine(QStringLiteral("bus ") + bus.baseService());
    WriteLine(QStringLiteral("table ") + PathOf(table_object));
    WriteLine(QStringLiteral("cell ") + PathOf(table_object->tableInterface()->cellAt(0, 0)));
    WriteLine(QStringLiteral("button ") + PathOf(button_object));
    WriteLine(QStringLiteral("text ") + PathOf(QAccessible::queryAccessibleInterface(text)));
    WriteLine(QStringLiteral("value ") + PathOf(QAccessible::queryAccessibleInterface(value)));
    const QRect place =
        button_object->rect().translated(-QAccessible::queryAccessibleInterface(&window)->rect().topLeft());
    WriteLine(QStringLiteral("button-in-window %1 %2 %3 %4")
                  .arg(place.x())
                  .arg(place.y())
                  .arg(place.width())
                  .arg(place.height()));
    WriteLine(QStringLiteral("ready"));
  });
  poll.start(20);
  return QApplication::exec();
}

/*
 * Keeps the status's text; Rename stores the new text before it sends NameChanged, so that a
 * reader asking back gets the new name.
 */
#include "access/GameStatus.h"

#include <QAccessible>
#include <utility>

namespace zumeko {

GameStatus::GameStatus(QWidget& window, QString text, QObject* parent)
    : QObject(parent), window_(window), text_(std::move(text)) {
  setObjectName(QStringLiteral("Status"));
}

void GameStatus::Rename(const QString& text) {
  text_ = text;
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
}

}  // namespace zumeko

#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace zumeko {

// An accessible object without children.
template <typename Base>
class AccessibleLeaf : public Base {
 public:
  using Base::Base;

  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
};

// A part of a larger accessible object, with no QObject or child of its own,
// which a reader cannot change: a cell or a header of the board table, the
// text of a piece of news.
class AccessiblePart : public AccessibleLeaf<QAccessibleInterface> {
 public:
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
};

}  // namespace zumeko

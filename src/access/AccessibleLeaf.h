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
//
// A part is valid only while what holds it is. Its holder deletes it while
// being deleted itself, and Qt 6.11 then tells the platform's bridge of the
// part's end; the bridge, for a part still valid, names the part's parent,
// the holder being deleted, which Qt registers anew: a dead interface left in
// Qt's registry, which crashes the program as it ends.
class AccessiblePart : public AccessibleLeaf<QAccessibleInterface> {
 public:
  bool isValid() const override { return parent() != nullptr && parent()->isValid(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
};

}  // namespace zumeko

#pragma once

#include <QAccessible>
#include <array>
#include <cstddef>

namespace zumeko {

// The interfaces of an accessible object's parts that have no QObject of
// their own (the board's cells and headers, the column buttons, a piece of
// news's label): each made when first asked for, owned through the
// accessibility registry, which hands it out by id, and deleted with its
// owner. Parts are asked for from const queries, and Qt passes interfaces
// around non-const, so the parts are mutable.
template <std::size_t kParts>
class RegisteredParts {
 public:
  RegisteredParts() = default;
  ~RegisteredParts() {
    for (const QAccessible::Id id : ids_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }
  RegisteredParts(const RegisteredParts&) = delete;
  RegisteredParts& operator=(const RegisteredParts&) = delete;

  // The part at `index`, made by `make()` if it has not been yet.
  template <typename Make>
  QAccessibleInterface* Get(std::size_t index, Make make) const {
    QAccessible::Id& id = ids_.at(index);
    if (id == 0) id = QAccessible::registerAccessibleInterface(make());
    return QAccessible::accessibleInterface(id);
  }

  // The index of `part` among those made, or -1.
  int IndexOf(const QAccessibleInterface* part) const {
    for (std::size_t index = 0; index < kParts; ++index) {
      if (ids_[index] != 0 && part != nullptr && QAccessible::accessibleInterface(ids_[index]) == part) {
        return static_cast<int>(index);
      }
    }
    return -1;
  }

 private:
  mutable std::array<QAccessible::Id, kParts> ids_{};
};

}  // namespace zumeko

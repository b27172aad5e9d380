#pragma once

#include <QString>
#include <string_view>

namespace zumeko {

// A text of the game's, which it keeps in UTF-8, as Qt shows it.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zumeko

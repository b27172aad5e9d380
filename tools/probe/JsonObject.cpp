#include "probe/JsonObject.h"

#include <array>
#include <charconv>

namespace zumeko {
namespace {

void AppendString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      out += '\\';
      out += character;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += character;
    }
  }
  out += '"';
}

void AppendInt(std::string& out, int value) {
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  out.append(digits.data(), end);
}

}  // namespace

void JsonObject::Key(std::string_view key) {
  if (!first_) out_ += ", ";
  first_ = false;
  AppendString(out_, key);
  out_ += ": ";
}

JsonObject& JsonObject::Field(std::string_view key, int value) {
  Key(key);
  AppendInt(out_, value);
  return *this;
}

JsonObject& JsonObject::Field(std::string_view key, std::initializer_list<int> values) {
  Key(key);
  out_ += '[';
  for (const int* value = values.begin(); value != values.end(); ++value) {
    if (value != values.begin()) out_ += ", ";
    AppendInt(out_, *value);
  }
  out_ += ']';
  return *this;
}

JsonObject& JsonObject::Field(std::string_view key, std::string_view value) {
  Key(key);
  AppendString(out_, value);
  return *this;
}

JsonObject& JsonObject::Field(std::string_view key, std::nullopt_t) {
  Key(key);
  out_ += "null";
  return *this;
}

}  // namespace zumeko

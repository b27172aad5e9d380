#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zumeko {

// Appends one JSON object to a string, a field at a time:
//   JsonObject(line).Field("move", 4).Field("rule", "B2").Close();
// gives {"move": 4, "rule": "B2"}: the fields in the order they are given,
// ", " between items and ": " after a key, on one line. Qt's JSON writes each
// value; the layout is kept here, since a QJsonObject sorts its keys and
// QJsonDocument writes no spaces.
class JsonObject {
 public:
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }

  JsonObject& Field(std::string_view key, int value);
  JsonObject& Field(std::string_view key, std::string_view value);
  JsonObject& Field(std::string_view key, std::nullopt_t);

  // null when there is no value.
  template <typename Value>
  JsonObject& Field(std::string_view key, const std::optional<Value>& value) {
    return value ? Field(key, *value) : Field(key, std::nullopt);
  }

  JsonObject& Field(std::string_view key, std::initializer_list<int> values);

  // An array of objects, one per item, each written by `write(object, item)`.
  template <typename Items, typename Write>
  JsonObject& Field(std::string_view key, const Items& items, Write write) {
    Key(key);
    out_ += '[';
    bool first = true;
    for (const auto& item : items) {
      if (!first) out_ += ", ";
      first = false;
      JsonObject object(out_);
      write(object, item);
      object.Close();
    }
    out_ += ']';
    return *this;
  }

  void Close() { out_ += '}'; }

 private:
  void Key(std::string_view key);

  std::string& out_;
  bool first_ = true;
};

}  // namespace zumeko

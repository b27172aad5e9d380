#include "probe/JsonObject.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>

namespace zumeko {
namespace {

QJsonValue Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// QJsonDocument writes arrays and objects only, so a value is written as the
// one item of an array, whose brackets are left out.
void Append(std::string& out, const QJsonValue& value) {
  const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  out.append(array.constData() + 1, static_cast<std::size_t>(array.size() - 2));
}

}  // namespace

void JsonObject::Key(std::string_view key) {
  if (!first_) out_ += ", ";
  first_ = false;
  Append(out_, Text(key));
  out_ += ": ";
}

JsonObject& JsonObject::Field(std::string_view key, int value) {
  Key(key);
  Append(out_, value);
  return *this;
}

JsonObject& JsonObject::Field(std::string_view key, std::initializer_list<int> values) {
  Key(key);
  out_ += '[';
  for (const int* value = values.begin(); value != values.end(); ++value) {
    if (value != values.begin()) out_ += ", ";
    Append(out_, *value);
  }
  out_ += ']';
  return *this;
}

JsonObject& JsonObject::Field(std::string_view key, std::string_view value) {
  Key(key);
  Append(out_, Text(value));
  return *this;
}

JsonObject& JsonObject::Field(std::string_view key, std::nullopt_t) {
  Key(key);
  Append(out_, QJsonValue::Null);
  return *this;
}

}  // namespace zumeko

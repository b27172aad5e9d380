/*
 * Turns an object's introspection XML into a lookup from interface name to methods and properties.
 * One pass over the start elements remembers the current interface and method, which decide where
 * a nested element belongs. Malformed XML ends the loop early, and what was read until then is
 * returned.
 */
#include "atspi_guard/AtSpiSurface.h"

#include <QXmlStreamReader>

namespace zumeko {

AtSpiSurface ReadAtSpiSurface(const QString& introspection) {
  AtSpiSurface surface;
  // Qt hands out a series of elements; one root makes them a document.
  QXmlStreamReader xml(QStringLiteral("<node>") + introspection + QStringLiteral("</node>"));
  AtSpiInterface* interface = nullptr;
  AtSpiMethod* method = nullptr;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView element = xml.name();
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString name = attributes.value(QLatin1String("name")).toString();
    if (element == QLatin1String("interface")) {
      // A pointer into a QHash may dangle after the next insert, so both are replaced together
      // here.
      interface = &surface[name];
      method = nullptr;
    } else if (element == QLatin1String("method") && interface != nullptr) {
      method = &interface->methods[name];
    } else if (element == QLatin1String("property") && interface != nullptr) {
      const QStringView access = attributes.value(QLatin1String("access"));
      interface->properties[name] = {attributes.value(QLatin1String("type")).toString(),
                                     access.contains(QLatin1String("read")), access.contains(QLatin1String("write"))};
      method = nullptr;
    } else if (element == QLatin1String("signal")) {
      method = nullptr;  // its arguments are no method's
    } else if (element == QLatin1String("arg") && method != nullptr &&
               attributes.value(QLatin1String("direction")) != QLatin1String("out")) {
      // Arguments of types "s" and "u" add up to "su"; one without a direction counts as an input.
      method->in_signature += attributes.value(QLatin1String("type"));
      method->in_names.append(name);
    }
  }
  return surface;
}

}  // namespace zumeko

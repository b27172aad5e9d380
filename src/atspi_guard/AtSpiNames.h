#pragma once

#include <QLatin1String>

namespace zumeko {

// The D-Bus interfaces whose calls the guard judges or answers.
inline const QLatin1String kProperties("org.freedesktop.DBus.Properties");
inline const QLatin1String kAccessible("org.a11y.atspi.Accessible");
inline const QLatin1String kAction("org.a11y.atspi.Action");
inline const QLatin1String kComponent("org.a11y.atspi.Component");
inline const QLatin1String kTable("org.a11y.atspi.Table");
inline const QLatin1String kText("org.a11y.atspi.Text");

}  // namespace zumeko

#pragma once

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "support/Lateness.h"

namespace zumeko::testing {

// Where the desktop tools of the Wayland tests are.
struct SwayTools {
  QString sway;
  QString swaymsg;
  QString grim;
};

// A sway of its own for the life of the object, as a Wayland desktop for a
// test: headless, drawing with pixman into memory, with one output at a
// display scale, and on a runtime directory of its own, so that tests run
// side by side. No X server: its clients are Wayland's alone. The
// constructor waits until it takes commands; failing to start is fatal to
// the program.
class HeadlessSway {
 public:
  HeadlessSway(SwayTools tools, double scale);
  ~HeadlessSway();

  HeadlessSway(const HeadlessSway&) = delete;
  HeadlessSway& operator=(const HeadlessSway&) = delete;

  // The socket a client connects to, as a full path.
  QString Socket() const;
  // The environment of a program started on this desktop alone, as a
  // Wayland session gives it: no X display, no platform or scale forced on Qt.
  QProcessEnvironment ClientEnvironment() const;
  // sway's own version, as it tells it.
  QString Version() const { return version_; }
  // sway as a report of something late tells of it.
  Watched Program() const { return {"sway", sway_.processId()}; }

  // Carries out a sway command; false, with a test failure, if sway refused.
  bool Command(const QString& command);
  // The output's size in logical pixels, which a pointer's absolute motion spans.
  QSize OutputSize();
  // The window of a program, found by its app_id, once sway has mapped it: its
  // rectangle in logical pixels and what sway knows of it.
  std::optional<QJsonObject> Window(const QString& app_id);
  // What the output shows, in its device pixels.
  QImage Screenshot();

 private:
  QJsonDocument Ask(const QString& type);

  SwayTools tools_;
  QTemporaryDir runtime_dir_;
  QTemporaryDir client_runtime_dir_;
  QProcess sway_;
  QString socket_;
  QString ipc_socket_;
  QString version_;
};

}  // namespace zumeko::testing

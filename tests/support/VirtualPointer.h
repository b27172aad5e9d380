#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

struct wl_display;
struct wl_proxy;
struct wl_registry;

namespace zumeko::testing {

// A pointer device of the test's own on a wlroots compositor (sway): a
// Wayland client that makes a virtual pointer, through which it moves and
// clicks as a user's mouse would, in the compositor's logical pixels. It also
// tells which protocols the compositor offers its clients. While it exists,
// the compositor's seat has a pointer, and clients that start after it get
// one. Failing to connect is fatal to the program.
class VirtualPointer {
 public:
  // `socket`: the compositor's socket, as a full path; `extent`: the size of
  // the compositor's layout in logical pixels, which absolute motion spans.
  VirtualPointer(const QString& socket, QSize extent);
  ~VirtualPointer();

  VirtualPointer(const VirtualPointer&) = delete;
  VirtualPointer& operator=(const VirtualPointer&) = delete;

  // Whether the compositor offers a global of this interface.
  bool Offers(const QString& interface) const { return globals_.contains(interface); }

  void MoveTo(QPoint position);
  // A press and a release of the left button where the pointer is.
  void Click();

 private:
  static void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
  static void GlobalRemoved(void* data, wl_registry* registry, uint32_t name);
  void Button(uint32_t state);
  // Sends what was asked and waits until the compositor has handled it.
  void RoundTrip();

  QSize extent_;
  QStringList globals_;
  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_proxy* seat_ = nullptr;
  wl_proxy* manager_ = nullptr;
  wl_proxy* pointer_ = nullptr;
};

}  // namespace zumeko::testing

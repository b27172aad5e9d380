/*
 * Moves and clicks a compositor's pointer as a Wayland client, using libwayland's generic proxy
 * calls and a protocol description written out by hand. The constructor connects, learns the
 * compositor's globals from the registry, binds a seat and the pointer manager, and has the
 * manager create the pointer. Motion and button requests then go to that pointer, each closed by a
 * frame and followed by a round trip, so a call returns once the compositor has processed it.
 */
#include "support/VirtualPointer.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zumeko::testing {
namespace {

// wlroots' virtual pointer protocol (wlr-virtual-pointer-unstable-v1,
// version 1), whose description no Debian package ships: its two interfaces
// as libwayland describes an interface, with the requests used here and
// those before them, in the protocol's order.
extern const wl_interface kVirtualPointerInterface;
// libwayland reads one type entry per argument, so this array must be as long as the longest
// signature that uses it: the five of "uuuuu".
const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* kCreateTypes[] = {&wl_seat_interface, &kVirtualPointerInterface};
const wl_message kManagerRequests[] = {{"create_virtual_pointer", "?on", kCreateTypes}};
const wl_interface kManagerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 1, kManagerRequests, 0, nullptr};
// A request's place in this array is its opcode, so requests that are never sent must stay to keep
// the later ones in place. PointerRequest follows the same count from 0: "frame" is the fifth
// entry, hence 4.
const wl_message kPointerRequests[] = {{"motion", "uff", kNoTypes},   {"motion_absolute", "uuuuu", kNoTypes},
                                       {"button", "uuu", kNoTypes},   {"axis", "uuf", kNoTypes},
                                       {"frame", "", kNoTypes},       {"axis_source", "u", kNoTypes},
                                       {"axis_stop", "uu", kNoTypes}, {"axis_discrete", "uufi", kNoTypes},
                                       {"destroy", "", kNoTypes}};
const wl_interface kVirtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9, kPointerRequests, 0, nullptr};
enum PointerRequest : uint32_t { kMotionAbsolute = 1, kButton = 2, kFrame = 4, kDestroy = 8 };

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "virtual pointer: %s\n", what);
  std::exit(EXIT_FAILURE);
}

// A timestamp in milliseconds, as input devices give them.
uint32_t Now() {
  const auto since_boot = std::chrono::steady_clock::now().time_since_epoch();
  // The cast keeps the low 32 bits, so the value starts again from 0 after about 49.7 days.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since_boot).count());
}

}  // namespace

VirtualPointer::VirtualPointer(const QString& socket, QSize extent) : extent_(extent) {
  display_ = wl_display_connect(socket.toLocal8Bit().constData());
  if (display_ == nullptr) Fail("cannot connect to the compositor");
  // libwayland keeps a pointer to the listener, which therefore has to outlive the constructor.
  static const wl_registry_listener listener = {&VirtualPointer::Global, &VirtualPointer::GlobalRemoved};
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &listener, this);
  // Global runs during this round trip; before it, the seat and the manager are still null.
  RoundTrip();
  if (seat_ == nullptr || manager_ == nullptr) Fail("the compositor offers no seat or no virtual pointers");
  // The null argument stands where the new object's id goes, which libwayland fills in.
  pointer_ = wl_proxy_marshal_flags(manager_, 0, &kVirtualPointerInterface, 1, 0, seat_, nullptr);
  RoundTrip();
}

VirtualPointer::~VirtualPointer() {
  wl_proxy_marshal_flags(pointer_, kDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
  wl_proxy_destroy(manager_);
  wl_proxy_destroy(seat_);
  wl_registry_destroy(registry_);
  // Waits for the compositor to handle the destroy request before the connection closes. The
  // result is not checked, so a lost connection does not end the program here.
  wl_display_roundtrip(display_);
  wl_display_disconnect(display_);
}

void VirtualPointer::Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                            uint32_t /*version*/) {
  auto* self = static_cast<VirtualPointer*>(data);
  self->globals_.append(QString::fromLatin1(interface));
  // The first seat announced is kept; binding a later one would leak the earlier proxy.
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && self->seat_ == nullptr) {
    self->seat_ = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, kManagerInterface.name) == 0) {
    self->manager_ = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManagerInterface, 1));
  }
}

// The entry must exist although it does nothing, since libwayland aborts on an event whose
// listener function is null.
void VirtualPointer::GlobalRemoved(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

void VirtualPointer::MoveTo(QPoint position) {
  // The compositor scales the position by the extent: x = 250 of a width of 1000 is a quarter of
  // the way across. Coordinates must not be negative, as the casts would make them huge.
  wl_proxy_marshal_flags(pointer_, kMotionAbsolute, nullptr, 1, 0, Now(), static_cast<uint32_t>(position.x()),
                         static_cast<uint32_t>(position.y()), static_cast<uint32_t>(extent_.width()),
                         static_cast<uint32_t>(extent_.height()));
  wl_proxy_marshal_flags(pointer_, kFrame, nullptr, 1, 0);
  RoundTrip();
}

void VirtualPointer::Click() {
  Button(WL_POINTER_BUTTON_STATE_PRESSED);
  Button(WL_POINTER_BUTTON_STATE_RELEASED);
}

void VirtualPointer::Button(uint32_t state) {
  wl_proxy_marshal_flags(pointer_, kButton, nullptr, 1, 0, Now(), static_cast<uint32_t>(BTN_LEFT), state);
  wl_proxy_marshal_flags(pointer_, kFrame, nullptr, 1, 0);
  RoundTrip();
}

void VirtualPointer::RoundTrip() {
  if (wl_display_roundtrip(display_) < 0) Fail("the compositor closed the connection");
}

}  // namespace zumeko::testing

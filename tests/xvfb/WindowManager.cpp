/*
 * Runs openbox as a child process and reads what it publishes about windows from the X server over
 * a separate xcb connection. Window states, frames, stacking and the manager's presence are all
 * read as 32-bit properties through Cardinals(), which turns names into atoms first. A failed read
 * gives an empty list, which callers turn into -1, false or an empty result. Openbox uses a
 * short-lived XServer to learn when the manager is ready.
 */
#include "tests/xvfb/WindowManager.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

extern char** environ;

namespace xvfb {

namespace {

// xcb replies are allocated with malloc and belong to the caller, so they are released with free,
// not delete.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

}  // namespace

Openbox::Openbox() {
  char program[] = "openbox";
  // No session manager, no start-up programs: the bare window manager.
  char noSession[] = "--sm-disable";
  char* argv[] = {program, noSession, nullptr};
  // posix_spawnp returns an error number instead of setting errno. Resetting pid_ to -1 keeps the
  // destructor from signalling a process that was never started.
  if (posix_spawnp(&pid_, program, nullptr, nullptr, argv, environ) != 0) {
    pid_ = -1;
    return;
  }
  XServer server;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Each pass stores its answer in started_, so running into the deadline leaves it false.
  while (!(started_ = server.ManagerRunning()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

Openbox::~Openbox() {
  // kill() with 0 or -1 would reach a whole group of processes, not one child.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Waits for the exit, so that no zombie is left and the manager is gone on return.
  waitpid(pid_, &status, 0);
}

XServer::XServer() {
  // Null takes the display from $DISPLAY. A failed connection is still an object that must be
  // disconnected.
  connection_ = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection_)) return;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XServer::~XServer() {
  if (connection_) xcb_disconnect(connection_);
}

bool XServer::Connected() const { return connection_ && !xcb_connection_has_error(connection_); }

std::uint32_t XServer::Atom(const std::string& name) {
  auto reply = Own(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
  return reply ? reply->atom : 0;
}

std::vector<std::uint32_t> XServer::Cardinals(std::uint32_t window, const std::string& property,
                                              const std::string& type) {
  std::vector<std::uint32_t> values;
  if (!Connected()) return values;
  // The length counts 4-byte units, so at most 4096 values are read. The value's length is in
  // bytes: 12 bytes make 3 values.
  auto reply = Own(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, Atom(property), Atom(type), 0, 4096), nullptr));
  if (!reply || reply->format != 32) return values;
  const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  values.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
  return values;
}

std::vector<std::string> XServer::AtomNames(std::uint32_t window, const std::string& property) {
  std::vector<std::string> names;
  for (std::uint32_t atom : Cardinals(window, property, "ATOM")) {
    auto reply = Own(xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
    // The name has no terminating zero, so its length is passed along.
    if (reply) names.emplace_back(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
  }
  return names;
}

int XServer::WmState(std::uint32_t window) {
  const auto values = Cardinals(window, "WM_STATE", "WM_STATE");
  return values.empty() ? -1 : static_cast<int>(values[0]);
}

std::vector<std::uint32_t> XServer::FrameExtents(std::uint32_t window) {
  return Cardinals(window, "_NET_FRAME_EXTENTS", "CARDINAL");
}

std::vector<std::uint32_t> XServer::StackingOrder() { return Cardinals(root_, "_NET_CLIENT_LIST_STACKING", "WINDOW"); }

bool XServer::ManagerRunning() {
  const auto check = Cardinals(root_, "_NET_SUPPORTING_WM_CHECK", "WINDOW");
  return !check.empty() && check[0] != 0;
}

void XServer::ActivateAsTaskBar(std::uint32_t window) {
  if (!Connected()) return;
  xcb_client_message_event_t event;
  std::memset(&event, 0, sizeof event);
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = Atom("_NET_ACTIVE_WINDOW");
  event.data.data32[0] = 2;  // the request comes from a pager or task bar
  event.data.data32[1] = XCB_CURRENT_TIME;
  // Sent to the root window with these two masks, the event reaches the window manager, which
  // listens there; event.window names the target.
  xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  // No reply is awaited, so without the flush the request could stay in xcb's buffer.
  xcb_flush(connection_);
}

}  // namespace xvfb

// A window manager (openbox) on the X server of the check, and what it says
// about the program's windows, read from the server over a connection of
// our own: the windows' states, the actions it offers, their stacking.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace xvfb {

// Starts openbox on $DISPLAY and waits until it manages the screen; stops it
// again when destroyed. Started() is false when it could not be started.
class Openbox {
 public:
  Openbox();
  ~Openbox();
  Openbox(const Openbox&) = delete;
  Openbox& operator=(const Openbox&) = delete;
  bool Started() const { return started_; }

 private:
  pid_t pid_ = -1;
  bool started_ = false;
};

class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  bool Connected() const;

  // The names of the atoms in an ATOM[] property of a window
  // (_NET_WM_STATE, _NET_WM_ALLOWED_ACTIONS).
  std::vector<std::string> AtomNames(std::uint32_t window, const std::string& property);
  // The ICCCM state of a client window: 0 withdrawn, 1 normal, 3 iconic; -1 when not set.
  int WmState(std::uint32_t window);
  // The frame the manager draws around a window: left, right, top, bottom.
  std::vector<std::uint32_t> FrameExtents(std::uint32_t window);
  // The managed client windows from the bottom of the stack to its top.
  std::vector<std::uint32_t> StackingOrder();
  // Asks the window manager to activate the window as a task bar does,
  // which restores a minimised window.
  void ActivateAsTaskBar(std::uint32_t window);
  // True once a window manager has announced itself on the screen.
  bool ManagerRunning();

 private:
  std::uint32_t Atom(const std::string& name);
  std::vector<std::uint32_t> Cardinals(std::uint32_t window, const std::string& property, const std::string& type);

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
};

}  // namespace xvfb

/*
 * Starts an Xvfb server and works it in two ways: input goes through xdotool, run as a process for
 * each call, while pixels and the close message use one Xlib connection kept open. The constructor
 * returns only when the server has printed its number and the connection stands; otherwise it
 * throws with the server's output.
 */
#include "support/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sstream>

#include "platform/desktop/sdl.h"

namespace kenvaro::test {
namespace {

std::vector<std::string> serverCommand(const std::string& size, const std::vector<std::string>& options) {
  // With -displayfd the server picks a free number, and prints it once it is ready.
  std::vector<std::string> command{"Xvfb", "-displayfd", "1", "-nolisten",
                                   "tcp",  "-screen",    "0", size + "x24"};
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

}  // namespace

struct VirtualDisplay::Connection {
  Owned<Display, XCloseDisplay> display;
};

VirtualDisplay::VirtualDisplay(const std::string& size, const std::vector<std::string>& options)
    : server_(serverCommand(size, options)) {
  // Ends also when the server has died, so that a failure is reported at once and not after the
  // full wait.
  await("Xvfb", [&] {
    std::istringstream output(server_.output());
    // A line that ends at the end of the file has no line break yet and may be half written: "9"
    // could still become "99". It is left for the next poll.
    for (std::string line; std::getline(output, line) && !output.eof();) {
      // The output also holds the server's error messages, so only a line of nothing but digits
      // counts as the number.
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) name_ = ":" + line;
    }
    return !name_.empty() || !server_.isRunning();
  });
  connection_ =
      std::make_unique<Connection>(Connection{Owned<Display, XCloseDisplay>(XOpenDisplay(name_.c_str()))});
  // Given an empty name, Xlib opens the display in DISPLAY, so an open connection alone doesn't
  // prove that this server runs.
  if (name_.empty() || !connection_->display) throw std::runtime_error("Xvfb failed: " + server_.output());
}

// Must stand here, where Connection is complete, because unique_ptr deletes it.
VirtualDisplay::~VirtualDisplay() = default;

Process::Environment VirtualDisplay::environment(const std::filesystem::path& dataHome) const {
  // Empty values remove a variable, so the test's own Wayland session and video driver don't reach
  // the program.
  return {
      {"DISPLAY", name_},
      {"WAYLAND_DISPLAY", ""},
      {"SDL_VIDEODRIVER", ""},
      {"SDL_AUDIODRIVER", "dummy"},
      {"XDG_DATA_HOME", dataHome},
      {"LC_ALL", "en_US.UTF-8"},
      {"ASAN_OPTIONS", "detect_leaks=0"},  // the system's GL and X libraries don't free everything
  };
}

std::string VirtualDisplay::xdotool(const std::string& words) const {
  std::vector<std::string> command{"xdotool"};
  // Splits on blanks only. Quotes don't group words.
  std::istringstream stream(words);
  for (std::string word; stream >> word;) command.push_back(word);
  Process tool(command, {{"DISPLAY", name_}});
  if (tool.exitCode() != 0) throw std::runtime_error("xdotool " + words + ": " + tool.output());
  return tool.output();
}

Color VirtualDisplay::colorAt(Point point) const {
  Display* display = connection_->display.get();
  // Reads one pixel from the root window, which includes the windows drawn over it.
  XImage* image = XGetImage(display, DefaultRootWindow(display), point.x, point.y, 1, 1, AllPlanes, ZPixmap);
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // The screen has 24 bits a pixel with red on top, so 0x0B8F82 gives 0x0B, 0x8F and 0x82.
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel)};
}

void VirtualDisplay::closeWindow(const std::string& window) const {
  Display* display = connection_->display.get();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  // Waits until the server has handled the request, so the event is sent before this returns.
  XSync(display, False);
}

}  // namespace kenvaro::test

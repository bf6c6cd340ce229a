#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "support/process.h"

namespace kenvaro::test {

// An X server that nobody sees, with a real mouse and keyboard for a test to work. It has no window manager.
class VirtualDisplay {
 public:
  // Pixels from the screen's top left.
  struct Point {
    int x;
    int y;
  };

  explicit VirtualDisplay(const std::string& size = "640x1064", const std::vector<std::string>& options = {});
  ~VirtualDisplay();

  const std::string& name() const { return name_; }

  // For a program that runs here, in English, unheard, and keeps its data in `dataHome`.
  Process::Environment environment(const std::filesystem::path& dataHome) const;

  // Runs xdotool with the blank-separated words, and returns what it prints.
  std::string xdotool(const std::string& words) const;

  Color colorAt(Point point) const;

  // What a window manager sends for the close button.
  void closeWindow(const std::string& window) const;

 private:
  struct Connection;

  Process server_;
  std::string name_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace kenvaro::test

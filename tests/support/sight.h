#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace kenvaro::test {

// One thing on the screen, as a player would describe it.
struct Thing {
  std::string text;   // of a label
  std::string image;  // of a sprite or button
  Color color;
  Vec2 at;
  Rect box;
  bool isButton = false;
};

// What is on the screen at one moment, back to front. A search for one thing throws when it finds none.
class Sight {
 public:
  explicit Sight(const Node& scene) { gather(scene); }

  const std::vector<Thing>& things() const { return things_; }

  bool shows(std::string_view text) const;
  Thing text(std::string_view text) const;

  // Those whose image path contains `part`.
  std::vector<Thing> images(std::string_view part) const;
  Thing image(std::string_view part) const;

  // The texts and buttons below the title bar.
  std::vector<Thing> texts() const;
  std::vector<Thing> buttons() const;

  // The front-most button at a location.
  Thing buttonAt(Vec2 location) const;

  // The length of the time bar; -1 while there is none.
  float timeBar() const;

 private:
  void gather(const Node& node);
  bool isBelowTitleBar(const Thing& thing) const;

  std::vector<Thing> things_;
};

}  // namespace kenvaro::test

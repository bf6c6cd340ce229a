/*
 * Turns a scene into a flat list of what can be seen, with positions and boxes in scene
 * coordinates, and searches that list. The tree is walked parent first and children in order, so
 * later entries lie further in front and single searches take the last match. The entries are
 * copies, so a sight stays as it was when the scene moves on.
 */
#include "support/sight.h"

#include <algorithm>
#include <stdexcept>

#include "engine/button.h"
#include "engine/label.h"

namespace kenvaro::test {
namespace {

template <class Test>
std::vector<Thing> select(const std::vector<Thing>& things, Test test) {
  std::vector<Thing> selected;
  std::ranges::copy_if(things, std::back_inserter(selected), test);
  return selected;
}

Thing frontMost(const std::vector<Thing>& things, std::string_view wanted) {
  if (things.empty()) throw std::runtime_error("not on the screen: " + std::string(wanted));
  return things.back();
}

}  // namespace

void Sight::gather(const Node& node) {
  // An invisible node hides its whole subtree.
  if (!node.isVisible()) return;
  const Transform toScene = node.toScene();
  Thing thing{.text = {},
              .image = {},
              .color = node.color(),
              .at = toScene.apply(Vec2{}),
              .box = toScene.apply(node.bounds())};
  if (const auto* label = dynamic_cast<const Label*>(&node)) thing.text = label->text();
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) thing.image = sprite->image().path;
  thing.isButton = dynamic_cast<const Button*>(&node) != nullptr;
  // Fully transparent nodes and those at most one unit high are left out, but their children are
  // still visited.
  if (thing.color.a > 0 && thing.box.size.height > 1) things_.push_back(thing);
  for (const auto& child : node.children()) gather(*child);
}

bool Sight::shows(std::string_view text) const {
  return std::ranges::any_of(things_, [&](const Thing& thing) { return thing.text == text; });
}

Thing Sight::text(std::string_view text) const {
  return frontMost(select(things_, [&](const Thing& thing) { return thing.text == text; }), text);
}

std::vector<Thing> Sight::images(std::string_view part) const {
  return select(things_, [&](const Thing& thing) { return thing.image.find(part) != std::string::npos; });
}

Thing Sight::image(std::string_view part) const { return frontMost(images(part), part); }

bool Sight::isBelowTitleBar(const Thing& thing) const {
  // The first thing gathered stands for the whole ground, so the list must not be empty. On a
  // ground of 640 x 960 the limit is 960 - 110 = 850.
  const Size ground = things_.front().box.size;
  return thing.at.y < ground.height - ground.width * 110 / 640;
}

std::vector<Thing> Sight::texts() const {
  return select(things_, [&](const Thing& thing) { return !thing.text.empty() && isBelowTitleBar(thing); });
}

std::vector<Thing> Sight::buttons() const {
  return select(things_, [&](const Thing& thing) { return thing.isButton && isBelowTitleBar(thing); });
}

Thing Sight::buttonAt(Vec2 location) const {
  return frontMost(select(buttons(), [&](const Thing& thing) { return thing.box.contains(location); }),
                   "a button");
}

float Sight::timeBar() const {
  constexpr Color kYellow{0xFF, 0xCE, 0x3A};
  // The bar is known by its color and by having no image. Only height is filtered in gathering, so
  // a bar shrunk to no width still gives 0, not -1.
  const auto bars =
      select(things_, [&](const Thing& thing) { return thing.color == kYellow && thing.image.empty(); });
  return bars.empty() ? -1 : bars.front().box.size.width;
}

}  // namespace kenvaro::test

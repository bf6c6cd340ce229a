/*
 * Turns an XML scene file into a tree of nodes. The loader parses the file and, if the root names
 * one, a kit, and gathers the `define` elements of both into one table. It then walks the scene:
 * for each element a recipe follows the definitions behind its tag, `makeNode` picks the class,
 * `place` sets what all nodes share, and the children follow. Since the recipe records which
 * attributes are read, the check for unknown ones has to come after every reader.
 */
#include "engine/scene_loader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/label.h"

namespace kenvaro {
namespace {

// Bounds that no healthy file comes near, and that keep a damaged one from running away.
constexpr int kMaxDepth = 16;
constexpr float kMaxNumber = 10000;

// A parsed file that can say on which line a fault is.
class SourceFile {
 public:
  explicit SourceFile(std::string path) : path_(std::move(path)) {
    const auto file = engine().assets().find(path_);
    if (!file) throw FatalError(path_ + ": scene file missing");
    try {
      text_ = readFile(*file);
    } catch (const std::system_error& error) {
      throw FatalError(path_ + ": " + error.code().message());
    }
    // pugixml parses a copy of its own, so `text_` stays as it was read and the offsets of later
    // faults can be counted in it.
    const auto result =
        document_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) fail(result.offset, result.description());
    if (std::string_view(root().name()) != "scene") fail(root().offset_debug(), "the root is not <scene>");
  }

  const std::string& path() const { return path_; }
  pugi::xml_node root() const { return document_.document_element(); }

  [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& problem) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    const auto line = std::count(text_.begin(), end, '\n') + 1;
    throw FatalError(path_ + ":" + std::to_string(line) + ": " + problem);
  }

 private:
  std::string path_;
  std::string text_;
  pugi::xml_document document_;
};

// Owns nothing: the source file must outlive it. Since it carries its own file, a fault in a kit's
// definition is reported with the kit's path and line.
struct Element {
  const SourceFile* file;
  pugi::xml_node xml;

  [[noreturn]] void fail(const std::string& problem) const { file->fail(xml.offset_debug(), problem); }
};

using Definitions = std::map<std::string_view, Element>;

// An element together with the definitions it builds on, nearest first. It remembers which attributes were
// read, so that a misspelt one is an error and not silently nothing.
class Recipe {
 public:
  Recipe(const Element& element, const Definitions& definitions)
      : chain_{element}, kind_(element.xml.name()) {
    // Each `as` names the next tag to look up, until one has no definition; that one is the kind.
    // If `play` is defined as `key` and `key` as `button`, the chain is the element, `play`,
    // `key`, and the kind is "button". Definitions that lead back to themselves would loop forever
    // without the limit.
    for (auto base = definitions.find(kind_); base != definitions.end(); base = definitions.find(kind_)) {
      if (chain_.size() > kMaxDepth) fail("<" + std::string(kind_) + "> is defined by itself");
      chain_.push_back(base->second);
      kind_ = base->second.xml.attribute("as").value();
    }
  }

  std::string_view kind() const { return kind_; }
  const std::vector<Element>& chain() const { return chain_; }
  [[noreturn]] void fail(const std::string& problem) const { chain_.front().fail(problem); }

  std::string text(const char* name) {
    // The set keeps only a view of the name, so callers must pass something that outlives the
    // recipe, such as a literal.
    read_.insert(name);
    for (const Element& element : chain_) {
      // An attribute that is present but empty ends the search too, so an element can blank out
      // what its definition sets.
      if (const auto attribute = element.xml.attribute(name)) return attribute.value();
    }
    return {};
  }

  std::string requiredText(const char* name) {
    std::string value = text(name);
    if (value.empty()) fail(std::string(name) + " is missing");
    return value;
  }

  float number(const char* name, float fallback = 0) {
    const std::string value = text(name);
    if (value.empty()) return fallback;
    float number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // The whole value has to be a number, so "12px" fails. `from_chars` accepts "nan", for which
    // every comparison is false; hence the negated test.
    if (error != std::errc{} || stop != end || !(std::abs(number) <= kMaxNumber)) failValue(name);
    return number;
  }

  Size size() { return {number("width"), number("height")}; }

  // "#RRGGBB" or "#RRGGBBAA".
  std::optional<Color> color(const char* name) {
    std::string value = text(name);
    if (value.empty()) return std::nullopt;
    if (value.size() == 7) value += "FF";
    std::uint32_t bits = 0;
    // Taken after the append above, which may move the characters.
    const char* end = value.data() + value.size();
    if (value.size() != 9 || value[0] != '#' || std::from_chars(&value[1], end, bits, 16).ptr != end) {
      failValue(name);
    }
    // "#FF8000" has become "#FF8000FF" by now, so the shifts give red 255, green 128, blue 0 and
    // alpha 255.
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
  }

  // Which of `options` the attribute names; the first is the default.
  template <class T>
  T choice(const char* name, std::initializer_list<std::pair<std::string_view, T>> options) {
    const std::string value = text(name);
    for (const auto& [word, meaning] : options) {
      if (value.empty() || value == word) return meaning;
    }
    failValue(name);
  }

  // Call it last. It looks through the definitions as well, and blames the element on which the
  // attribute stands.
  void rejectUnreadAttributes() const {
    for (const Element& element : chain_) {
      for (const auto attribute : element.xml.attributes()) {
        if (!read_.contains(attribute.name()))
          element.fail(std::string("unknown attribute ") + attribute.name());
      }
    }
  }

 private:
  [[noreturn]] void failValue(const char* name) {
    fail("bad " + std::string(name) + " \"" + text(name) + "\"");
  }

  std::vector<Element> chain_;
  std::string_view kind_;
  // `tag` and `as` steer the definitions and are not read through `text`, so they count as read
  // from the start.
  std::set<std::string_view> read_{"tag", "as"};
};

// The border is read even when no size is given, so that it isn't rejected as unknown.
void stretchIfSized(Sprite& sprite, Recipe& recipe) {
  const Size size = recipe.size();
  const float border = recipe.number("border");
  if (size != Size{}) sprite.stretch(size, border);
}

// Reads just the attributes that the kind understands. One that belongs to another kind, such as
// `wrap` on a sprite, stays unread and is rejected later.
std::shared_ptr<Node> makeNode(Recipe& recipe) {
  if (recipe.kind() == "node") return std::make_shared<Node>();
  if (recipe.kind() == "box") return std::make_shared<ColorLayer>(kWhite, Rect::around({}, recipe.size()));
  if (recipe.kind() == "sprite") {
    auto sprite = std::make_shared<Sprite>(recipe.requiredText("image"));
    stretchIfSized(*sprite, recipe);
    return sprite;
  }
  if (recipe.kind() == "button") {
    auto button = std::make_shared<Button>(recipe.requiredText("image"), recipe.text("pressed"));
    button->setDisabledLook(recipe.text("disabled"), recipe.color("disabledCaption"));
    button->setTravel(recipe.number("travel"));
    stretchIfSized(*button, recipe);
    return button;
  }
  if (recipe.kind() == "text") {
    TextStyle style{
        .font = recipe.requiredText("font"),
        .size = recipe.number("size"),
        .align = recipe.choice<Align>(
            "align", {{"centre", Align::Centre}, {"left", Align::Left}, {"right", Align::Right}}),
        .box = recipe.size(),
        .wraps = recipe.choice<bool>("wrap", {{"false", false}, {"true", true}}),
    };
    // An absent size reads as 0, so this catches it too.
    if (style.size <= 0) recipe.fail("a text needs a size");
    return std::make_shared<Label>(recipe.text("text"), std::move(style));
  }
  recipe.fail("unknown element <" + std::string(recipe.kind()) + ">");
}

// `scale` is the vertical scale and the default for the horizontal one: 2 alone gives (2, 2), and
// with a `scaleX` of -1 it gives (-1, 2).
void place(Node& node, Recipe& recipe) {
  const float scale = recipe.number("scale", 1);
  node.setName(recipe.text("name"));
  node.setPosition({recipe.number("x"), recipe.number("y")});
  node.setScale({recipe.number("scaleX", scale), scale});
  node.setRotation(recipe.number("rotation"));
  node.setColor(recipe.color("color").value_or(kWhite));
}

// Builds the tree of one scene file.
class Loader {
 public:
  explicit Loader(const std::string& path) : file_(path) {
    if (const auto kit = file_.root().attribute("kit")) {
      try {
        // The kit is learned first, so that the scene's own definitions replace those with the
        // same tag. It is parsed inside the member because the definitions point into it.
        learnDefinitions(kit_.emplace(kit.value()));
      } catch (const FatalError& error) {
        throw FatalError(error.what() + (" (the kit of " + path + ")"));
      }
    }
    learnDefinitions(file_);
  }

  std::shared_ptr<Node> build() {
    auto root = std::make_shared<Node>();
    root->setSource(file_.path());
    addChildren(*root, {&file_, file_.root()}, 0);
    return root;
  }

 private:
  void learnDefinitions(const SourceFile& file) {
    for (const auto xml : file.root().children("define")) {
      definitions_.insert_or_assign(xml.attribute("tag").value(), Element{&file, xml});
    }
  }

  void addChildren(Node& parent, const Element& element, int depth) {
    // Also stops a definition whose children use its own tag, which would otherwise nest without
    // end.
    if (depth > kMaxDepth) element.fail("nested too deeply");
    for (const auto xml : element.xml.children()) {
      // By default pugixml drops comments and blank text, so what is left here is real text.
      if (xml.type() != pugi::node_element) Element{element.file, xml}.fail("stray text");
      if (std::string_view(xml.name()) != "define") addChild(parent, {element.file, xml}, depth);
    }
  }

  void addChild(Node& parent, const Element& element, int depth) {
    Recipe recipe(element, definitions_);
    Node& node = parent.add(makeNode(recipe));
    // The scene's path, even for a node that a kit's definition describes.
    node.setSource(file_.path());
    place(node, recipe);

    // A caption is either inside its key or, where code looks it up beside the key, placed `on` it.
    if (const std::string keyName = recipe.text("on"); !keyName.empty()) {
      auto& key = parent.child<Button>(keyName);
      // The caption's position counts from the key: with the key at (100, 40), a caption at (0, 5)
      // lands on (100, 45). The key must already be in the tree, so it comes first in the file.
      node.setPosition(key.position() + node.position());
      key.carry(node);
    } else if (auto* key = dynamic_cast<Button*>(&parent)) {
      key->carry(node);
    }
    recipe.rejectUnreadAttributes();

    // From the farthest definition to the element itself, so inherited children are added before
    // the element's own.
    for (auto link = recipe.chain().rbegin(); link != recipe.chain().rend(); ++link) {
      addChildren(node, *link, depth + 1);
    }
  }

  SourceFile file_;
  std::optional<SourceFile> kit_;
  Definitions definitions_;
};

}  // namespace

std::shared_ptr<Node> loadScene(const std::string& path) { return Loader(path).build(); }

}  // namespace kenvaro

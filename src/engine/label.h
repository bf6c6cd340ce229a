#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace kenvaro {

enum class Align { Left, Centre, Right };

struct TextStyle {
  std::string font;
  float size = 0;
  Align align = Align::Centre;
  Size box{};          // the text shrinks to fit it; a side of 0 is unlimited
  bool wraps = false;  // whether lines break at the box's width before the text shrinks
};

// Text in the node's colour. The node's position is level with the middle of the capital letters.
class Label : public Node {
 public:
  static constexpr std::string_view kKind = "text";

  Label(std::string text, TextStyle style);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  void setNumber(int number) { setText(std::to_string(number)); }

  Rect bounds() const override;

 protected:
  void draw(const DrawContext& context) override;

 private:
  struct Line {
    std::string text;
    TextImage image{};
  };

  void layOut();
  void breakLines();
  float blockHeight() const;

  std::string text_;
  TextStyle style_;
  Font& font_;
  std::vector<Line> lines_;
  float fittedSize_ = 0;     // the font size after any shrinking
  float widestEms_ = 0;      // the longest line
  float rasterizedFor_ = 0;  // the pixels per unit of the lines' images
};

}  // namespace kenvaro

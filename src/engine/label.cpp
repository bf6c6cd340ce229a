/*
 * Breaks a text into lines, shrinks it to its box and draws each line as a textured quad. Widths
 * are kept in ems, so a new font size merely rescales them, unless wrapping makes the breaks
 * depend on the size. Layout runs when the text is set; rasterising waits for `draw`, which knows
 * the pixels per unit.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/engine.h"

namespace kenvaro {
namespace {

// In ems. Roomy, because Vietnamese stacks accents above its capitals.
constexpr float kLineHeight = 1.45f;
constexpr float kBlankLineHeight = 0.5f;

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestSize = 4;

struct Word {
  std::string text;
  float width;  // with the blank that follows it
};

// Fills each line as far as `limit` allows.
std::vector<std::string> fill(const std::vector<Word>& words, float limit) {
  // One empty line to begin with, so a paragraph without words still takes up a line.
  std::vector<std::string> lines(1);
  float used = 0;
  for (const Word& word : words) {
    // An empty line accepts any word, so one that is wider than `limit` stands alone and
    // overflows.
    if (used > 0 && used + word.width > limit) {
      lines.emplace_back();
      used = 0;
    }
    lines.back() += word.text;
    used += word.width;
  }
  return lines;
}

// The fewest lines that fit, evened out so that no word is left on its own.
std::vector<std::string> wrap(const std::string& paragraph, const Font& font, float limit) {
  std::vector<Word> words;
  std::istringstream stream(paragraph);
  for (std::string word; stream >> word;) {
    word += ' ';
    words.push_back({word, font.width(word)});
  }
  // This count is the minimum; the limit then narrows while the count holds. Widths 4, 4, 2 with a
  // limit of 8 first break as 4 4 | 2, and end at a limit of about 6.01 as 4 | 4 2.
  const std::size_t count = fill(words, limit).size();
  while (count > 1 && limit > 1 && fill(words, limit * kShrinkStep).size() == count) limit *= kShrinkStep;
  return fill(words, limit);
}

float leftEdge(float width, Align align) {
  if (align == Align::Left) return 0;
  return align == Align::Right ? -width : -width / 2;
}

float lineHeight(const std::string& line) { return line.empty() ? kBlankLineHeight : kLineHeight; }

}  // namespace

Label::Label(std::string text, TextStyle style)
    : text_(std::move(text)), style_(std::move(style)), font_(engine().assets().font(style_.font)) {
  layOut();
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::layOut() {
  const auto exceeds = [](float length, float limit) { return limit > 0 && length > limit; };
  fittedSize_ = style_.size;
  breakLines();
  // Stops once the text fits or the size is no longer above `kSmallestSize`, when it may still
  // overflow. Wrapped text is broken again because the limit in ems grows: a box 100 wide holds 5
  // ems at size 20 and about 5.2 at 19.2.
  while (fittedSize_ > kSmallestSize &&
         (exceeds(widestEms_ * fittedSize_, style_.box.width) || exceeds(blockHeight(), style_.box.height))) {
    fittedSize_ *= kShrinkStep;
    if (style_.wraps) breakLines();
  }
  // No positive scale equals 0, so the next `draw` rasterises the new lines.
  rasterizedFor_ = 0;
}

void Label::breakLines() {
  lines_.clear();
  widestEms_ = 0;
  std::istringstream stream(text_);
  for (std::string paragraph; std::getline(stream, paragraph);) {
    for (std::string& line :
         style_.wraps ? wrap(paragraph, font_, style_.box.width / fittedSize_) : std::vector{paragraph}) {
      line.erase(line.find_last_not_of(' ') + 1);  // trailing blanks would push the line off centre
      widestEms_ = std::max(widestEms_, font_.width(line));
      lines_.push_back({std::move(line)});
    }
  }
}

float Label::blockHeight() const {
  float ems = 0;
  for (const Line& line : lines_) ems += lineHeight(line.text);
  return ems * fittedSize_;
}

Rect Label::bounds() const {
  const Size size{widestEms_ * fittedSize_, blockHeight()};
  return {{leftEdge(size.width, style_.align), -size.height / 2}, size};
}

void Label::draw(const DrawContext& context) {
  if (rasterizedFor_ != context.pixelsPerUnit) {
    rasterizedFor_ = context.pixelsPerUnit;
    for (Line& line : lines_) line.image = font_.rasterize(line.text, fittedSize_ * rasterizedFor_);
  }

  float top = blockHeight() / 2;
  for (const Line& line : lines_) {
    const float height = lineHeight(line.text) * fittedSize_;
    // Centres the capitals in the line: with `top` at 10, a height of 14.5 and capitals 7 high,
    // the baseline is -0.75, and both middles are at 2.75.
    const float baseline = top - (height + font_.capHeight() * fittedSize_) / 2;
    top -= height;
    if (!line.image.texture) continue;

    const Size pixels = line.image.texture->pixelSize();
    const Size size{pixels.width / rasterizedFor_, pixels.height / rasterizedFor_};
    const Rect area{{leftEdge(size.width, style_.align), baseline - line.image.baseline / rasterizedFor_},
                    size};

    // Text is only sharp when its pixels fall on the screen's.
    std::array<Vec2, 4> corners = context.cornersOf(area);
    // One shift for all four corners, so the quad keeps its size and shape.
    const Vec2 snap = Vec2{std::round(corners[0].x), std::round(corners[0].y)} - corners[0];
    for (Vec2& corner : corners) corner = corner + snap;
    context.quads.push_back({corners, line.image.texture, kWholeTexture, 1, color()});
  }
}

}  // namespace kenvaro

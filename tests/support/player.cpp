/*
 * Plays each mini game as a person would, from what the screen shows. For a round, the player
 * records sights until the time bar moves, then the function for the current game turns them, and
 * sometimes the painted pixels, into a plan. A plan holds gestures that win and gestures that
 * lose, and the player carries out one of the two lists. Rounds must be played in order, since
 * some games compare the new card with the last sight of the round before.
 */
#include "support/player.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "games/frame/mini_game.h"

namespace kenvaro::test {
namespace {

using Things = std::vector<Thing>;

// What a player has to go on.
struct Round {
  // These refer to the stage and to the player's own sights, so a round is valid only until the
  // next watch.
  Stage& stage;
  const std::vector<Sight>& seen;
  const std::optional<Sight>& before;

  const Sight& now() const { return seen.back(); }
  Picture picture() const { return stage.view().takePicture(); }
  float unit() const { return stage.view().visibleArea().size.width / 640; }

  // The card to compare this round's with: the last round's, or the opening one.
  const Sight& previousCard() const { return before ? *before : seen.at(15); }
};

// Throws unless exactly one thing fits, so an ambiguous or unsolvable round fails the test instead
// of being guessed at.
template <class Test>
Thing theOne(const Things& things, Test test) {
  if (std::ranges::count_if(things, test) != 1) throw std::runtime_error("not exactly one answer fits");
  return *std::ranges::find_if(things, test);
}

// For a round won by tapping the one choice that fits.
template <class Test>
Plan choose(const Things& choices, Test fits) {
  // The losing tap is the first choice that doesn't fit. As exactly one fits, it exists whenever
  // there are two or more choices.
  return {{{theOne(choices, fits).at}}, {{std::ranges::find_if_not(choices, fits)->at}}};
}

// For a round won by tapping things in order.
Plan tapInOrder(const Things& things, Vec2 wrong) {
  Plan plan{{}, {{wrong}}};
  for (const Thing& thing : things) plan.right.push_back({thing.at});
  return plan;
}

// Positions are given for a screen 640 wide and scaled by the round's unit. The losing swipe goes
// the opposite way from the same start.
Plan swipe(const Round& round, Vec2 direction) {
  const Vec2 start = Vec2{320, 400} * round.unit();
  const Vec2 way = direction * (120 * round.unit());
  return {{{start, start + way}}, {{start, start - way}}};
}

// Adds up the differences of the three channels, which leaves room for small painting errors.
// Alpha is ignored.
bool isNear(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12; }

// Also removes the thing from the list, so that callers are left with just the choices after
// taking the question. The list must not be empty.
Thing takeLargest(Things& things) {
  const auto largest =
      std::ranges::max_element(things, {}, [](const Thing& thing) { return thing.box.size.height; });
  Thing taken = *largest;
  things.erase(largest);
  return taken;
}

Plan addition(const Round& round) {
  // Panels that are away come back within a second.
  round.stage.waitUntil([&] { return round.stage.look().buttons().size() == 9; });
  Things panels = round.stage.look().texts();
  int rest = std::stoi(takeLargest(panels).text);
  Plan plan;
  // Takes the largest panel that still fits. For 20 that is 9, 8 and 3. Using each of 1 to 9 once,
  // this reaches any target up to 45, because what is left never exceeds the sum of the smaller
  // panels.
  for (int value = 9; value >= 1; --value) {
    const Vec2 at =
        theOne(panels, [&](const Thing& panel) { return panel.text == std::to_string(value); }).at;
    if (value <= rest) {
      plan.right.push_back({at});
      rest -= value;
    }
  }
  // The running sum skips the target: 9, 17, 24, or else 9, 16, 24.
  const Lines overshoot = round.now().shows("17") ? Lines{"9", "7", "8"} : Lines{"9", "8", "7"};
  for (const std::string& value : overshoot) plan.wrong.push_back({round.stage.look().text(value).at});
  return plan;
}

Plan operation(const Round& round) {
  Things texts = round.now().texts();
  int u = 0;
  int v = 0;
  int w = 0;
  char equals = 0;
  // The text has a gap where the symbol belongs, as in "6 3 = 2". Here only division fits, as 6 ==
  // 3 * 2. Testing it as a product avoids integer division, which would also accept 7 3 = 2.
  std::istringstream(takeLargest(texts).text) >> u >> v >> equals >> w;
  const std::map<std::string, bool> fits{{"Kit/plus.png", u + v == w},
                                         {"Kit/minus.png", u - v == w},
                                         {"Kit/times.png", u * v == w},
                                         {"Kit/divide.png", u == v * w}};
  Things symbols;
  for (const auto& [image, fit] : fits) symbols.push_back(round.now().image(image));
  return choose(symbols, [&](const Thing& symbol) { return fits.at(symbol.image); });
}

// Adds single digits from left to right and calls itself at an opening bracket; the inner call
// consumes the closing one. For 5-(3-1)=? the inner call returns 2, the sign before the bracket
// makes it 5 - 2 = 3, and the equals sign ends the reading.
int evaluate(std::istream& text) {
  int total = 0;
  int sign = 1;
  for (char c = 0; text >> c && c != ')' && c != '=';) {
    if (c == '+' || c == '-') {
      sign = c == '+' ? 1 : -1;
    } else {
      total += sign * (c == '(' ? evaluate(text) : c - '0');
    }
  }
  return total;
}

Plan simplicity(const Round& round) {
  const Things texts = round.now().texts();
  std::istringstream question(
      theOne(texts, [](const Thing& thing) { return thing.text.ends_with('?'); }).text);
  const std::string answer = std::to_string(evaluate(question));
  return choose(texts, [&](const Thing& thing) { return thing.text == answer; });
}

Plan higherLower(const Round& round) {
  const int previous = std::stoi(round.previousCard().texts().at(0).text);
  const int current = std::stoi(round.now().texts().at(0).text);
  if (current == previous) throw std::runtime_error("the same number twice");
  return swipe(round, {0, current > previous ? 1.0f : -1.0f});
}

Plan touchNumber(const Round& round) {
  Things numbers = round.now().texts();
  std::ranges::sort(numbers, {}, &Thing::text);
  // An orange button asks for descending order. The losing tap is then the number that should come
  // last.
  if (round.now().buttons().at(0).color == colorOrange) std::ranges::reverse(numbers);
  return tapInOrder(numbers, numbers.back().at);
}

Plan oneTwoThree(const Round& round) {
  // Maps each symbol to the one it beats. If rock is shown, a round to be won needs paper, whose
  // entry is rock, and one to be lost needs scissors, which is rock's entry. A tie never fits.
  const std::map<std::string, std::string> beats{{"OneTwoThree/rock.png", "OneTwoThree/scissors.png"},
                                                 {"OneTwoThree/scissors.png", "OneTwoThree/paper.png"},
                                                 {"OneTwoThree/paper.png", "OneTwoThree/rock.png"}};
  Things symbols = round.now().images("OneTwoThree/");
  const std::string shown = takeLargest(symbols).image;
  const bool mustWin = round.now().image("disc").color == colorPurple;
  return choose(symbols, [&](const Thing& mine) {
    return mustWin ? beats.at(mine.image) == shown : beats.at(shown) == mine.image;
  });
}

Plan leader(const Round& round, bool reversed) {
  Things order;
  // Goes through the recorded sights from the first on and keeps each block when its position
  // first turns up, which gives the order of appearance. A block seen in many sights counts once
  // because its position stays exactly the same.
  for (const Sight& sight : round.seen) {
    for (const Thing& block : sight.buttons()) {
      if (std::ranges::count(order, block.at, &Thing::at) == 0) order.push_back(block);
    }
  }
  if (reversed) std::ranges::reverse(order);
  return tapInOrder(order, order.back().at);
}

Plan touchTheColor(const Round& round) {
  Things unused = round.seen.front().buttons();
  Things circles = round.now().images("disc");
  // Smaller discs are not part of the question and would find no button of their own.
  std::erase_if(circles, [&](const Thing& dot) { return dot.box.size.width < 60 * round.unit(); });
  std::ranges::sort(circles, {}, [](const Thing& circle) { return circle.at.x; });
  Plan plan;
  for (const Thing& circle : circles) {
    const auto other =
        std::ranges::find_if(unused, [&](const Thing& key) { return key.color != circle.color; });
    // Set only while the first circle is handled, so that the wrong button is the very first tap.
    if (plan.right.empty() && other != unused.end()) plan.wrong = {{other->at}};
    const auto match = std::ranges::find(unused, circle.color, &Thing::color);
    if (match == unused.end()) throw std::runtime_error("a circle has no button");
    plan.right.push_back({match->at});
    // A used button is taken out, so two circles of one colour are matched to two different
    // buttons.
    unused.erase(match);
  }
  return plan;
}

Plan concentration(const Round& round) {
  // The cards are read from the middle of the recording, where their pictures are visible. Sorting
  // by image puts equal cards side by side, so tapping in that order uncovers pair after pair,
  // while the first and the last card make a mismatch.
  Things cards = round.seen.at(round.seen.size() / 2).images("Card_");
  std::ranges::sort(cards, {}, &Thing::image);
  Plan plan = tapInOrder(cards, cards.front().at);
  plan.wrong.push_back({cards.back().at});
  return plan;
}

// Follows each block with the eye: from frame to frame, it is the nearest to where it was heading.
Plan spinningBlock(const Round& round) {
  Things purple = round.seen.front().buttons();
  std::erase_if(purple, [](const Thing& block) { return block.color != colorPurple; });
  for (Thing& tracked : purple) {
    Vec2 velocity;
    for (const Sight& sight : round.seen) {
      const Things blocks = sight.buttons();
      const Vec2 expected = tracked.at + velocity;
      const auto distance = [&](const Thing& block) {
        return std::hypot(block.at.x - expected.x, block.at.y - expected.y);
      };
      // A block that went from x = 100 to 110 is looked for near 120. When a sight doesn't show
      // all nine blocks, the nearest one could be a different block, so the expected place is used
      // instead.
      const Vec2 next = blocks.size() == 9 ? std::ranges::min(blocks, {}, distance).at : expected;
      velocity = next - tracked.at;
      tracked.at = next;
    }
  }
  const Things blocks = round.now().buttons();
  const auto isWhite = [&](const Thing& block) {
    // Exact comparison works because a tracked position is copied from a block of the sight, not
    // calculated.
    return std::ranges::count(purple, block.at, &Thing::at) == 0;
  };
  return tapInOrder(purple, std::ranges::find_if(blocks, isWhite)->at);
}

Plan speedMatch(const Round& round) {
  // Compares the colours of the discs one by one in their order; a different number of discs also
  // counts as not the same.
  const bool same = std::ranges::equal(round.previousCard().images("disc"), round.now().images("disc"), {},
                                       &Thing::color, &Thing::color);
  return swipe(round, {same ? 1.0f : -1.0f, 0});
}

Plan colorDeception(const Round& round) {
  struct Name {
    std::string english;
    std::string vietnamese;
    Color color;
  };
  const std::vector<Name> names{{"Purple", "Tím", {150, 0, 255}},  {"Orange", "Cam", {255, 150, 0}},
                                {"Blue", "Xanh", {0, 150, 255}},   {"Red", "Đỏ", {255, 50, 50}},
                                {"Black", "Đen", {0, 0, 0}},       {"White", "Trắng", {255, 255, 255}},
                                {"Yellow", "Vàng", {255, 255, 0}}, {"Pink", "Hồng", {255, 75, 255}},
                                {"Gray", "Xám", {105, 105, 105}}};
  const Picture picture = round.picture();
  return choose(round.now().texts(), [&](const Thing& word) {
    // The paint is read 100 units above the middle of the word. The answer is the one word whose
    // paint isn't the colour it names: "Red" on red is honest, "Red" on blue is the answer.
    const Color painted = picture.at(word.at + Vec2{0, 100 * round.unit()});
    return std::ranges::none_of(names, [&](const Name& name) {
      return (name.english == word.text || name.vietnamese == word.text) && isNear(name.color, painted);
    });
  });
}

// An arrow's head has barbs on both sides of the shaft.
Plan flickMaster(const Round& round) {
  round.stage.wait(0.25);
  const Picture picture = round.picture();
  const Vec2 centre = round.now().image("disc").at;
  // The colour beside the arrow decides: purple means swipe with the arrow, anything else against
  // it.
  const bool follow = isNear(picture.at(centre + Vec2{120, 120} * round.unit()), colorPurple);
  for (const Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    const auto isWhite = [&](float side) {
      // Swapping x and y turns the way sideways. For an arrow to the right, the two points are 55
      // along and 55 above or below the middle, where the barbs of the head are.
      return isNear(picture.at(centre + (way * 55 + Vec2{way.y, way.x} * side) * round.unit()), kWhite);
    };
    if (isWhite(55) && isWhite(-55)) return swipe(round, follow ? way : way * -1);
  }
  throw std::runtime_error("no arrow");
}

Plan weathercast(const Round& round) {
  Things cards = round.now().images("GUI/Icon/");
  const Thing icon = takeLargest(cards);
  const Picture picture = round.picture();
  const auto shape = [](const Thing& thing) { return thing.image.substr(0, thing.image.rfind('_')); };
  // Counts what a card shares with the icon: the shape, taken from the image name up to its last
  // underscore, and the colour painted at its middle.
  const auto likeness = [&](const Thing& card) {
    return int{shape(card) == shape(icon)} + int{isNear(picture.at(card.at), picture.at(icon.at))};
  };
  // If a card shares both, it is the answer. Otherwise the answer is the card that shares neither,
  // so one with a single likeness is always wrong.
  const int wanted = std::ranges::count(cards, 2, likeness) > 0 ? 2 : 0;
  return choose(cards, [&](const Thing& card) { return likeness(card) == wanted; });
}

Plan matching(const Round& round) {
  const Things letters = round.now().texts();
  Things pair;
  Vec2 single;
  for (const Thing& letter : letters) {
    if (std::ranges::count(letters, letter.text, &Thing::text) > 1) {
      pair.push_back(letter);
    } else {
      single = letter.at;
    }
  }
  // Each letter that occurs more than once is added per occurrence, so a triple gives three
  // entries and two pairs give four, and both are refused.
  if (pair.size() != 2) throw std::runtime_error("not exactly one pair");
  return tapInOrder(pair, single);
}

// A piece fits when, just inside and just outside each of its sides, it is wherever the jigsaw is not.
Plan missingPieces(const Round& round) {
  Things pieces = round.now().images("pieces_body");
  // The three lowest pieces are the candidates and the others already lie in the jigsaw.
  std::ranges::sort(pieces, {}, [](const Thing& piece) { return piece.at.y; });
  const Things candidates(pieces.begin(), pieces.begin() + 3);

  // The six places of the jigsaw add up to six times its middle.
  const Vec2 middle = round.now().image("plate").at;
  Vec2 hole = middle * 6;
  // In one dimension, places 1 to 6 have their middle at 3.5 and add up to 21. Taking away 1, 2,
  // 3, 5 and 6 leaves the hole at 4.
  for (std::size_t i = 3; i < pieces.size(); ++i) hole = hole - pieces[i].at;

  const Picture picture = round.picture();
  const Color pieceColor = picture.at(candidates[0].at);
  const auto isPiece = [&](Vec2 at) { return isNear(picture.at(at), pieceColor); };
  return choose(candidates, [&](const Thing& candidate) {
    return std::ranges::all_of(std::array<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}, [&](Vec2 side) {
      const Vec2 way = side * round.unit();
      // Looks from the middle of the hole: 112 out is well inside a neighbour, 72 is just past the
      // side and 40 just before it. A neighbour with a gap at 72 needs a tab to fill it, and one
      // that reaches in to 40 needs a socket. A side without a neighbour must be flat.
      const bool hasNeighbour = isPiece(hole + way * 112);
      const bool needsTab = hasNeighbour && !isPiece(hole + way * 72);
      const bool needsSocket = isPiece(hole + way * 40);
      return isPiece(candidate.at + way * 72) == needsTab && isPiece(candidate.at + way * 40) != needsSocket;
    });
  });
}

// Walks the light from the flashlight's lens, and turns it by the slant of each mirror's glass.
Plan reflection(const Round& round) {
  const Picture picture = round.picture();
  const Things spots = round.now().images("spot");
  const Things mirrors = round.now().images("mirror");
  Vec2 light = round.now().image("flashlight").at;
  Vec2 way;
  for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    if (isNear(picture.at(light + side * (39 * round.unit())), {0xFF, 0xCE, 0x3A})) way = side;
  }

  // Holds the light by reference, so the same test follows it as it moves.
  const auto isReached = [&](const Thing& thing) {
    return std::hypot(thing.at.x - light.x, thing.at.y - light.y) < round.unit();
  };
  // The limit ends a walk that leaves the board or runs in circles. In that case no spot is
  // reached and the choice below throws.
  for (int steps = 0; steps < 1000 && std::ranges::none_of(spots, isReached); ++steps) {
    light = light + way * (5 * round.unit());
    if (std::ranges::none_of(mirrors, isReached)) continue;
    // Bright glass up and to the right of the middle means a slant like a slash, which turns light
    // going right upwards, (1, 0) to (0, 1). The other slant turns it down, to (0, -1).
    const bool rises = picture.at(light + Vec2{30, 30} * round.unit()).r > 200;
    way = rises ? Vec2{way.y, way.x} : Vec2{-way.y, -way.x};
  }
  return choose(spots, isReached);
}

}  // namespace

void Player::watch() {
  // Saves the last sight of the previous round before the recording is started afresh. In the
  // first round there is none, and the games that compare cards fall back to the opening card.
  if (!seen_.empty()) before_ = seen_.back();
  seen_ = {stage_.look()};
  // The condition also does the recording: it adds a sight at every check and ends with the first
  // one in which the time bar has moved.
  stage_.waitUntil([&] {
    seen_.push_back(stage_.look());
    return seen_.back().timeBar() != seen_.front().timeBar();
  });
}

Plan Player::think() {
  const Round round{stage_, seen_, before_};
  switch (game_) {
    case GameId::Operation: return operation(round);
    case GameId::FlickMaster: return flickMaster(round);
    case GameId::Simplicity: return simplicity(round);
    case GameId::OneTwoThree: return oneTwoThree(round);
    case GameId::HigherLower: return higherLower(round);
    case GameId::TouchNumber: return touchNumber(round);
    case GameId::FollowTheLeader: return leader(round, false);
    case GameId::Addition: return addition(round);
    case GameId::Matching: return matching(round);
    case GameId::ColorDeception: return colorDeception(round);
    case GameId::Concentration: return concentration(round);
    case GameId::Reflection: return reflection(round);
    case GameId::UnfollowTheLeader: return leader(round, true);
    case GameId::TouchTheColor: return touchTheColor(round);
    case GameId::Weathercast: return weathercast(round);
    case GameId::SpinningBlock: return spinningBlock(round);
    case GameId::MissingPieces: return missingPieces(round);
    case GameId::SpeedMatch: return speedMatch(round);
  }
  throw std::logic_error("no player for this game");
}

void Player::winRound() {
  watch();
  const Plan plan = think();
  const auto successes = [&] { return std::ranges::count(stage_.host.journal, "correct.mp3"); };
  // The journal keeps the sounds of earlier rounds, so success means one more than before, not
  // just one.
  const auto earlier = successes();
  for (const Gesture& gesture : plan.right) stage_.perform(gesture);
  stage_.waitUntil([&] { return successes() > earlier; });
}

double Player::loseRound() {
  watch();
  const Plan plan = think();
  if (plan.wrong.empty()) throw std::runtime_error("this round can't be lost");
  for (const Gesture& gesture : plan.wrong) stage_.queue(gesture);
  return stage_.waitUntil([&] { return stage_.isGameOver(); });
}

}  // namespace kenvaro::test

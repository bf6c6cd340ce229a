/*
 * Builds the report screen: a title with a back button, and for each game a row with bars and
 * numbers for its average and best score. `setUp` loads the layout into `reportRoot`, which the
 * title and the rows are then looked up in, so it must come first. The largest best score is found
 * once, before any row is filled, so that all bars share one scale.
 */
#include "reports/report_scene.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "app/admob_helper.h"
#include "games/frame/score_record.h"
#include "menus/home_menu_scene.h"

namespace kenvaro {
namespace {

// The bars are measured against the best score of all, but a beginner's few points don't fill the row.
constexpr int kSmallestMaxBest = 20;

// Limits of the bar's horizontal scale factor, not of its width. The lower one leaves a sliver to
// see for a score of zero.
constexpr double kShortestBar = 0.5;
constexpr double kLongestBar = 40;
constexpr float kNumberOffset = 30;

int largestBest() {
  int largest = kSmallestMaxBest;
  for (int i = 0; i < kGameCount; ++i) largest = std::max(largest, ScoreRecord(gameInfo(i).keyStem).best());
  return largest;
}

// Grows the bar from the row's origin and puts its number beyond its end.
void showBar(Node& bar, Label& number, double value, int maxBest, std::string text) {
  // With a `maxBest` of 20, a value of 10 gives a scale of 10 * 40 / 20 = 20, and 0 is raised to
  // 0.5.
  bar.setScaleX(static_cast<float>(std::clamp(value * kLongestBar / maxBest, kShortestBar, kLongestBar)));
  // Read after the scale is set, because the bar's position and the number's both follow from the
  // new width.
  const float width = bar.boundingBox().size.width;
  bar.setX(width / 2);
  number.setText(std::move(text));
  number.setX(width + kNumberOffset);
}

}  // namespace

bool ReportScene::setUp() {
  if (!Screen::setUp()) return false;
  const float height = visibleSize.height;
  reportRoot = &addSceneFile(*this, "ReportScene.csb", height / 2, 2);

  // Heights are counted from the middle of the screen. For a height of 960 the rows start at 480 -
  // 86 = 394 and are 48 high, so the first is centred on 370 and the next on 322, before the
  // division by `layoutScale`.
  const auto rowTop = static_cast<float>(height / 2 - height * (86.0 / 960));
  const auto rowHeight = static_cast<float>(height * 0.05);
  const float firstRow = rowTop - rowHeight / 2;
  engine().log("++++++++++++++++   %f   %f   %f   %f", height, rowTop, rowHeight, firstRow);

  setUpTitle();
  const int maxBest = largestBest();
  for (int i = 0; i < kGameCount; ++i) {
    fillRow(gameInfo(i), (firstRow - static_cast<float>(i) * rowHeight) / layoutScale, maxBest);
  }
  engine().log("+++++++++++++   %d", maxBest);

  AdmobHelper::sendEventScreen("MENU", "ReportScene");
  return true;
}

void ReportScene::onBackKey() { goTo<HomeMenuScene>(); }

void ReportScene::setUpTitle() {
  Node& title = reportRoot->child("Title");
  title.setPosition({0, visibleSize.height / layoutScale / 2 - 35});
  title.child<Button>("BtnBack").onTap(goTo<HomeMenuScene>);
  title.child<Label>("Text").setText(translate({"Báo Cáo", "Reports"}));
  title.child<Label>("TitleAvg").setText(translate({"Trung Bình", "Average"}));
  title.child<Label>("TitleBest").setText(translate({"Cao Nhất", "Best"}));
}

void ReportScene::fillRow(const GameInfo& game, float y, int maxBest) {
  Node& row = reportRoot->child(game.reportRow);
  row.child<Label>("name").setText(translate(game.reportLabel));
  row.setY(y);

  const ScoreRecord record(game.keyStem);
  const int sum = record.sum();
  const int count = record.count(1);
  // A game without a counted score gets an average of 0 instead of a division by zero. This float
  // sets the bar's length; the text is made from the two integers.
  const float average = count > 0 ? static_cast<float>(sum) / static_cast<float>(count) : 0;
  showBar(row.child("average"), row.child<Label>("AvgText"), average, maxBest, getStringByFloat(sum, count));
  showBar(row.child("best"), row.child<Label>("BestText"), record.best(), maxBest,
          getStringByInt(record.best()));
}

std::string ReportScene::getStringByFloat(int sum, int count) {
  // Widened to 64 bits before the multiplication, which could overflow an `int`. A sum of 20 over
  // 3 gives 2000 / 3 = 666, shown as 6.66. The stream drops trailing zeros, so 21 over 5 is shown
  // as 4.2.
  const std::int64_t hundredths = count > 0 ? std::int64_t{sum} * 100 / count : 0;
  std::ostringstream text;
  text << static_cast<double>(hundredths) / 100;
  return text.str();
}

}  // namespace kenvaro

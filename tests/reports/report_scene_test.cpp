/*
 * Opens the report scene with chosen settings and checks what is drawn: numbers, bar lengths,
 * colours and places. Most tests pass saved records as lines of key=value text, take one sight of
 * the scene and pick out a game's row by position. The last test instead reaches the scene from
 * the menu, checks the log and goes back.
 */
#include "reports/report_scene.h"

#include "support/checks.h"

namespace kenvaro::test {
namespace {

// What stands level with a game's name: the average's bar and number, then the best's.
struct Row {
  Row(const Sight& sight, const char* name) {
    const Thing label = sight.text(name);
    for (const Thing& thing : sight.things()) {
      // Skips what lies more than 12 above or below the label or starts left of its right edge.
      // Things with text are numbers and the rest are bars, both kept in the order of the sight,
      // on which the indexes below depend.
      if (std::abs(thing.at.y - label.at.y) > 12 || thing.box.origin.x < label.box.right()) continue;
      (thing.text.empty() ? bars : numbers).push_back(thing);
    }
  }

  Lines texts() const { return {numbers.at(0).text, numbers.at(1).text}; }
  float bestLength() const { return bars.at(1).box.size.width; }

  std::vector<Thing> bars;
  std::vector<Thing> numbers;
};

Sight reportOf(const std::string& settings) {
  Stage stage({}, settings);
  stage.show(ReportScene::createScene());
  return stage.look();
}

TEST(Report, CutsTheExactAverageToTwoDecimals) {
  // Digits are cut, not rounded: 2 / 3 gives 0.66, and 1001 / 1000 = 1.001 becomes plain 1. Large
  // values show six significant digits, and a count of zero or less gives 0.
  const std::vector<std::tuple<int, int, std::string>> cases{
      {25, 2, "12.5"}, {9, 3, "3"},       {7, 3, "2.33"},
      {2, 3, "0.66"},  {1001, 1000, "1"}, {100, 3, "33.33"},
      {0, 1, "0"},     {21, 5, "4.2"},    {1234567, 1, "1.23457e+06"},
      {5, 0, "0"},     {5, -1, "0"},      {2147483647, 1, "2.14748e+09"},
  };
  for (const auto& [sum, count, text] : cases) {
    const Sight sight =
        reportOf("AdditionSum=" + std::to_string(sum) + "\nAdditionCount=" + std::to_string(count) + "\n");
    EXPECT_THAT(Row(sight, "Addition").texts(), ElementsAre(text, "0"));
  }
}

TEST(Report, ShowsTheRecordsOfTheCurrentMode) {
  const std::string records =
      "OperationBest=9\nOperationSum=12\nOperationCount=2\nKidsOperationBest=4\nKidsOperationSum=4\n";
  // 12 / 2 gives the 6. The kids' records have a sum of 4 but no count, and their average is still
  // 4, so a missing count acts as one, unlike a stored 0.
  EXPECT_THAT(Row(reportOf(records), "Operations").texts(), ElementsAre("6", "9"));
  EXPECT_THAT(Row(reportOf(records + "isKidsMode=true\n"), "Operations").texts(), ElementsAre("4", "4"));
}

TEST(Report, MeasuresBarsAgainstTheLargestBestButAtLeastTwenty) {
  const float full = Row(reportOf("AdditionBest=20\n"), "Addition").bestLength();
  EXPECT_NEAR(Row(reportOf("AdditionBest=19\n"), "Addition").bestLength(), full * 38 / 40, 0.01);

  // The largest best, 57, now sets the scale, so 19 gets a third of the full length. The 99
  // belongs to the other mode and must not count, and a negative best still gets a sliver of a
  // bar.
  const Sight sight = reportOf("AdditionBest=19\nMatchingBest=57\nKidsMatchingBest=99\nReflectionBest=-5\n");
  EXPECT_NEAR(Row(sight, "Matching").bestLength(), full, 0.01);
  EXPECT_NEAR(Row(sight, "Addition").bestLength(), full / 3, 0.01);
  EXPECT_NEAR(Row(sight, "Reflection").bestLength(), full / 80, 0.01);
}

TEST(Report, TheLongestNameBarAndNumberFitTheirRow) {
  const Sight sight = reportOf(
      "GameLang=0\nUnfollowTheLeaderBest=124\nUnfollowTheLeaderSum=12399\nUnfollowTheLeaderCount=100\n");
  const Row row(sight, "Ghi Nhớ Thứ Tự Ngược");
  ASSERT_THAT(row.texts(), ElementsAre("123.99", "124"));
  ASSERT_THAT(row.bars, SizeIs(2));
  for (const int i : {0, 1}) {
    EXPECT_GT(row.numbers[i].box.origin.x, row.bars[i].box.right());
    EXPECT_LT(row.numbers[i].box.right(), sight.images("plate").back().box.right());
  }
  // The headings act as the legend, so each must have the colour of its bar.
  EXPECT_EQ(sight.text("Trung Bình").color, row.bars[0].color);
  EXPECT_EQ(sight.text("Cao Nhất").color, row.bars[1].color);
}

TEST(Report, SpreadsItsRowsOverTheScreenAndLogsTheLayout) {
  Stage stage;
  stage.wait(0.2);
  stage.tapText("Reports");
  stage.settle();
  EXPECT_THAT(stage.takeLog(),
              ElementsAre("++++++++++++++++   960.000000   394.000000   48.000000   370.000000",
                          "+++++++++++++   20"));
  EXPECT_EQ(stage.look().text("Reports").at.y, 925);
  EXPECT_EQ(stage.look().text("Operations").at.y, 850);
  // 850 - 34 = 816, which is 17 steps of the 48 in the log.
  EXPECT_EQ(stage.look().text("Speed Match").at.y, 34);
  stage.tapImage("back");
  stage.settle();
  EXPECT_TRUE(stage.look().shows("Challenge"));
}

}  // namespace
}  // namespace kenvaro::test

// Plays through every screen with the GL renderer and lays the pictures out on sheets, for a person to look
// at. It writes to the folder given as its argument.

#include <SDL_image.h>

#include <cstdio>
#include <sstream>

#include "menus/home_menu_scene.h"
#include "menus/main_menu_scene.h"
#include "platform/desktop/pixels.h"
#include "reports/report_scene.h"
#include "support/player.h"
#include "support/virtual_display.h"

namespace kenvaro::test {
namespace {

// Keeps pictures in the order they are added. save() takes its cell size from the first one, so it
// needs at least one picture and expects the rest to match it.
class Sheet {
 public:
  void add(const Stage& stage) { pictures_.push_back(stage.view().takePicture()); }

  void save(const std::string& file) const {
    constexpr int kColumns = 6;
    constexpr int kMargin = 12;
    const int width = pictures_.front().pixels->w + kMargin;
    const int height = pictures_.front().pixels->h + kMargin;
    const int count = static_cast<int>(pictures_.size());
    // Rounds up so that a part-filled row still gets its space: 7 pictures need (7 + 5) / 6 = 2
    // rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const OwnedSurface sheet(SDL_CreateRGBSurfaceWithFormat(0, kColumns * width + kMargin,
                                                            rows * height + kMargin, 32, kPixelFormat));
    SDL_FillRect(sheet.get(), nullptr, 0xFFFFFFFF);
    for (int i = 0; i < count; ++i) {
      // With pictures of 768 by 1024, index 7 lands in column 1 of row 1, at x = 12 + 780 and y =
      // 12 + 1036. The blit ignores the zero width and height.
      SDL_Rect place{kMargin + i % kColumns * width, kMargin + i / kColumns * height, 0, 0};
      SDL_BlitSurface(pictures_[i].pixels.get(), nullptr, sheet.get(), &place);
    }
    if (IMG_SavePNG(sheet.get(), file.c_str()) != 0) throw std::runtime_error("can't write " + file);
    std::puts(file.c_str());
  }

 private:
  std::vector<Picture> pictures_;
};

std::string sampleRecords() {
  std::ostringstream lines;
  for (int i = 0; i < kGameCount; ++i) {
    const char* stem = gameInfo(i).keyStem;
    // Gives 9, 16, 23, 6 and so on; 7 and 24 share no factor, so no value repeats within 24 games.
    // With Count at 7 and Sum at four times Best, Sum / Count never exceeds Best.
    const int best = (i * 7 + 9) % 24;
    lines << stem << "Best=" << best << '\n' << stem << "Count=7\n" << stem << "Sum=" << best * 4 << '\n';
  }
  return lines.str();
}

void photographMenus(Stage& stage, Sheet& sheet) {
  sheet.add(stage);
  stage.show(HomeMenuScene::createScene());
  sheet.add(stage);
  stage.press(kKeyEscape);
  sheet.add(stage);
  stage.show(MainMenuScene::createScene());
  sheet.add(stage);
  stage.perform({{20, 100}, {20, 700}});
  stage.wait(1);
  sheet.add(stage);
  stage.show(ReportScene::createScene());
  sheet.add(stage);
}

void photographAll(const Device& device, const std::string& prefix) {
  Stage stage(device, sampleRecords());
  // operator[] makes a sheet at its first use and a picture is added at once, so no empty sheet
  // reaches save().
  std::map<std::string, Sheet> sheets;
  photographMenus(stage, sheets["menus"]);

  for (int i = 0; i < kGameCount; ++i) {
    const auto id = static_cast<GameId>(i);
    stage.show(gameInfo(id).createScene());
    sheets["intros"].add(stage);

    stage.startGame(id);
    stage.wait(0.45);
    sheets["shows"].add(stage);

    // The show was left part way, so the game starts afresh before the player takes it through a
    // round.
    stage.startGame(id);
    Player player(stage, id);
    player.winRound();
    player.watch();
    const Plan plan = player.think();
    stage.wait(0.1);
    sheets["boards"].add(stage);

    for (const Gesture& gesture : plan.wrong) stage.queue(gesture);
    stage.waitUntil([&] { return stage.isGameOver(); });
    sheets["endings"].add(stage);
  }

  // The animations that carry a rule: a turn of the blocks, a flip of them, the cards' flip, and the beam.
  for (const std::uint32_t turn : {1, 3, 4}) {
    // The fifth number picks the movement, as in the SpinningBlock test of memory_games_test.cpp:
    // 1 is a quarter turn, 3 mirrors x and 4 mirrors y.
    stage.startGame(GameId::SpinningBlock, {0, 1, 3, 8, turn});
    stage.wait(2.15);
    sheets["menus"].add(stage);
  }
  stage.startGame(GameId::Concentration);
  stage.wait(0.22);
  sheets["menus"].add(stage);
  for (const std::uint32_t second : {5, 7}) {
    stage.startGame(GameId::Reflection, {0, 1, 0, second, 1});
    stage.tap(stage.look().images("spot").at(5).at);
    stage.wait(0.45);
    sheets["menus"].add(stage);
  }

  for (const auto& [name, sheet] : sheets) sheet.save((prefix + name).append(".png"));
}

void photographDevices(const std::string& folder) {
  const VirtualDisplay display;
  // SDL reads DISPLAY when its video starts, so the variable must be set before SdlVideo is made.
  // Being declared after the display, video is also destroyed before it.
  setenv("DISPLAY", display.name().c_str(), 1);
  const SdlVideo video;
  std::filesystem::create_directories(folder);

  const std::map<std::string, Size> shapes{{"3x4", {768, 1024}}, {"5x8", {640, 1024}}, {"9x20", {720, 1600}}};
  for (const auto& [shape, size] : shapes) {
    for (const char* language : {"en", "vi"}) {
      std::string prefix = folder;
      prefix.append("/").append(shape).append("-").append(language).append("-");
      photographAll({{{}, size}, language, 320 / size.width, OffscreenView::Backend::GL}, prefix);
    }
  }
}

}  // namespace
}  // namespace kenvaro::test

// Without an argument the sheets go to the current folder. An exception ends the run with status 1
// and leaves the sheets saved before it.
int main(int argc, char** argv) {
  try {
    kenvaro::test::photographDevices(argc > 1 ? argv[1] : ".");
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

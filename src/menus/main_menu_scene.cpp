/*
 * Lays the games out as a grid of tiles in one container and scrolls it by moving that container.
 * The tiles take no touches themselves: the layer follows each touch, noteTravel decides whether
 * it is a drag, and a touch that ends as a tap is matched to a tile by openGameAt. When a touch
 * ends or is lost, bounceBack returns an overdragged list to its limits.
 */
#include "menus/main_menu_scene.h"

#include <algorithm>
#include <cmath>

#include "app/admob_helper.h"
#include "games/game_list.h"
#include "menus/home_menu_scene.h"
#include "menus/picture_button.h"

namespace kenvaro {
namespace {

constexpr int kFirstTileTag = 100;
constexpr int kColumns = 3;
// The game count has to be a multiple of kColumns, or bounceBack's content height would leave out
// the last, partial row.
constexpr int kRows = kGameCount / kColumns;

// In fractions of the visible width.
constexpr float kTileWidth = 1.0f / 4;
// Three tiles and four gaps fill the width exactly: 3/4 + 4/16 = 1.
constexpr float kGap = 1.0f / 16;

constexpr float kTitleBarHeight = 110;
constexpr float kListTopMargin = 120;
constexpr float kBounceSecondsPerScreen = 0.4f;

}  // namespace

bool MainMenuScene::setUp() {
  if (!Screen::setUp()) return false;
  addTitleBar({"Chọn Trò Chơi", "Game Select"}, 10).child<Button>("BackBtn").onTap(goTo<HomeMenuScene>);

  listContainer = &add(std::make_shared<Node>(), 5);
  for (int i = 0; i < kGameCount; ++i) addTile(i);

  listenToTouches();
  AdmobHelper::sendEventScreen("Menu", "Game Menu");
  return true;
}

void MainMenuScene::onBackKey() { goTo<HomeMenuScene>(); }

void MainMenuScene::addTile(int gameIndex) {
  Button& tile =
      listContainer->add(makePictureButton(std::string("GUI/Menu/") + gameInfo(gameIndex).tile), 10);
  tile.setTag(kFirstTileTag + gameIndex);
  tile.setScale(visibleSize.width * kTileWidth / tile.bounds().size.width);
  tile.setTakesTouches(false);  // only the layer can tell a tap from a drag

  // On a screen 640 wide the gap is 40 and a tile 160, so game 4, in column 1 and row 1, is
  // centred at x = 40 * 2 + 160 * 1.5 = 320. Rows count downwards from viewHeight.
  const int column = gameIndex % kColumns;
  const int row = gameIndex / kColumns;
  const double gap = visibleSize.width * kGap;
  const Size size = tile.boundingBox().size;
  tile.setPosition({static_cast<float>(gap * (column + 1) + size.width * (column + 0.5)),
                    static_cast<float>(viewHeight() - (gap * (row + 1) + size.height * (row + 0.5)))});
}

float MainMenuScene::viewHeight() const { return visibleSize.height - kListTopMargin * layoutScale; }

void MainMenuScene::onTouchBegan(const Touch& touch) {
  touchStartY = touch.location.y;
  touchMoved = false;
  // A bounce still running would pull the list against the finger.
  listContainer->stopActions();
}

void MainMenuScene::onTouchMoved(const Touch& touch) {
  listContainer->setY(listContainer->position().y + touch.delta.y);
  noteTravel(touch);
}

void MainMenuScene::onTouchEnded(const Touch& touch) {
  noteTravel(touch);
  bounceBack();
  if (!touchMoved && !isLeaving()) openGameAt(touch.location);
}

void MainMenuScene::noteTravel(const Touch& touch) {
  // Only vertical travel counts, beyond about 21 units on a screen 640 wide. The flag stays set
  // until the next touch, so dragging away and back is no tap.
  if (std::abs(touch.location.y - touchStartY) > visibleSize.width / 30) touchMoved = true;
}

void MainMenuScene::bounceBack() {
  // Takes the tiles to be as high as they are wide. Seven rows would need 8/16 + 7/4 = 2.25 screen
  // widths.
  const float contentHeight = visibleSize.width * ((kRows + 1) * kGap + kRows * kTileWidth);
  const float maxY = std::max(contentHeight - viewHeight(), 0.0f);  // a list that fits rests at the top
  const float y = listContainer->position().y;
  // At 0 the first row is at the top; at maxY the last row and its gap rest on the bottom edge.
  const float restY = std::clamp(y, 0.0f, maxY);
  if (y == restY) return;
  listContainer->run(
      {moveTo(std::abs(y - restY) / visibleSize.height * kBounceSecondsPerScreen, {0, restY})});
}

void MainMenuScene::openGameAt(Vec2 location) {
  // The tiles under the title bar or below the screen can't be seen, so they can't be chosen.
  const Rect listView{{}, {visibleSize.width, visibleSize.height - kTitleBarHeight * layoutScale}};
  if (!listView.contains(location)) return;

  for (int i = 0; i < kGameCount; ++i) {
    const Rect tile = listContainer->findByTag(kFirstTileTag + i)->boundingBox();
    // The tiles' boxes are in the container's coordinates: with the list dragged up by 200, a
    // touch at y = 500 is tested at 300.
    if (!tile.contains(location - listContainer->position())) continue;
    std::shared_ptr<Scene> game = gameInfo(i).createScene();
    GameApp::playSound(kButtonSound);
    GameApp::stopBgSound();
    fadeTo(std::move(game));
    return;
  }
}

}  // namespace kenvaro

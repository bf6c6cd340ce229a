/*
 * Holds the quit dialog's half of HomeMenuScene. showQuit blocks the menu through menuInteractive
 * and builds the dialog as a tagged child; its three buttons all leave through closeQuit, which
 * finds it again by tag. What a button is to do beyond closing is passed along as an action and
 * runs once the dialog has shrunk and gone.
 */
#include "app/admob_helper.h"
#include "menus/home_menu_scene.h"
#include "menus/picture_button.h"

namespace kenvaro {
namespace {

constexpr int kDialogTag = 1000;  // among the home menu's children
constexpr int kDimTag = 1000;     // among the dialog's

constexpr float kDialogDesignWidth = 480;
constexpr float kTitleWidth = 300;
constexpr float kShrinkSeconds = 0.5f;
constexpr Color kDimColor{0, 0, 0, 100};
constexpr Color kTitleColor{138, 11, 80, 240};

void openReview() {
  // Records the tap on the button, before the review page is asked for, and not that a review was
  // written.
  GameApp::setBoolByName(kReviewedKey, true);
  AdmobHelper::sendEventScreen("QUIT", "Review Click");
  AdmobHelper::reviewApp();
}

void quit() {
  AdmobHelper::sendEventScreen("QUIT", "Quit Game");
  AdmobHelper::quitApp();
}

}  // namespace

void HomeMenuScene::showQuit() {
  menuInteractive = false;
  const float scale = visibleSize.width / kDialogDesignWidth;
  Node& dialog = add(std::make_shared<Node>(), 100);
  dialog.setTag(kDialogTag);
  dialog.setPosition({visibleSize.width / 2, visibleSize.height / 2});
  dialog.setScale(scale);

  // The dialog's scale applies to the dim layer too, so the screen size is divided by it first: at
  // a width of 720 the scale is 1.5 and the layer is 480 wide, which is drawn as 720.
  const Rect wholeScreen = Rect::around({}, {visibleSize.width / scale, visibleSize.height / scale});
  Node& dimLayer = dialog.add(std::make_shared<ColorLayer>(kDimColor, wholeScreen), 0);
  dimLayer.setTag(kDimTag);
  dialog.add(std::make_shared<Sprite>("res/menu/bg_review.png"), 1);

  const TextStyle style{.font = "Fonts/aachenb.ttf", .size = 100};
  Label& title = dialog.add(std::make_shared<Label>(translate({"Thoát Game?", "Quit Game?"}), style), 10);
  title.setColor(kTitleColor);
  // Fits the title to the same width in either language, however long the text is.
  title.setScale(kTitleWidth / title.bounds().size.width);
  title.setPosition({0, 50});

  const char* language = translate({"_vi", ""});
  Button& reviewButton = dialog.add(makePictureButton("res/menu/btn_review", language), 2);
  reviewButton.setPosition({80, -75});
  reviewButton.onTap([this] {
    // The sound starts at once, while openReview waits for the shrinking to end.
    closeQuit(openReview);
    GameApp::playSound("res/snd/yes.mp3");
  });

  Button& cancelButton = dialog.add(makePictureButton("res/menu/btn_cancel"), 2);
  cancelButton.setPosition({170, 115});
  cancelButton.onTap([this] { closeQuit(); });

  Button& exitButton = dialog.add(makePictureButton("res/menu/btn_exit", language), 2);
  exitButton.setPosition({-95, -75});
  exitButton.onTap([this] { closeQuit(quit); });
}

// Several closings may overlap. The first to finish removes the dialog, which stops the others.
void HomeMenuScene::closeQuit(std::function<void()> afterwards) {
  Node* dialog = findByTag(kDialogTag);
  if (!dialog) return;
  // Taken away first, or the shade would shrink along with the dialog. A repeated closing finds it
  // already gone.
  if (Node* dimLayer = dialog->findByTag(kDimTag)) dimLayer->removeFromParent();

  const auto finish = [this, dialog, afterwards = std::move(afterwards)] {
    // Only now does the menu answer again; until here taps on it are ignored.
    menuInteractive = true;
    dialog->removeFromParent();
    if (afterwards) afterwards();
  };
  dialog->run({scaleTo(kShrinkSeconds, 0, Ease::BackIn), call(finish)});
}

}  // namespace kenvaro

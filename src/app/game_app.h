#pragma once

#include <string>

#include "engine/engine.h"

namespace kenvaro {

// The app-init hook: gives the engine its application. A host calls it once, before any other hook.
void initApp();

inline constexpr const char* kLanguageKey = "GameLang";
inline constexpr const char* kKidsModeKey = "isKidsMode";
inline constexpr const char* kSoundKey = "sound_enable";
inline constexpr const char* kReviewedKey = "WasReview";

// The values of the language setting. Anything else above 0 is English too; below 0 is "not chosen yet".
inline constexpr int kVietnamese = 0;
inline constexpr int kEnglish = 1;

inline constexpr const char* kButtonSound = "snd/button.mp3";
inline constexpr const char* kCorrectSound = "snd/correct.mp3";
inline constexpr const char* kLoseSound = "snd/lose.mp3";
inline constexpr const char* kCardSound = "snd/card.mp3";

// The application object, and the one way from the screens to the settings and the speaker.
class GameApp final : public Application {
 public:
  void onContextAttributes() override;
  bool onLaunch() override;
  void onBackground() override { engine().stopFrameLoop(); }
  void onForeground() override { engine().startFrameLoop(); }

  // With `kidsAware`, kids mode reads its own copy of the key.
  static int getIntByName(const std::string& key, int defaultValue, bool kidsAware = false);
  static bool getBoolByName(const std::string& key, bool defaultValue);

  // Every write is on the disk before it returns.
  static void setIntByName(const std::string& key, int value);
  static void setBoolByName(const std::string& key, bool value);

  static bool isKidsMode() { return getBoolByName(kKidsModeKey, false); }
  static bool isSoundOn() { return getBoolByName(kSoundKey, true); }

  // The name under which the current mode keeps `key`.
  static std::string keyForMode(const std::string& key) { return isKidsMode() ? "Kids" + key : key; }

  // Plays an effect once, or else starts looping music unless some is playing. Silent while sound is off.
  static void playSound(const std::string& fileName, bool isEffect = true);
  static void stopBgSound() { engine().host().audio().stopMusic(); }

  // The width that scene files are drawn for.
  static constexpr int getDesignWidth() { return 640; }
};

}  // namespace kenvaro

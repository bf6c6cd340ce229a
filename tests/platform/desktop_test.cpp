/*
 * Checks the desktop side of the game: environment variables, SDL input, image pixels, sound and
 * the opening of the store page. The tests use real SDL with its dummy video and disk audio
 * drivers, so they need neither screen nor speaker. Drivers and folders are chosen through
 * environment variables, which therefore have to be set before the object that reads them is
 * built. Work that goes on in another thread or process is waited for with await.
 */
#include "engine/files.h"
#include "platform/desktop/desktop_activity.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/pixels.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_input.h"
#include "support/checks.h"
#include "support/process.h"

namespace kenvaro::test {
namespace {

// Overwrites existing values, and the changes last for the rest of the process unless a test puts
// the old ones back.
void setVariables(const Process::Environment& variables) {
  for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
}

TEST(Environment, GivesTheLanguageAndTheSettingsFolder) {
  // The language is the part of LANG before the underscore. A relative XDG_DATA_HOME is passed
  // over in favour of the folder under HOME.
  setVariables({{"LC_ALL", ""},
                {"LC_MESSAGES", ""},
                {"LANG", "vi_VN.UTF-8"},
                {"HOME", "/home/an"},
                {"XDG_DATA_HOME", "relative"}});
  EXPECT_EQ(userLanguage(), "vi");
  EXPECT_EQ(settingsFolder(), "/home/an/.local/share/kenvaro");
  // LC_ALL goes before LANG, which still says Vietnamese, and an absolute XDG_DATA_HOME is used.
  setVariables({{"LC_ALL", "C.UTF-8"}, {"XDG_DATA_HOME", "/data"}});
  EXPECT_EQ(userLanguage(), "C");
  EXPECT_EQ(settingsFolder(), "/data/kenvaro");
}

struct SdlInput : testing::Test {
  // Runs before the first fixture is built, hence before SdlVideo picks its driver.
  static void SetUpTestSuite() { setVariables({{"SDL_VIDEODRIVER", "dummy"}}); }

  // The order matters: the window needs video and log, so it is built after them and destroyed
  // before them.
  SdlVideo video;
  KeptLog log;
  WindowView window{"Kenvaro", {}, log};
};

TEST_F(SdlInput, OnlyTheBackAndHomeKeysGiveTheirCodes) {
  std::map<int, std::vector<SDL_Keycode>> keysByCode;
  // Goes through every scancode, so that a further key giving one of the three codes would show up
  // in the lists below. Those lists are in scancode order.
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    SDL_Event event{.type = SDL_KEYUP};
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
    keysByCode[std::get<KeyRelease>(toInputEvent(event, window).value()).keyCode].push_back(
        event.key.keysym.sym);
  }
  EXPECT_THAT(keysByCode[6], ElementsAre(SDLK_ESCAPE, SDLK_AC_BACK));
  EXPECT_THAT(keysByCode[7], ElementsAre(SDLK_BACKSPACE));
  EXPECT_THAT(keysByCode[21], ElementsAre(SDLK_HOME));
}

TEST_F(SdlInput, FingersAndTheLeftButtonAreTouches) {
  EXPECT_LT(window.pixelsPerUnit(), 1) << "the window should have shrunk to fit a display of 768 lines";

  SDL_Event finger{};
  finger.tfinger = {.type = SDL_FINGERDOWN,
                    .timestamp = 0,
                    .touchId = 1,
                    .fingerId = 4,
                    .x = 0.25f,
                    .y = 0.25f,
                    .dx = 0,
                    .dy = 0,
                    .pressure = 1,
                    .windowID = 1};
  const auto touch = std::get<TouchEvent>(toInputEvent(finger, window).value());
  EXPECT_EQ(touch.finger, 4);
  // SDL gives finger positions as fractions measured from the top left, while the game counts
  // upwards: 0.25 * 640 = 160 and 0.75 * 1024 = 768.
  EXPECT_THAT(touch.location, IsAt(160, 768));

  SDL_Event click{.type = SDL_MOUSEBUTTONUP};
  click.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(toInputEvent(click, window));
  click.button.button = SDL_BUTTON_LEFT;
  // A release outside the window must still arrive, with its position not clamped to the edge;
  // otherwise the touch would never end.
  click.button.x = -50;
  const auto release = std::get<TouchEvent>(toInputEvent(click, window).value());
  EXPECT_EQ(release.phase, Phase::Ended);
  EXPECT_LT(release.location.x, 0);
}

TEST(Pixels, ClearPixelsNeverDarkenAnEdge) {
  std::array<Uint32, 8> pixels{0xFFFF8000, 0, 0, 0, 0xFFFF8000, 0, 0, 0};
  // The surface works directly on the array, with 16 bytes to a row of four pixels. The array must
  // outlive it and shows what bleedEdges changes.
  const OwnedSurface image(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 4, 2, 32, 16, kPixelFormat));
  // Two opaque and two clear pixels average to half the opacity, but the colour stays FF8000.
  // Counting the clear ones as black would halve it too. This has to come before bleedEdges, which
  // alters the pixels.
  EXPECT_EQ(*static_cast<Uint32*>(halve(*image)->pixels), 0x80FF8000);
  bleedEdges(*image);
  EXPECT_THAT(pixels, ElementsAre(0xFFFF8000, 0x00FF8000, 0, 0, 0xFFFF8000, 0x00FF8000, 0, 0));
}

// SDL's disk driver writes what would have gone to the speaker.
struct Speaker : testing::Test {
  Speaker() {
    setVariables({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", folder.path() / "out"}});
    // The audio is built only now, because the driver and its output file are read from the
    // variables set above.
    audio.emplace(log);
  }

  static std::filesystem::path sound(const std::string& name) {
    return KENVARO_BUILD_FOLDER "/res/snd/" + name + ".mp3";
  }

  TempFolder folder;
  KeptLog log;
  // Declared last, so it closes before the folder holding its output goes away.
  std::optional<SdlAudio> audio;
};

TEST_F(Speaker, EverySoundStartsAtOnceAndNeitherClicksNorClips) {
  for (const char* name : {"button", "correct", "lose", "card", "yes"}) {
    // Frees the channels, so that the next effect plays on channel 0, where its samples are
    // fetched.
    Mix_HaltChannel(-1);
    ASSERT_TRUE(audio->playEffect(sound(name)));
    const Mix_Chunk& chunk = *Mix_GetChunk(0);
    const std::span samples(reinterpret_cast<const Sint16*>(chunk.abuf), chunk.alen / 2);
    const auto loudness = [](std::span<const Sint16> part) {
      return std::abs(std::ranges::max(part, {}, [](int sample) { return std::abs(sample); }));
    };
    // Samples of both channels in a millisecond: 44.1 * 2, rounded down.
    constexpr std::size_t kMillisecond = 88;
    // The first samples are quiet, so the start does not click, but within 5 ms the sound is
    // clearly there. The peak stays well below the 16-bit limit of 32767, and the last millisecond
    // fades to almost nothing.
    EXPECT_LT(loudness(samples.first(4)), 500) << name;
    EXPECT_GT(loudness(samples.first(5 * kMillisecond)), 2000) << name;
    EXPECT_LT(loudness(samples), 20000) << name;
    EXPECT_LT(loudness(samples.last(kMillisecond)), 50) << name;
  }
}

TEST_F(Speaker, EffectsOverlapAndAreDecodedOnce) {
  std::filesystem::copy(sound("lose"), folder.path() / "once.mp3");
  EXPECT_TRUE(audio->playEffect(folder.path() / "once.mp3"));
  // A paused channel still counts as playing, so the first effect cannot finish before the count
  // below.
  Mix_Pause(-1);
  // With the file gone, the second call can succeed only from the sound already decoded.
  std::filesystem::remove(folder.path() / "once.mp3");
  EXPECT_TRUE(audio->playEffect(folder.path() / "once.mp3"));
  Mix_Pause(-1);
  EXPECT_EQ(Mix_Playing(-1), 2);

  folder.write("broken.mp3", "not a sound at all");
  EXPECT_FALSE(audio->playEffect(folder.path() / "broken.mp3"));
  EXPECT_FALSE(audio->playMusic(folder.path() / "broken.mp3"));
}

TEST_F(Speaker, MusicLoopsUntilStopped) {
  ASSERT_TRUE(audio->playMusic(sound("button")));
  constexpr std::size_t kHalfASecond = 88200;
  const auto start = std::filesystem::file_size(folder.path() / "out");
  await("several loops",
        [&] { return std::filesystem::file_size(folder.path() / "out") > start + kHalfASecond; });
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->stopMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
  // The file grows during silence too, so its size alone would not show that music was heard.
  EXPECT_NE(readFile(folder.path() / "out").find_first_not_of('\0'), std::string::npos);
}

TEST(DesktopActivity, OpensTheStoreOnlyWhenThereIsAnAddress) {
  KeptLog log;
  EXPECT_FALSE(DesktopActivity(log, "").findStaticMethod("Activity", "reviewApp", "()V"));

  const TempFolder folder;
  // Takes the place of the real opener and notes the address it is given. It renames the finished
  // file, so the wait below never meets a half-written one, and calls mv by its full path because
  // PATH is about to hold just this folder.
  folder.write("xdg-open", "#!/bin/sh\necho \"$1\" > \"$0.new\" && /bin/mv \"$0.new\" \"$0.opened\"\n");
  std::filesystem::permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);
  // Copied into a string, since the pointer from getenv need not survive the setenv that follows.
  const std::string path = std::getenv("PATH");
  setVariables({{"PATH", folder.path()}});
  DesktopActivity activity(log, "https://example.org/kenvaro");
  activity.callStaticVoid(activity.findStaticMethod("Activity", "reviewApp", "()V").value(), {});
  setVariables({{"PATH", path}});
  // The opener runs as a process of its own and may finish after the call has returned.
  await("the browser", [&] { return std::filesystem::exists(folder.path() / "xdg-open.opened"); });
  EXPECT_EQ(readFile(folder.path() / "xdg-open.opened"), "https://example.org/kenvaro\n");
}

}  // namespace
}  // namespace kenvaro::test

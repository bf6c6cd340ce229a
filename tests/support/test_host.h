#pragma once

#include <deque>
#include <list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/host.h"
#include "support/offscreen_view.h"

namespace kenvaro::test {

using Lines = std::vector<std::string>;

// A log that keeps its lines.
struct KeptLog : Log {
  void write(std::string_view line) override { lines.emplace_back(line); }
  Lines lines;
};

// The machine that a test runs the game on.
struct Device {
  Rect visibleArea{{0, 0}, {640, 960}};
  std::string language = "en";
  float pixelsPerUnit = 1;
  OffscreenView::Backend backend = OffscreenView::Backend::Software;
};

// A host whose random numbers are scripted, and which keeps a journal of what the game does to the world.
class TestHost final : public Host, private AudioDevice, private JavaBridge {
 public:
  explicit TestHost(Device device) : device(std::move(device)) {}

  std::unique_ptr<RenderView> createView(const std::string& title,
                                         const ContextAttributes& attributes) override;
  AudioDevice& audio() override { return *this; }
  JavaBridge& java() override { return javaOverride ? *javaOverride : *this; }
  Log& log() override { return logOverride ? *logOverride : keptLog; }
  void systemLog(std::string_view tag, std::string_view text) override;
  std::uint32_t random() override;
  std::string languageCode() const override { return device.language; }

  Device device;
  std::deque<std::uint32_t> script;  // the next draws; after them come those of `chance`
  std::mt19937 chance{1};
  std::set<std::string> missingJavaMethods;
  JavaBridge* javaOverride = nullptr;
  Log* logOverride = nullptr;

  // Sounds by file name ("button.mp3") and Java calls ("sendEventScreen GAME AdditionGame"), in order.
  Lines journal;
  KeptLog keptLog;
  std::list<std::string> javaReferences;  // those not yet deleted
  Lines viewTitles;
  ContextAttributes viewAttributes;

 private:
  bool playEffect(const std::filesystem::path& file) override;
  bool playMusic(const std::filesystem::path& file) override;
  bool isMusicPlaying() const override { return musicPlaying_; }
  void stopMusic() override { musicPlaying_ = false; }

  std::optional<StaticMethod> findStaticMethod(const char* classPath, const char* name,
                                               const char* descriptor) override;
  Ref makeString(const char* utf8) override { return &javaReferences.emplace_back(utf8); }
  void callStaticVoid(const StaticMethod& method, std::span<const Ref> arguments) override;
  void deleteLocalRef(Ref ref) override;

  bool musicPlaying_ = false;
};

}  // namespace kenvaro::test

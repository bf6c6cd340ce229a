#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/java_bridge.h"
#include "engine/render_view.h"

namespace kenvaro {

// Takes the log, a line at a time.
class Log {
 public:
  virtual ~Log() = default;
  virtual void write(std::string_view line) = 0;
};

// Plays sound files. The two `play` calls return false for a file that can't be decoded.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Once, at its own pitch and volume, over whatever is already sounding.
  virtual bool playEffect(const std::filesystem::path& file) = 0;

  // In a loop, until it is stopped.
  virtual bool playMusic(const std::filesystem::path& file) = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void stopMusic() = 0;
};

// Everything the engine needs from the machine it runs on.
class Host {
 public:
  virtual ~Host() = default;

  virtual std::unique_ptr<RenderView> createView(const std::string& title,
                                                 const ContextAttributes& attributes) = 0;
  virtual AudioDevice& audio() = 0;
  virtual JavaBridge& java() = 0;
  virtual Log& log() = 0;

  // Writes to the operating system's log, at debug priority.
  virtual void systemLog(std::string_view tag, std::string_view text) = 0;

  // Uniform over all 32 bits.
  virtual std::uint32_t random() = 0;

  // The user's language, such as "vi" or "en".
  virtual std::string languageCode() const = 0;
};

}  // namespace kenvaro

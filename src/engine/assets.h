#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/host.h"

namespace kenvaro {

class SceneManager;

struct Image {
  std::string path;
  Size size;                               // in layout units; never zero
  std::shared_ptr<const Texture> texture;  // null when the file is missing or broken
};

// Finds asset files by their relative paths, and caches them. The game goes on without an image
// or a sound, after one line in the log; a font it cannot do without.
class Assets {
 public:
  Assets(std::filesystem::path root, Host& host, const SceneManager& scenes);

  // Adds a folder under the root, to be searched after those already known. The root itself comes first.
  void addSearchPath(const std::string& folder);
  std::optional<std::filesystem::path> find(const std::string& path) const;

  std::shared_ptr<const Image> image(const std::string& path);
  Font& font(const std::string& path);

  // For the end of a scene change. Frees the images that neither this scene nor the one before has used, so
  // that going back is quick and memory doesn't grow with every game visited.
  void releaseStaleImages();

  void playEffect(const std::string& path) { play(path, &AudioDevice::playEffect); }
  void playMusic(const std::string& path) { play(path, &AudioDevice::playMusic); }

 private:
  struct CachedImage {
    std::shared_ptr<const Image> image;
    int scenesUnused = 0;
  };

  void play(const std::string& path, bool (AudioDevice::*start)(const std::filesystem::path&));

  Host& host_;
  const SceneManager& scenes_;
  std::vector<std::filesystem::path> searchPaths_;
  std::map<std::string, CachedImage> images_;
  std::map<std::string, std::shared_ptr<Font>> fonts_;
  std::set<std::string> brokenSounds_;
};

}  // namespace kenvaro

/*
 * Turns relative paths into files and keeps what was loaded from them. Images are loaded through
 * the scene manager's view on first use and dropped after scene changes that leave them unused,
 * while fonts stay. Sounds go to the audio device, and only the paths that failed are remembered.
 */
#include "engine/assets.h"

#include "engine/error.h"
#include "engine/scene_manager.h"

namespace kenvaro {
namespace {

// Layouts divide by an image's size, and a button must stay tappable without its picture.
constexpr Size kMissingImageSize{100, 100};

}  // namespace

Assets::Assets(std::filesystem::path root, Host& host, const SceneManager& scenes)
    : host_(host), scenes_(scenes), searchPaths_{std::move(root)} {}

void Assets::addSearchPath(const std::string& folder) {
  // Built on the first entry, so the root must stay at the front of the list.
  searchPaths_.push_back(searchPaths_.front() / folder);
}

std::optional<std::filesystem::path> Assets::find(const std::string& path) const {
  for (const auto& folder : searchPaths_) {
    // The overload with an error code reports a missing folder as "no file" instead of throwing.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder / path, ignored)) return folder / path;
  }
  return std::nullopt;
}

std::shared_ptr<const Image> Assets::image(const std::string& path) {
  CachedImage& cached = images_[path];
  // Every request starts the count again, also for an image that is already cached.
  cached.scenesUnused = 0;
  if (cached.image) return cached.image;

  Image image{path, kMissingImageSize, nullptr};
  if (const auto file = find(path)) image.texture = scenes_.view()->loadTexture(*file);
  if (image.texture) {
    const Size pixels = image.texture->pixelSize();
    image.size = {pixels.width / kImagePixelsPerUnit, pixels.height / kImagePixelsPerUnit};
  } else {
    host_.log().write("image missing or broken: " + path);
  }
  // A broken image is cached too, so later requests neither search nor log again.
  cached.image = std::make_shared<Image>(std::move(image));
  return cached.image;
}

void Assets::releaseStaleImages() {
  // A count of 1 means that only the cache holds the image. The first change that finds it so sets
  // 1 and keeps it; if nobody asks for it before the next, it reaches 2 and is freed below.
  for (auto& [path, cached] : images_) {
    // A broken image stays, so that it is logged only once.
    if (cached.image.use_count() == 1 && cached.image->texture) ++cached.scenesUnused;
  }
  std::erase_if(images_, [](const auto& entry) { return entry.second.scenesUnused > 1; });
}

Font& Assets::font(const std::string& path) {
  std::shared_ptr<Font>& font = fonts_[path];
  if (!font) {
    if (const auto file = find(path)) font = scenes_.view()->loadFont(*file);
    // The empty entry stays in the map, so a later call tries the file again.
    if (!font) throw FatalError(path + ": font missing or broken");
  }
  return *font;
}

void Assets::play(const std::string& path, bool (AudioDevice::*start)(const std::filesystem::path&)) {
  if (brokenSounds_.contains(path)) return;
  const auto file = find(path);
  // A file that isn't found and one that the device refuses end the same way: the path is logged
  // once and never tried again.
  if (file && (host_.audio().*start)(*file)) return;
  brokenSounds_.insert(path);
  host_.log().write("sound missing or broken: " + path);
}

}  // namespace kenvaro

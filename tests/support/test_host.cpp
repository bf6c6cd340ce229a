/*
 * Stands in for the machine around the game: it gives an offscreen view, random numbers, sound and
 * Java calls. Effects on the outside become journal lines in the order they happen, and sounds
 * always report success. Java references are pointers to strings in a list, which keeps their
 * addresses valid while others come and go.
 */
#include "support/test_host.h"

namespace kenvaro::test {

std::unique_ptr<RenderView> TestHost::createView(const std::string& title,
                                                 const ContextAttributes& attributes) {
  viewTitles.push_back(title);
  viewAttributes = attributes;
  return std::make_unique<OffscreenView>(device.visibleArea, device.pixelsPerUnit, device.backend);
}

void TestHost::systemLog(std::string_view tag, std::string_view text) {
  journal.push_back("systemLog " + std::string(tag) + " " + std::string(text));
}

std::uint32_t TestHost::random() {
  // Once the script runs out, draws come from the seeded generator, so a run can be repeated.
  if (script.empty()) return chance();
  const std::uint32_t number = script.front();
  script.pop_front();
  return number;
}

bool TestHost::playEffect(const std::filesystem::path& file) {
  journal.push_back(file.filename());
  return true;
}

bool TestHost::playMusic(const std::filesystem::path& file) {
  journal.push_back("music " + file.filename().string());
  musicPlaying_ = true;
  return true;
}

std::optional<JavaBridge::StaticMethod> TestHost::findStaticMethod(const char* /*classPath*/,
                                                                   const char* name,
                                                                   const char* /*descriptor*/) {
  if (missingJavaMethods.contains(name)) return std::nullopt;
  // The method's name serves as its id, from which callStaticVoid reads it back. It stays among
  // the references until it is deleted.
  Ref owner = makeString(name);
  return StaticMethod{owner, owner};
}

void TestHost::callStaticVoid(const StaticMethod& method, std::span<const Ref> arguments) {
  std::string entry = *static_cast<std::string*>(method.id);
  for (Ref argument : arguments) entry.append(" ").append(*static_cast<std::string*>(argument));
  journal.push_back(entry);
}

void TestHost::deleteLocalRef(Ref ref) {
  // Compares addresses, not texts, since two references may hold equal strings.
  javaReferences.remove_if([ref](const std::string& text) { return &text == ref; });
}

}  // namespace kenvaro::test

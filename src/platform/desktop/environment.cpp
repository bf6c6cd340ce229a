#include "platform/desktop/environment.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace kenvaro {
namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path homeFolder() {
  if (const std::string home = variable("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : "/";
}

}  // namespace

std::string userLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = variable(name);
    if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
  }
  return {};
}

std::filesystem::path settingsFolder() {
  // The XDG rules have a relative path ignored; it would scatter scores over working directories.
  const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
  return (dataHome.is_absolute() ? dataHome : homeFolder() / ".local/share") / "kenvaro";
}

std::filesystem::path programFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void secureStandardStreams() {
  std::signal(SIGPIPE, SIG_IGN);
  // Or the next file or socket opened would take a closed stream's place, and be sent the log.
  int descriptor = open("/dev/null", O_RDWR);
  while (descriptor >= 0 && descriptor <= STDERR_FILENO) descriptor = open("/dev/null", O_RDWR);
  close(descriptor);
}

}  // namespace kenvaro

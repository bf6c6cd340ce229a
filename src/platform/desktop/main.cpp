/*
 * Starts the desktop program and turns an exception into a message and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/game_app.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/environment.h"

int main() {
  using namespace kenvaro;
  // Comes first, before anything else can open a file or socket.
  secureStandardStreams();
  try {
    DesktopHost host;
    Engine engine(host, programFolder(), settingsFolder());
    initApp();
    host.run(engine);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kenvaro: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

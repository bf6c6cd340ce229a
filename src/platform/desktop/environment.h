#pragma once

#include <filesystem>
#include <string>

namespace kenvaro {

// The language of the user's locale: "vi" for vi_VN.UTF-8. Empty when no locale is set.
std::string userLanguage();

// $XDG_DATA_HOME/kenvaro, or else ~/.local/share/kenvaro.
std::filesystem::path settingsFolder();

// The folder of the running program, where res/ lies.
std::filesystem::path programFolder();

// Keeps a standard stream that is closed, or whose reader has left, from hanging or killing the program.
void secureStandardStreams();

}  // namespace kenvaro

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/files.h"
#include "engine/host.h"

namespace kenvaro {

// Integers and booleans by name, kept as `key=value` lines in the file settings.txt of a folder.
//
// Trouble with the disk never stops the game or costs what is already stored: it is logged once, and the
// values live on in memory. Only a folder that another store is using is a `FatalError`.
class SettingsStore {
 public:
  SettingsStore(const std::filesystem::path& folder, Log& log);

  // A key that is absent, or holds something else, gives the fallback.
  int getInt(const std::string& key, int fallback) const;
  bool getBool(const std::string& key, bool fallback) const;

  void setInt(const std::string& key, int value) { set(key, std::to_string(value)); }
  void setBool(const std::string& key, bool value) { set(key, value ? "true" : "false"); }

  // Puts the changes on the disk, atomically and durably.
  void flush();

 private:
  void lockFolder();
  void load();
  void keepCopy(const std::string& contents, const std::vector<std::string>& badLines);
  void set(const std::string& key, std::string value);
  void complain(const std::string& problem, const std::system_error& error);

  std::filesystem::path file_;
  Log& log_;
  std::optional<FileHandle> lock_;
  std::map<std::string, std::string> values_;
  bool mayWrite_ = false;  // only once everything the file held is known to be safe
  bool changed_ = false;
  bool complained_ = false;
};

}  // namespace kenvaro

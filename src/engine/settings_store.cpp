/*
 * Holds settings as text in a map, read once at the start and written back whole by `flush`. The
 * constructor locks the folder, then loads, and only then allows writing. If the disk fails on the
 * way, the store goes on in memory and leaves the file alone.
 */
#include "engine/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <sstream>

#include "engine/error.h"

namespace kenvaro {
namespace {

// The whole text must be a number that fits: "", "12x" and an overflow all give nothing.
std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::optional<bool> parseBool(std::string_view text) {
  if (text != "true" && text != "false") return std::nullopt;
  return text == "true";
}

bool hasControlCharacters(std::string_view text) {
  // Unsigned, because bytes of UTF-8 text above 127 could otherwise be negative and pass for
  // control characters.
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder, Log& log)
    : file_(folder / "settings.txt"), log_(log) {
  try {
    lockFolder();
    load();
    // Reached only when loading, and any copy of a damaged file, has succeeded. Otherwise a flush
    // could replace the file by a part of it.
    mayWrite_ = true;
  } catch (const std::system_error& error) {
    complain("can't use", error);
  }
}

// The lock is on the folder because the file is replaced at every flush. It ends with the process.
void SettingsStore::lockFolder() {
  const std::filesystem::path folder = file_.parent_path();
  std::filesystem::create_directories(folder);
  lock_.emplace(folder, O_RDONLY | O_DIRECTORY);
  // Doesn't wait for the lock. Only a lock held elsewhere is fatal; other failures of `flock` are
  // let pass.
  if (flock(lock_->descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FatalError("another copy of the game is already using " + file_.string());
  }
}

void SettingsStore::load() {
  // Doesn't follow a link, so one that leads nowhere isn't mistaken for a first start without a
  // file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_))) return;
  const std::string contents = readFile(file_);
  file_ = std::filesystem::canonical(file_);  // a flush must replace the file, not a link to it

  std::vector<std::string> badLines;
  std::istringstream stream(contents);
  for (std::string line; std::getline(stream, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) continue;

    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0 || hasControlCharacters(line)) {
      badLines.push_back(line);
      continue;
    }
    // A value we can't read is written back as it is, in case it means something to a later version.
    const std::string value = line.substr(equals + 1);
    const bool isReadable = parseInt(value) || parseBool(value);
    // `flush` ends every line with a line break. A last line without one may have lost its tail,
    // as "score=12" from "score=120", so it is used but also counts as bad.
    const bool mayBeCutShort = stream.eof();
    if (!isReadable || mayBeCutShort) badLines.push_back(line);
    // Of several readable values for a key the last wins. An unreadable one only fills a gap:
    // "volume=7" followed by "volume=?" leaves 7.
    if (isReadable) {
      values_[line.substr(0, equals)] = value;
    } else {
      values_.try_emplace(line.substr(0, equals), value);
    }
  }
  if (!badLines.empty()) keepCopy(contents, badLines);
}

// Never overwrites an earlier copy, and makes no new one for damage that an earlier copy already shows.
void SettingsStore::keepCopy(const std::string& contents, const std::vector<std::string>& badLines) {
  for (int number = 1;; ++number) {
    const std::string copy = file_.string() + ".damaged-" + std::to_string(number);
    if (!std::filesystem::exists(copy)) {
      replaceFile(copy, contents);
      log_.write(file_.string() + " is damaged; its good lines are in use, and a copy is in " + copy);
      return;
    }
    const std::string earlier = readFile(copy);
    const auto isKnown = [&](const std::string& line) {
      // The line breaks on both sides make only whole lines match, so "a=1" isn't found in "a=12".
      // Comparing the entire contents also recognises bad lines that lost a '\r' in `load`.
      return earlier == contents || ('\n' + earlier + '\n').find('\n' + line + '\n') != std::string::npos;
    };
    if (std::ranges::all_of(badLines, isKnown)) return;
  }
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? fallback : parseInt(entry->second).value_or(fallback);
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? fallback : parseBool(entry->second).value_or(fallback);
}

void SettingsStore::set(const std::string& key, std::string value) {
  // A new key starts out empty, which no integer or boolean is, so it always counts as a change.
  std::string& stored = values_[key];
  if (stored == value) return;
  stored = std::move(value);
  changed_ = true;
}

void SettingsStore::flush() {
  if (!changed_ || !mayWrite_) return;
  std::string contents;
  for (const auto& [key, value] : values_) contents.append(key).append("=").append(value).append("\n");
  try {
    replaceFile(file_, contents);
    // Cleared only after the write, so a failed flush is tried again by the next. A success also
    // lets later trouble be logged anew.
    changed_ = false;
    complained_ = false;
  } catch (const std::system_error& error) {
    complain("can't write", error);
  }
}

void SettingsStore::complain(const std::string& problem, const std::system_error& error) {
  if (complained_) return;
  complained_ = true;
  log_.write(problem + " " + file_.string() + " (" + error.code().message() +
             "); settings and scores are kept in memory only");
}

}  // namespace kenvaro

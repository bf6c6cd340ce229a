#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kenvaro::test {

// Polls in real time until the condition holds. Throws, saying what was `awaited`, only after far longer than
// the busiest machine would need.
void await(const std::string& awaited, const std::function<bool()>& condition);

// A child process, stopped with the object.
class Process {
 public:
  // Changes to the environment; an empty value removes the variable.
  using Environment = std::map<std::string, std::string>;

  explicit Process(const std::vector<std::string>& command, const Environment& environment = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }

  // Its standard output and error so far.
  std::string output() const;

  bool isRunning();

  // Waits for its end. Death by a signal gives 128 plus the signal's number.
  int exitCode();

 private:
  TempFolder folder_;
  pid_t id_;
  std::optional<int> exitCode_;
};

}  // namespace kenvaro::test

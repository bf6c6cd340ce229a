/*
 * Runs child processes for the tests. Each child is forked into a temporary folder of its own,
 * where a file takes both its output streams. Its end is found by polling with the same helper
 * that the other waits use, and the exit status is kept once it has been collected.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/files.h"

namespace kenvaro::test {

void await(const std::string& awaited, const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  // The pause starts at 500 µs and grows by 10 µs a poll up to 20 ms, so quick conditions are
  // noticed early and slow ones cost little.
  for (auto pause = 500us; !condition(); pause = std::min<std::chrono::microseconds>(pause + 10us, 20ms)) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("waited in vain for " + awaited);
    std::this_thread::sleep_for(pause);
  }
}

Process::Process(const std::vector<std::string>& command, const Environment& environment) {
  const FileHandle output(folder_.path() / "output", O_WRONLY | O_CREAT | O_APPEND);
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("can't start " + command.front());
  if (id_ > 0) return;

  // The kernel then stops the child if the test dies without running the destructor. The setting
  // survives the exec.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  dup2(output.descriptor(), STDOUT_FILENO);
  dup2(output.descriptor(), STDERR_FILENO);
  for (const auto& [name, value] : environment) {
    value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
  }
  // The extra element stays null, which ends the list as execvp requires.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = const_cast<char*>(command[i].c_str());
  if (chdir(folder_.path().c_str()) == 0) execvp(arguments[0], arguments.data());
  // Reached only if chdir or execvp fails. _exit skips the exit handlers and stream buffers copied
  // from the parent.
  _exit(127);
}

Process::~Process() {
  if (!isRunning()) return;
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

std::string Process::output() const { return readFile(folder_.path() / "output"); }

bool Process::isRunning() {
  // WNOHANG gives 0 while the child runs. A collected child can't be waited for again, so
  // exitCode_ is checked first.
  if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return !exitCode_;
}

int Process::exitCode() {
  await("a process to end", [&] { return !isRunning(); });
  return *exitCode_;
}

}  // namespace kenvaro::test

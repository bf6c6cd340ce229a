/*
 * Checks that settings survive restarts, damage, odd folders, a full disk and sudden death. Each
 * test prepares a temporary folder, opens a SettingsStore on it, and compares the file's contents,
 * the values read back and the lines logged. Values set are kept in memory and reach settings.txt
 * at flush(). A folder serves one store at a time, so a test that reopens it must first let the
 * earlier store go.
 */
#include "engine/settings_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/checks.h"

namespace kenvaro::test {
namespace {

struct Settings : testing::Test {
  std::string contentsOf(const char* file) const { return readFile(folder.path() / file); }

  TempFolder folder;
  KeptLog log;
};

TEST_F(Settings, FlushedValuesAndUnknownKeysSurvive) {
  folder.write("settings.txt", "Later=7\nLoud=true\n");
  {
    SettingsStore store(folder.path(), log);
    EXPECT_EQ(store.getInt("Absent", 5), 5);
    // "true" is not a number, so asking for an int gives the fallback.
    EXPECT_EQ(store.getInt("Loud", 5), 5);
    // Written as a difference because 2147483648 does not fit an int, so its negation would not be
    // an int literal.
    store.setInt("Best", -2147483647 - 1);
    store.setBool("Loud", false);
    store.flush();
  }
  EXPECT_EQ(contentsOf("settings.txt"), "Best=-2147483648\nLater=7\nLoud=false\n");
  const SettingsStore store(folder.path(), log);
  EXPECT_EQ(store.getInt("Best", 0), -2147483647 - 1);
  EXPECT_FALSE(store.getBool("Loud", true));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Settings, ADamagedFileKeepsItsGoodLinesAndLeavesOneCopy) {
  using namespace std::string_literals;
  // The s suffix keeps the two NUL bytes in the string. B has a stray letter, C is too large for
  // an int, one line has no key, and F is cut short; E shows that a carriage return at the end of
  // a line is accepted.
  const std::string damaged = "A=1\nnonsense\nB=12x\nC=99999999999\n=4\nD=\0\0\nE=true\r\nF=tr"s;
  folder.write("settings.txt", damaged);
  for (int run = 0; run < 3; ++run) {
    SettingsStore store(folder.path(), log);
    EXPECT_EQ(store.getInt("A", -1), 1);
    for (const char* key : {"B", "C", "D", "F"}) EXPECT_EQ(store.getInt(key, -1), -1) << key;
    EXPECT_TRUE(store.getBool("E", false));
    store.setInt("Run", run);
    store.flush();
  }
  // Three runs log one line, because the first flush replaces the damaged file with a good one.
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("damaged")));

  // Without a final newline the 12 could be the start of a longer number, so the whole file counts
  // as damaged and gets a copy of its own.
  const std::string cutShort = "A=1\nB=12";
  folder.write("settings.txt", cutShort);
  const SettingsStore store(folder.path(), log);
  EXPECT_EQ(contentsOf("settings.txt.damaged-1"), damaged);
  EXPECT_EQ(contentsOf("settings.txt.damaged-2"), cutShort);
}

TEST_F(Settings, ALinkedFileIsWrittenWhereItLies) {
  folder.write("synced/scores", "Best=1\n");
  std::filesystem::create_symlink("synced/scores", folder.path() / "settings.txt");
  SettingsStore store(folder.path(), log);
  store.setInt("Best", 2);
  store.flush();
  // Replacing the link itself would leave the old value here.
  EXPECT_EQ(contentsOf("synced/scores"), "Best=2\n");
}

TEST_F(Settings, AFileThatCannotBeReadIsNeverOverwritten) {
  // A link to itself can't be opened, whatever the user's rights, whereas permission bits would
  // not stop root.
  std::filesystem::create_symlink("settings.txt", folder.path() / "settings.txt");  // unreadable even to root
  SettingsStore store(folder.path(), log);
  store.setInt("Best", 3);
  store.flush();
  EXPECT_EQ(store.getInt("Best", 0), 3);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "settings.txt"));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("settings.txt")));
}

TEST_F(Settings, WithoutAFolderPlayGoesOnFromMemory) {
  folder.write("file", "");
  // "file" is a plain file, so no folder can be made beneath it.
  SettingsStore store(folder.path() / "file/kenvaro", log);
  store.setInt("Best", 3);
  store.flush();
  EXPECT_EQ(store.getInt("Best", 0), 3);
  EXPECT_THAT(log.lines, SizeIs(1));
}

TEST_F(Settings, AFullDiskLeavesTheOldFileAndIsCaughtUpOnLater) {
  folder.write("settings.txt", "Best=1\n");
  SettingsStore store(folder.path(), log);

  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // Three bytes are too few for "Best=2" and its newline. Lowering the soft limit alone lets the
  // test raise it again afterwards.
  const rlimit full{3, room.rlim_max};
  // By default this signal ends the process; when it is ignored, the write fails with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  for (const int best : {2, 3}) {
    store.setInt("Best", best);
    store.flush();
  }
  setrlimit(RLIMIT_FSIZE, &room);
  EXPECT_EQ(contentsOf("settings.txt"), "Best=1\n");
  EXPECT_THAT(log.lines, SizeIs(1));

  // Nothing was set since the failed flush, so the store must remember that 3 is still unwritten.
  store.flush();
  EXPECT_EQ(contentsOf("settings.txt"), "Best=3\n");
}

TEST_F(Settings, OneFolderServesOneStoreAtATime) {
  const SettingsStore first(folder.path(), log);
  EXPECT_THAT([&] { SettingsStore(folder.path(), log).flush(); }, failsSaying("another copy"));
}

constexpr int kKeys = 100;

// Writes a rising number to every key, and reports each number once it has been flushed.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& folder, int report) {
  KeptLog log;
  SettingsStore store(folder, log);
  for (int number = store.getInt("Key0", 0) + 1;; ++number) {
    // All keys get the same number before the flush, so a file that mixes two states shows up as
    // unequal values.
    for (int key = 0; key < kKeys; ++key) store.setInt("Key" + std::to_string(key), number);
    store.flush();
    if (write(report, &number, sizeof number) < 0) _exit(1);
  }
}

// KENVARO_KILLS sets how many times.
TEST_F(Settings, AKillAtAnyMomentLosesNothingThatWasFlushed) {
  const char* wanted = std::getenv("KENVARO_KILLS");
  std::mt19937 chance(1);
  for (int kills = wanted ? std::stoi(wanted) : 20; kills > 0; --kills) {
    std::array<int, 2> reports{};
    ASSERT_EQ(pipe(reports.data()), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) writeUntilKilled(folder.path(), reports[1]);
    // The parent must give up its writing end, or the loop that drains the pipe would never see
    // its end.
    close(reports[1]);

    int flushed = 0;
    // Waits for the first report, so at least one flush is complete before the kill, which follows
    // up to 10 ms later.
    ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
    usleep(chance() % 10000);
    kill(writer, SIGKILL);
    // The writer has to be gone before the folder can be opened again.
    waitpid(writer, nullptr, 0);
    while (read(reports[0], &flushed, sizeof flushed) > 0) continue;
    close(reports[0]);

    const SettingsStore store(folder.path(), log);
    const int stored = store.getInt("Key0", -1);
    // A kill between the flush and its report leaves the file one number ahead of the last report.
    ASSERT_THAT(stored, testing::AnyOf(flushed, flushed + 1));
    for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.getInt("Key" + std::to_string(key), -1), stored);
    ASSERT_THAT(log.lines, IsEmpty());
  }
}

}  // namespace
}  // namespace kenvaro::test

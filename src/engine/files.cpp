/*
 * Reads and replaces whole files through POSIX descriptors. A replacement goes to a draft beside
 * the target, which is synced, renamed over the target and made durable by syncing the folder.
 * Syncing the draft before the rename is what keeps half-written contents from ever taking the
 * file's name.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace kenvaro {
namespace {

// Makes a system call, again if a signal interrupts it.
template <class Call>
auto checked(Call systemCall) {
  while (true) {
    const auto result = systemCall();
    if (result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

void writeDurably(const std::filesystem::path& file, std::string_view contents) {
  const FileHandle out(file, O_WRONLY | O_CREAT | O_TRUNC);
  while (!contents.empty()) {
    // `write` may take only part of what it is offered: if 4 of 10 bytes go, the next round offers
    // the other 6.
    contents.remove_prefix(
        checked([&] { return write(out.descriptor(), contents.data(), contents.size()); }));
  }
  checked([&] { return fsync(out.descriptor()); });
}

}  // namespace

FileHandle::FileHandle(const std::filesystem::path& path, int openFlags)
    : descriptor_(checked([&] { return open(path.c_str(), openFlags | O_CLOEXEC, 0666); })) {}

FileHandle::~FileHandle() { close(descriptor_); }

std::string readFile(const std::filesystem::path& file) {
  const FileHandle in(file, O_RDONLY);
  std::string contents;
  std::array<char, 16384> block{};
  // A count of 0 means the end of the file; a short read just leads to another.
  while (const auto count = checked([&] { return read(in.descriptor(), block.data(), block.size()); })) {
    contents.append(block.data(), count);
  }
  return contents;
}

void replaceFile(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path draft = file.string() + ".new";
  try {
    writeDurably(draft, contents);
    std::filesystem::rename(draft, file);
  } catch (const std::system_error&) {
    // A failed rename lands here too, since `filesystem_error` derives from `system_error`.
    unlink(draft.c_str());
    throw;
  }
  // The rename itself is only durable once the folder is.
  const FileHandle folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  checked([&] { return fsync(folder.descriptor()); });
}

}  // namespace kenvaro

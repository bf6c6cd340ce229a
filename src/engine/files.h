#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kenvaro {

// An open file or folder, closed with the object. Everything in this header throws `std::system_error`.
class FileHandle {
 public:
  FileHandle(const std::filesystem::path& path, int openFlags);
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

std::string readFile(const std::filesystem::path& file);

// Whenever the process or the power dies, the file holds either its old or its new contents. Once this has
// returned, it holds the new.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace kenvaro

/*
 * Carries out the engine's file operations with POSIX and standard library calls, reporting most
 * failures through the return value. No state is kept between calls. Writing and syncing are
 * separate steps: written bytes may still sit in the system's cache until sync is called on the
 * path.
 */
#include "platform/common/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace platform {

bool PosixFileSystem::exists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> PosixFileSystem::read(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // Getting fewer bytes than the size measured above sets the fail state, so a file that shrank in
  // between gives nothing instead of a string padded with zeros.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::set<std::string> PosixFileSystem::list(const std::string& directory) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) names.insert(entry.path().filename());
  return names;
}

bool PosixFileSystem::write(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so a full disk may only show up here; the stream has to be tested
  // afterwards.
  file.close();
  return file.good();
}

bool PosixFileSystem::sync(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  // Some file systems have no way to sync a directory, and say so with EINVAL.
  const bool synced = ::fsync(file) == 0 || errno == EINVAL;
  ::close(file);
  return synced;
}

bool PosixFileSystem::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::remove(const std::string& path) {
  return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

bool PosixFileSystem::createDirectory(const std::string& path) {
  std::error_code error;
  // The function's own result is false for a directory that already exists, so only the error code
  // decides.
  std::filesystem::create_directories(path, error);
  return !error;
}

std::string asDirectory(const std::string& path) {
  return (std::filesystem::absolute(path) / "").lexically_normal().string();
}

}  // namespace platform

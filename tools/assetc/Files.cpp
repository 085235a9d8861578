/*
 * Moves whole files in and out as byte strings, lists folders in a repeatable order and shortens
 * content to a hash. A file that cannot be opened or written throws with its path in the message.
 */
#include "assetc/Files.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace assetc {

std::string readFile(const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(fs::absolute(file).parent_path());
  // The thread id keeps parallel writers of one target off each other's draft. The draft lies in
  // the target's folder, so the rename stays on one file system and replaces the target in a
  // single step.
  const fs::path draft = file.string() + ".draft" + std::to_string(gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  stream.close();
  // Tested after the close, since buffered bytes may fail only when flushed.
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
  fs::rename(draft, file);
}

std::vector<fs::path> filesUnder(const fs::path& folder, const std::vector<std::string_view>& extensions) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const bool wanted = std::ranges::count(extensions, entry.path().extension().string()) > 0;
    if (wanted && entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no specified order.
  std::ranges::sort(files);
  return files;
}

std::string digestOf(std::string_view bytes) {
  constexpr size_t kLength = 20;
  // An empty view may carry a null pointer, hence the literal.
  const std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_MD5, bytes.empty() ? "" : bytes.data(), std::ssize(bytes)), g_free);
  return {digest.get(), kLength};
}

}  // namespace assetc

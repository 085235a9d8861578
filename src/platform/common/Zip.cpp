#include "platform/common/Zip.h"

#include <zip.h>

#include <array>

#include "platform/common/Handle.h"

namespace platform {
namespace {

/// Keeps a small archive that unpacks without end from filling the memory.
constexpr std::size_t LARGEST_CONTENT = std::size_t{1} << 30;

/// Takes the entry's size off `allowance`. libzip compares the checksum on reaching the entry's end.
std::optional<std::string> readEntry(zip_t* archive, zip_uint64_t index, std::size_t& allowance) {
  const Handle<zip_file_t, zip_fclose> file(zip_fopen_index(archive, index, 0));
  if (!file) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> piece{};
  while (const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size())) {
    if (count < 0 || static_cast<std::size_t>(count) > allowance) return std::nullopt;
    allowance -= count;
    bytes.append(piece.data(), count);
  }
  return bytes;
}

}  // namespace

std::optional<std::vector<engine::ArchiveEntry>> readZip(const std::string& bytes) {
  if (bytes.empty()) return std::nullopt;
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  const Handle<zip_t, zip_discard> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr));
  if (!archive) {
    zip_source_free(source);
    return std::nullopt;
  }
  std::vector<engine::ArchiveEntry> entries;
  std::size_t allowance = LARGEST_CONTENT;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const char* name = zip_get_name(archive.get(), i, 0);
    if (!name) return std::nullopt;
    entries.push_back({name, readEntry(archive.get(), i, allowance)});
  }
  return entries;
}

}  // namespace platform

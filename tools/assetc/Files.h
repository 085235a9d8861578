#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Writes a whole file, and its folders, so that no other process ever sees a part of it.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files at any depth that have one of the extensions, sorted. A missing folder has none.
std::vector<fs::path> filesUnder(const fs::path& folder, const std::vector<std::string_view>& extensions);

/// A short hash that is fit for a file name.
std::string digestOf(std::string_view bytes);

}  // namespace assetc

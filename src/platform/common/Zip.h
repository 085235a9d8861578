#pragma once

#include "engine/Platform.h"

namespace platform {

/// The entries in archive order; nothing when the bytes are no zip archive.
std::optional<std::vector<engine::ArchiveEntry>> readZip(const std::string& bytes);

}  // namespace platform

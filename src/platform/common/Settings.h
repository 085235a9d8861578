#pragma once

#include <optional>
#include <string>

namespace platform {

/// A setting from cmake/Settings.cmake, unless the environment overrides it. Throws for a name that is not there.
std::string readSetting(const std::string& name, const std::string& resourceDirectory);

std::string toFileUrl(const std::string& path);
/// Nothing for any other kind of address.
std::optional<std::string> fromFileUrl(const std::string& url);

}  // namespace platform

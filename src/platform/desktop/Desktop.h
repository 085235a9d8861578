#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"

namespace platform {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

/// The whole desktop program. Takes the arguments after the program's name and answers its exit status: 0, or after
/// one line on the standard error stream, 2 for a wrong option and 1 for anything else.
int runDesktop(const std::vector<std::string>& arguments, const ApplicationFactory& makeApplication);

}  // namespace platform

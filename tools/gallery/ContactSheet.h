#pragma once

#include <string>
#include <vector>

/// Lays the pictures "<folder>/<name>.png" out at half size, ten to a sheet, as "<folder>/sheet-N.png".
void writeContactSheets(const std::string& folder, const std::vector<std::string>& names);

#pragma once

#include <span>
#include <string>
#include <vector>

/// Lays the pictures "<folder>/<name>.png" out at half size, ten to a sheet, as "<folder>/sheet-N.png".
void writeContactSheets(const std::string& folder, const std::vector<std::string>& names);

/// Lays the pictures out in rows of five, at half size, as one sheet.
void writeContactSheet(const std::string& folder, std::span<const std::string> names, const std::string& file);

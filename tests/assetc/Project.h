#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assetc/Compiler.h"

namespace assetc {

/// The fields of one line of a compiled layout, with its "depth" and "kind".
using Fields = std::map<std::string, std::string>;

/// A throwaway folder of assets and the resources compiled from them.
class Project : public testing::Test {
 protected:
  Project();
  ~Project() override;

  fs::path asset(const fs::path& name) const { return root_ / "assets" / name; }
  fs::path resource(const fs::path& name) const { return root_ / "res" / name; }
  /// Writes an SVG file under `art/`. The content starts on its first line.
  void draw(const fs::path& name, const std::string& content) const;

  /// Compiles, expecting no problem, and returns how many pictures were rendered.
  int compile() const;
  /// Compiles and returns the problems, one a line.
  std::string problems() const;

  std::vector<Fields> layout(const fs::path& name) const;
  Fields node(const fs::path& layoutName, const std::string& name) const;

 private:
  Folders folders() const { return {root_ / "assets", root_ / "res", root_ / "cache"}; }

  fs::path root_;
};

}  // namespace assetc

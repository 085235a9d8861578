/*
 * Gives each test a temporary project: sources are written under one folder, compiled into
 * another, and the text layouts read back as maps. Compiling again within a test finds the earlier
 * resources and cache in place, so incremental builds can be tested. The destructor removes the
 * whole tree, and the next test starts empty.
 */
#include "Project.h"

#include <unistd.h>

#include <sstream>

namespace assetc {

// The process id keeps test programs that run side by side out of each other's folders.
Project::Project() : root_(fs::temp_directory_path() / ("assetc-test-" + std::to_string(getpid()))) {}

Project::~Project() {
  // This overload reports a failure instead of throwing, which a destructor must not do.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void Project::draw(const fs::path& name, const std::string& content) const {
  writeFile(asset("art") / name,
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 1385">)" + content + "</svg>");
}

int Project::compile() const {
  Problems found;
  const int rendered = compileAssets(folders(), found);
  for (const std::string& message : found.messages()) ADD_FAILURE() << message;
  return rendered;
}

std::string Project::problems() const {
  Problems found;
  compileAssets(folders(), found);
  std::string text;
  for (const std::string& message : found.messages()) text += message + '\n';
  return text;
}

std::vector<Fields> Project::layout(const fs::path& name) const {
  std::istringstream text(readFile(resource(name)));
  std::string line;
  std::getline(text, line);
  EXPECT_EQ(line, "layout 1");
  std::vector<Fields> nodes;
  while (std::getline(text, line) && line != "end") {
    std::istringstream cells(line);
    Fields& fields = nodes.emplace_back();
    std::getline(cells, fields["depth"], '\t');
    std::getline(cells, fields["kind"], '\t');
    // The value runs to the next tab, so it may itself contain an equals sign.
    for (std::string key; std::getline(cells, key, '=');) std::getline(cells, fields[key], '\t');
  }
  EXPECT_EQ(line, "end");
  return nodes;
}

Fields Project::node(const fs::path& layoutName, const std::string& name) const {
  for (Fields& fields : layout(layoutName)) {
    if (fields["name"] == name) return fields;
  }
  ADD_FAILURE() << layoutName << " has no node " << name;
  return {};
}

}  // namespace assetc

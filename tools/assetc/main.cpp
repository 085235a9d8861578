/*
 * Sets up the allocator, chooses a command by the number of arguments and the first of them, and
 * runs it. The command and the parallel work within it report to one `Problems`, whose messages
 * are printed at the end and decide the exit code. Arguments that fit no command print the usage
 * and give 2.
 */
#include <malloc.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "assetc/Compiler.h"
#include "assetc/Kit.h"
#include "assetc/Preview.h"

namespace assetc {
namespace {

/// The renderer takes and frees a large surface for every translucent or clipped group. Keeping that memory, rather
/// than getting fresh pages from the system each time, saves about a quarter of the work.
void keepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  // Blocks below this size come from the heap instead of a mapping of their own, which would go
  // back to the system when freed. The other two settings make the heap grow in large steps and
  // keep up to a gigabyte free at its top.
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
  mallopt(M_TOP_PAD, 64 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 1024 * kMegabyte);
#endif
}

constexpr std::string_view kUsage =
    R"(usage: assetc compile ASSETS RES [MORE] compile a folder of assets, and one of generated ones, into resources
       assetc preview OUT.png SOURCE.svg   draw a source with the kit resolved
       assetc catalog OUT.png KITFILE.svg  draw the pieces of a kit file

Rendered pictures are kept in $VERUVO_ART_CACHE, or else in art-cache beside RES.
)";

void compile(const fs::path& assets, const fs::path& resources, const fs::path& generated, Problems& problems) {
  const char* shared = std::getenv("VERUVO_ART_CACHE");
  // A variable that is set but empty counts as unset. With `build/res` as the resources, the cache
  // is then `build/art-cache`, worked out from the text of the path alone.
  const fs::path cache =
      shared != nullptr && *shared != '\0' ? shared : (resources / "../art-cache").lexically_normal();
  const int rendered = compileAssets({assets, resources, cache, generated}, problems);
  if (rendered > 0) std::cout << "assetc: rendered " << rendered << (rendered == 1 ? " picture\n" : " pictures\n");
}

/// The kit nearest above a source, or else that of the project in the working directory.
fs::path kitFolderFor(const fs::path& source) {
  // Begins with the path of the source itself and climbs by one folder at a time. The loop ends at
  // the root, which has no relative part and is not searched.
  for (fs::path folder = fs::absolute(source); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "art/kit")) return folder / "art/kit";
  }
  return "assets/art/kit";
}

void draw(const std::string& command, const fs::path& picture, const fs::path& source, Problems& problems) {
  const Kit kit(kitFolderFor(source), problems);
  const Bitmap bitmap =
      command == "preview" ? previewOf(source, kit.definitions()) : catalogOf(source, kit.definitions(), problems);
  // Reached only if drawing did not throw. A catalog with failed pieces is still written, though
  // their messages make the run fail.
  writeFile(picture, bitmap.toPng());
}

int run(const std::vector<std::string>& arguments) {
  const bool withGenerated = arguments.size() == 4 && arguments[0] == "compile";
  // Three arguments may go with any command, four only with `compile`; any other number leaves no
  // command and so leads to the usage.
  const std::string command = arguments.size() == 3 || withGenerated ? arguments[0] : "";
  Problems problems;
  if (command == "compile") {
    problems.attempt([&] { compile(arguments[1], arguments[2], withGenerated ? arguments[3] : "", problems); });
  } else if (command == "preview" || command == "catalog") {
    problems.attempt([&] { draw(command, arguments[1], arguments[2], problems); });
  } else {
    std::cerr << kUsage;
    return 2;
  }
  for (const std::string& message : problems.messages()) std::cerr << message << '\n';
  return problems.messages().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace assetc

int main(int argc, char** argv) {
  assetc::keepFreedMemory();
  return assetc::run({argv + 1, argv + argc});
}

/*
 * Runs a whole build, from SVG art to the files that the game loads. Sources are parsed in
 * parallel, their drawings are rendered into a shared store, and each source is then compiled
 * against that store. Publishing runs one source at a time, because it fills the shared tables of
 * name owners and sprite sheets, and the sheets are written after that. Problems are collected
 * along the way, so a broken source is left out while the rest goes on.
 */
#include "assetc/Compiler.h"

#include <map>
#include <memory>

#include "assetc/Kit.h"
#include "assetc/Layout.h"
#include "assetc/Output.h"
#include "assetc/Source.h"
#include "assetc/SpriteSheet.h"

namespace assetc {
namespace {

constexpr int kNumberedSheets = 15;

using Sheets = std::map<std::string, std::vector<NamedPicture>>;

/// The sheets that the game loads, which must exist even without a frame.
Sheets requiredSheets() {
  Sheets sheets{{"GameSpriteSheet", {}}, {"Tutorial", {}}};
  // Indexing alone creates the empty entry, from SpriteSheet1 to SpriteSheet15.
  for (int number = 1; number <= kNumberedSheets; ++number) sheets["SpriteSheet" + std::to_string(number)];
  return sheets;
}

/// Where the layouts of a folder of art go. Each of these, and its `Images`, is one of the game's search paths.
fs::path resourceFolderFor(const fs::path& artFolder) {
  // Other folders, and files directly in the art folder, go to the top of the resources.
  if (artFolder == "rooms") return "ObjectLayers";
  if (artFolder == "minigames") return "ObjectLayers/Game";
  if (artFolder == "items") return "Items";
  return "";
}

std::vector<fs::path> rootsOf(const Folders& folders) {
  if (folders.generated.empty()) return {folders.assets};
  return {folders.assets, folders.generated};
}

// Visits the node before its children, and takes at most one drawing from each node.
void collectDrawings(const Node& node, std::vector<Drawing>& drawings) {
  if (auto drawing = firstDrawingOf(node)) drawings.push_back(std::move(*drawing));
  for (const Node& child : node.children) collectDrawings(child, drawings);
}

/// One source on its way through the compiler.
struct Unit {
  fs::path file;
  fs::path resourceFolder;
  // Null until the file is parsed, and still null if that fails, which makes the later steps pass
  // over the unit.
  std::unique_ptr<Source> source;
  Layout layout;
};

/// One run of the compiler.
class Build {
 public:
  Build(const Folders& folders, Problems& problems)
      : roots_(rootsOf(folders)),
        problems_(problems),
        kit_(folders.assets / "art/kit", problems),
        store_(folders.cache),
        output_(folders.resources) {}

  // The order matters. Drawings refer to definitions inside the parsed sources, so the units have
  // to stay in place while rendering and compiling. Sheets wait until every unit is published,
  // since that is what fills them. The manifest is saved even when there were problems.
  int run() {
    findSources();
    forEachUnit([&](Unit& unit) { unit.source = std::make_unique<Source>(unit.file, kit_.definitions()); });
    renderDrawings();
    forEachUnit([&](Unit& unit) { compile(unit); });
    for (const Unit& unit : units_) publish(unit);
    publishSheets();
    copyFiles("particles", {".plist"}, "Particle");
    copyFiles("sound", {".mp3", ".m4a", ".wav", ".ogg"}, "Sound");
    copyFiles("tables", {".csv"}, "CsvData");
    // What a broken source made last time is not stale: the game can go on using it.
    if (problems_.messages().empty()) output_.removeStale();
    output_.saveManifest();
    return store_.renderedCount();
  }

 private:
  void findSources() {
    for (const fs::path& root : roots_) findSourcesIn(root / "art");
    // The kit's files are skipped by the folder search and come in here, with no resource folder,
    // so their named pictures go to the top Images folder.
    for (const fs::path& file : kit_.filesWithPictures()) units_.push_back({file, "", {}, {}});
  }

  void findSourcesIn(const fs::path& art) {
    for (const fs::path& file : filesUnder(art, {".svg"})) {
      // The first part of the path below the art folder: rooms/attic/door.svg gives rooms, while a
      // file directly in it gives its own name.
      const fs::path folder = *file.lexically_relative(art).begin();
      // A second extension marks a file that exists only to be included: the stem of door.part.svg
      // is door.part, which still has the extension .part.
      const bool onlyIncluded = file.stem().has_extension();
      if (folder != "kit" && !onlyIncluded) units_.push_back({file, resourceFolderFor(folder), {}, {}});
    }
  }

  void forEachUnit(const std::function<void(Unit&)>& work) {
    // Each job changes only its own unit, so the units need no lock.
    problems_.attemptInParallel(units_.size(), [&](size_t index) { work(units_[index]); });
  }

  /// Fills the store picture by picture, so that even a single changed source uses every core.
  void renderDrawings() {
    std::vector<Drawing> drawings;
    for (const Unit& unit : units_) {
      if (!unit.source) continue;
      collectDrawings(unit.source->root(), drawings);
      for (const Node& picture : unit.source->namedPictures()) collectDrawings(picture, drawings);
    }
    // The returned picture is dropped; the call is made to have it in the store before compiling.
    problems_.attemptInParallel(drawings.size(), [&](size_t index) { store_.pictureOf(drawings[index]); });
  }

  void compile(Unit& unit) {
    if (!unit.source) return;
    if (unit.source->hasLayout()) unit.layout = compileLayout(unit.source->root(), store_);
    for (const Node& picture : unit.source->namedPictures()) {
      unit.layout.namedPictures.push_back(compileNamedPicture(picture, store_));
    }
  }

  // Every output is attempted separately, so a name clash in one does not hold back the others.
  void publish(const Unit& unit) {
    problems_.attempt([&] { publishLayout(unit); });
    for (const NamedPicture& picture : unit.layout.namedPictures) {
      problems_.attempt([&] { publishNamedPicture(picture, unit.resourceFolder / "Images"); });
    }
  }

  // A source without a layout has empty text and makes no file. The name is claimed without its
  // folder, so rooms/hall.svg and items/hall.svg clash over hall.csb.
  void publishLayout(const Unit& unit) {
    if (unit.layout.text.empty()) return;
    const std::string name = unit.file.stem().string() + ".csb";
    claim(name, {unit.file.string()});
    // These pictures are filed under names of their own and are not claimed, so several layouts
    // can share one.
    for (const Picture& picture : unit.layout.pictures) publishPicture(fs::path("Images") / picture.name(), picture);
    output_.publishText(unit.resourceFolder / name, unit.layout.text);
  }

  void publishNamedPicture(const NamedPicture& named, const fs::path& folder) {
    // A repeat from an included file stops here, or it would enter its sheet twice.
    if (!claim(named.name, named.location, named.picture.name())) return;
    if (named.sheet.empty()) {
      const fs::path name = named.name;
      // A name with a folder in it counts from the top of the resources; a bare name goes into the
      // given folder.
      publishPicture(name.has_parent_path() ? name : folder / name, named.picture);
    } else {
      sheets_[named.sheet].push_back(named);
    }
  }

  void publishPicture(const fs::path& name, const Picture& picture) {
    output_.publish(name, picture.name(), [&] { return readFile(picture.file); });
  }

  void publishSheets() {
    // Copied to a vector because the parallel jobs pick their sheet by index, which a map does not
    // offer.
    const std::vector<std::pair<std::string, std::vector<NamedPicture>>> sheets(sheets_.begin(), sheets_.end());
    problems_.attemptInParallel(
        sheets.size(), [&](size_t index) { publishSpriteSheet(sheets[index].first, sheets[index].second, output_); });
  }

  void copyFiles(const fs::path& from, const std::vector<std::string_view>& extensions, const fs::path& to) {
    for (const fs::path& root : roots_) {
      for (const fs::path& file : filesUnder(root / from, extensions)) problems_.attempt([&] { copyFile(file, to); });
    }
  }

  // Only the file name is kept, so sound/doors/creak.mp3 becomes Sound/creak.mp3. The claim stops
  // two files of the same name, from different folders or roots, from overwriting each other.
  void copyFile(const fs::path& file, const fs::path& to) {
    claim(file.filename().string(), {file.string()});
    // Size and time of change stand for the content, so a file need not be read to form its stamp.
    const std::string stamp = std::to_string(fs::file_size(file)) + '@' +
                              std::to_string(fs::last_write_time(file).time_since_epoch().count());
    output_.publish(to / file.filename(), stamp, [&] { return readFile(file); });
  }

  /// The game finds everything by bare name, so a name has one owner. Returns false when that owner comes again with
  /// the same content, as an element of an included file does.
  bool claim(const std::string& name, const Location& location, const std::string& content = "") {
    // The first owner stays in the map whatever comes later. The first claim gives true, the same
    // place with the same content gives false, and a different place or content throws and names
    // the first owner.
    const auto [owner, isNew] = owners_.try_emplace(name, location, content);
    if (owner->second == std::pair(location, content)) return isNew;
    throw SourceError(location, name + " is already made by " + owner->second.first.text());
  }

  std::vector<fs::path> roots_;
  Problems& problems_;
  Kit kit_;
  PictureStore store_;
  Output output_;
  std::vector<Unit> units_;
  Sheets sheets_ = requiredSheets();
  std::map<std::string, std::pair<Location, std::string>> owners_;
};

}  // namespace

int compileAssets(const Folders& folders, Problems& problems) {
  return Build(folders, problems).run();
}

}  // namespace assetc

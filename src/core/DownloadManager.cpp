/*
 * Walks a table of archives on construction and requests those that suit the device's language and
 * lack their marker file. The answer arrives in a callback, which hands the body to unzip(), and
 * that writes the entries one by one through unpack(). The marker file doubles as the record of a
 * finished unpacking, so the order of writing matters. Failures reach no caller; they show only in
 * the missing marker and, for failed requests, in the log.
 */
#include "core/DownloadManager.h"

#include <algorithm>

#include "core/Common.h"
#include "core/SentenceManager.h"
#include "core/TimeManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using engine::fileSystem;
using engine::Language;

namespace {

// `setting` names the device setting that holds the address. `marker` is a path below the writable
// directory and must equal an entry's name exactly. Without `onlyFor`, the archive is wanted in
// every language.
struct Archive {
  const char* setting;
  const char* marker;
  std::optional<Language> onlyFor;
};

constexpr Archive ARCHIVES[] = {
    {"TITLE_MOVIE_URL", "title.mp4"},
    {"CHINESE_FONT_URL", SentenceManager::SIMPLIFIED_FONT, Language::Chinese},
    {"KOREAN_FONT_URL", SentenceManager::KOREAN_FONT, Language::Korean},
    {"TEXTURE_URL", "texture/WomanBack 4.png"},
    {"ENDING_MOVIE_URL", "ending_movie.mp4"},
};

// Takes relative names without a `..` part: "a/../b" is refused although it would end up inside,
// while "a..b" passes.
bool staysInside(const std::string& name) {
  return !name.empty() && !name.starts_with('/') && std::ranges::count(Vorn::Common::splitString(name, "/"), "..") == 0;
}

bool unpack(const engine::ArchiveEntry& entry) {
  if (!staysInside(entry.name)) return false;
  const std::string path = engine::device().writableDirectory() + entry.name;
  // A trailing slash marks a folder, which needs no contents, so it is handled before the check
  // for bytes.
  if (entry.name.ends_with('/')) {
    if (!fileSystem().createDirectory(path)) return false;
    engine::log("CREATE FOLDER:" + path);
    return true;
  }
  if (!entry.bytes || !fileSystem().replace(path, *entry.bytes)) return false;
  engine::log("filename " + entry.name);
  engine::log(TimeManager::getInstance().getCurrentTime());
  return true;
}

}  // namespace

DownloadManager::DownloadManager() {
  engine::Device& device = engine::device();
  for (const auto& [setting, marker, onlyFor] : ARCHIVES) {
    const bool isWanted = !onlyFor || *onlyFor == device.language();
    if (isWanted && !fileSystem().exists(device.writableDirectory() + marker))
      download(device.setting(setting), marker);
  }
}

void DownloadManager::download(const std::string& address, const std::string& marker) {
  if (address.empty()) return;
  // The callback keeps its own copies, because the references may be gone when the answer arrives.
  engine::network().get(address, [address, marker](const engine::HttpResponse& response) {
    constexpr int HTTP_OK = 200;
    if (!response.succeeded) {
      engine::log("ダウンロードエラー2");
      // A completed request can still carry an error page, so the status is checked before the
      // body is treated as an archive.
      engine::log(response.error);
    } else if (response.status != HTTP_OK) {
      engine::log(address);
      engine::log("ダウンロードエラー1");
    } else {
      unzip(response.body, marker);
    }
  });
}

void DownloadManager::unzip(const std::string& archive, const std::string& marker) {
  const auto entries = engine::network().readArchive(archive);
  if (!entries || !fileSystem().createDirectory(engine::device().writableDirectory())) return;
  bool isComplete = true;
  for (const engine::ArchiveEntry& entry : *entries) {
    // The marker is passed over without counting as a failure. After a real failure the loop goes
    // on, but the missing marker makes the next launch fetch the whole archive again.
    if (entry.name != marker && !unpack(entry)) isComplete = false;
  }
  const auto last = std::ranges::find(*entries, marker, &engine::ArchiveEntry::name);
  if (isComplete && last != entries->end()) unpack(*last);
}

#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Host.h"

// The one seam between the engine and the machine. Every call is made, and every callback delivered, on the frame loop.
namespace engine {

/// Files by full path. Each change answers whether it worked.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool exists(const std::string& path) = 0;
  virtual std::optional<std::string> read(const std::string& path) = 0;
  /// The names in a directory, whose path ends with a separator.
  virtual std::set<std::string> list(const std::string& directory) = 0;
  virtual bool write(const std::string& path, const std::string& bytes) = 0;
  /// Forces a file or a directory to the disk.
  virtual bool sync(const std::string& path) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  /// A file that is already absent counts as removed.
  virtual bool remove(const std::string& path) = 0;
  /// Creates missing parents too.
  virtual bool createDirectory(const std::string& path) = 0;

  /// Writes a draft and renames it, so that the file is never seen in part.
  bool replace(const std::string& path, const std::string& bytes) {
    const std::string draft = path + ".new";
    return write(draft, bytes) && sync(draft) && rename(draft, path);
  }
};

/// One music track and any number of overlapping effects, by full path. Volumes are clamped to 0..1.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void preloadMusic(const std::string& path) = 0;
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void stopMusic() = 0;
  /// False while paused, after a stop and after the track's end.
  virtual bool isMusicPlaying() = 0;
  virtual float musicVolume() = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual void playEffect(const std::string& path, float volume) = 0;
};

/// A movie that plays, with its sound, from its opening until it ends or is destroyed.
class Movie {
 public:
  virtual ~Movie() = default;
  virtual void advance(float seconds) = 0;
  /// Changes whenever there is a new picture to show.
  virtual int frameNumber() const = 0;
};

/// What the scene graph must know about pictures and text before they are drawn.
class Graphics {
 public:
  virtual ~Graphics() = default;
  /// In pixels. Throws `AssetError` for a damaged file.
  virtual Size imageSize(const std::string& path) = 0;
  /// Decodes the texture ahead of its first use.
  virtual void prepare(const Texture& texture) = 0;
  /// In design units. Throws `AssetError` for a damaged font.
  virtual float textWidth(const Font& font, const std::string& text) = 0;
  /// Null, with an error logged, when the file cannot be played.
  virtual std::shared_ptr<Movie> openMovie(const std::string& path) = 0;
};

struct HttpResponse {
  /// Whether the whole transfer came through, whatever its status.
  bool succeeded = false;
  int status = 0;
  std::string body;
  std::string error;
};

/// One entry of a zip archive; a folder's name ends with "/".
struct ArchiveEntry {
  std::string name;
  /// Empty when the entry is damaged.
  std::optional<std::string> bytes;
};

class Network {
 public:
  virtual ~Network() = default;
  /// Returns at once; the response comes in a later frame, or never when the program ends first.
  virtual void get(const std::string& url, std::function<void(const HttpResponse&)> onResponse) = 0;
  /// The entries in archive order; nothing when the bytes are no archive.
  virtual std::optional<std::vector<ArchiveEntry>> readArchive(const std::string& bytes) = 0;
};

enum class Language { English = 0, Chinese = 1, Korean = 8, Japanese = 9, Arabic = 12 };

enum class LogLevel { Info, Error };

/// Bits of the rendering context.
struct ContextAttributes {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  /// The folder that holds "res", with a trailing separator.
  virtual std::string resourceDirectory() = 0;
  /// With a trailing separator.
  virtual std::string writableDirectory() = 0;
  /// A setting of the build, such as an archive's address, by its name in cmake/Settings.cmake.
  virtual std::string setting(const std::string& name) = 0;
  virtual Language language() = 0;
  virtual std::uint32_t random() = 0;
  virtual std::time_t now() = 0;
  virtual void log(LogLevel level, const std::string& line) = 0;
  virtual void showMessageBox(const std::string& title, const std::string& message) = 0;

  /// Opens the window unless there is one. The design frame fills its width and is cropped equally above and below.
  virtual void openView(const std::string& title, Size designSize, const ContextAttributes& attributes) = 0;
  virtual void setKeepScreenOn(bool on) = 0;
  /// Starts delivering text input; `area` is where the text shows, for the input method's candidate list.
  virtual void showKeyboard(const Rect& area) = 0;
  virtual void hideKeyboard() = 0;
};

/// The services of one machine. They outlive the engine that uses them.
struct Platform {
  Device& device;
  FileSystem& fileSystem;
  Graphics& graphics;
  Audio& audio;
  Network& network;
  Host& host;
};

}  // namespace engine

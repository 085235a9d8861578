#pragma once

#include "engine/Platform.h"
#include "platform/common/Zip.h"

namespace platform {

/// Serves file:// addresses, and fails every other.
class LocalNetwork : public engine::Network {
 public:
  explicit LocalNetwork(engine::FileSystem& files) : files(files) {}

  void get(const std::string& url, std::function<void(const engine::HttpResponse&)> onResponse) override;
  std::optional<std::vector<engine::ArchiveEntry>> readArchive(const std::string& bytes) override {
    return readZip(bytes);
  }
  void deliverResponses();
  void dropPendingRequests() { pending.clear(); }

  /// Every address asked for so far.
  std::vector<std::string> requests;

 private:
  engine::HttpResponse fetch(const std::string& url);

  engine::FileSystem& files;
  std::vector<std::function<void()>> pending;
};

}  // namespace platform

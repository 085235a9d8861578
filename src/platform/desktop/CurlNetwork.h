#pragma once

#include <list>

#include "engine/Platform.h"
#include "platform/common/Zip.h"

namespace platform {

/// Fetches http, https and file addresses, each on a thread of its own. Destroying it abandons them at once.
class CurlNetwork : public engine::Network {
 public:
  CurlNetwork();
  ~CurlNetwork() override;

  void get(const std::string& url, std::function<void(const engine::HttpResponse&)> onResponse) override;
  std::optional<std::vector<engine::ArchiveEntry>> readArchive(const std::string& bytes) override {
    return readZip(bytes);
  }
  /// Calls back for the transfers that have ended.
  void deliverResponses();

 private:
  struct Transfer;

  std::list<Transfer> transfers;
};

}  // namespace platform

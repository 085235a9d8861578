/*
 * Queues each request as a closure and answers it at the next delivery, so a file is read then,
 * not when it was asked for.
 */
#include "platform/headless/LocalNetwork.h"

#include <utility>

#include "platform/common/Settings.h"

namespace platform {

void LocalNetwork::get(const std::string& url, std::function<void(const engine::HttpResponse&)> onResponse) {
  requests.push_back(url);
  pending.emplace_back([this, url, onResponse = std::move(onResponse)] { onResponse(fetch(url)); });
}

void LocalNetwork::deliverResponses() {
  // The queue is emptied first: a callback may call get(), and that request waits for the next
  // delivery.
  for (const auto& respond : std::exchange(pending, {})) respond();
}

engine::HttpResponse LocalNetwork::fetch(const std::string& url) {
  const auto path = fromFileUrl(url);
  auto body = path ? files.read(*path) : std::nullopt;
  if (!body) return {.error = "cannot reach " + url};
  return {.succeeded = true, .status = 200, .body = std::move(*body)};
}

}  // namespace platform

/*
 * Runs each request on its own worker thread and hands the results back on the thread that calls
 * deliverResponses. A worker fills in its transfer's response and then raises a flag; until that
 * flag is seen, the response belongs to the worker. Callbacks therefore run only when
 * deliverResponses is called, and a transfer destroyed before that is stopped without calling
 * back.
 */
#include "platform/desktop/CurlNetwork.h"

#include <curl/curl.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/common/Handle.h"
#include "platform/common/Settings.h"

namespace platform {
namespace {

constexpr std::size_t LARGEST_BODY = std::size_t{1} << 30;
constexpr long PATIENCE_SECONDS = 60;

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Accepting fewer bytes than were offered makes libcurl fail the transfer, so a body above 1 GiB
  // ends as an error.
  if (body.size() + count > LARGEST_BODY) return 0;
  body.append(bytes, count);
  return count;
}

void configure(CURL* request, const std::string& url, std::string& body) {
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  // Redirects get a narrower list than the first address: a file can be requested directly but not
  // reached through a redirect.
  curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT, PATIENCE_SECONDS);
  // Only a stall ends a transfer: less than one byte per second for 60 seconds. A slow download
  // that keeps moving has no overall limit.
  curl_easy_setopt(request, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(request, CURLOPT_LOW_SPEED_TIME, PATIENCE_SECONDS);
  // Requests run on several threads, where libcurl must not use signals for its timeouts. It then
  // leaves SIGPIPE alone too, which is why the worker blocks it.
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // Otherwise abandoning a request waits for its name lookup.
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
}

/// Goes through the multi interface because that one can be woken up to stop.
CURLcode perform(CURL* request, const std::stop_token& stop) {
  constexpr int LONGEST_WAIT_MILLISECONDS = 1000;
  const Handle<CURLM, curl_multi_cleanup> driver(curl_multi_init());
  // Declared after the driver so that it is destroyed first; the callback can then never wake a
  // driver that is already freed.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
  curl_multi_add_handle(driver.get(), request);
  int running = 0;
  while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl_multi_poll(driver.get(), nullptr, 0, LONGEST_WAIT_MILLISECONDS, nullptr);
  }
  int messagesLeft = 0;
  const CURLMsg* outcome = curl_multi_info_read(driver.get(), &messagesLeft);
  // A stopped transfer leaves no message and counts as aborted. The result is copied now because
  // removing the handle invalidates the message.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(driver.get(), request);
  return result;
}

engine::HttpResponse fetch(const std::string& url, const std::stop_token& stop) {
  constexpr int OK = 200;
  engine::HttpResponse response;
  const Handle<CURL, curl_easy_cleanup> request(curl_easy_init());
  configure(request.get(), url, response.body);
  const CURLcode result = perform(request.get(), stop);
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  response.succeeded = true;
  // A file transfer has no HTTP status, so it reports 200. An HTTP error such as 404 still counts
  // as succeeded and is told apart by its status.
  response.status = fromFileUrl(url) ? OK : static_cast<int>(status);
  return response;
}

/// Writing to a connection that the server has closed must not end the program.
void blockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

struct CurlNetwork::Transfer {
  std::function<void(const engine::HttpResponse&)> onResponse;
  engine::HttpResponse response;
  std::atomic<bool> ended = false;
  // Last on purpose: members are destroyed in reverse, so the thread is stopped and joined before
  // the fields it writes go away.
  std::jthread worker;
};

CurlNetwork::CurlNetwork() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlNetwork::~CurlNetwork() {
  // Joins every worker first, since they use libcurl until they end.
  transfers.clear();
  curl_global_cleanup();
}

void CurlNetwork::get(const std::string& url, std::function<void(const engine::HttpResponse&)> onResponse) {
  // The worker holds this reference; list elements stay in place when others are added or spliced
  // out.
  Transfer& transfer = transfers.emplace_back();
  transfer.onResponse = std::move(onResponse);
  transfer.worker = std::jthread([&transfer, url](const std::stop_token& stop) {
    blockBrokenPipeSignal();
    transfer.response = fetch(url, stop);
    transfer.ended = true;
  });
}

void CurlNetwork::deliverResponses() {
  // Ended transfers move here before any callback runs, so a callback may call get without
  // disturbing the loop over the list.
  std::list<Transfer> ended;
  for (auto next = transfers.begin(); next != transfers.end();) {
    const auto transfer = next++;
    if (transfer->ended) ended.splice(ended.end(), transfers, transfer);
  }
  for (const Transfer& transfer : ended) transfer.onResponse(transfer.response);
}

}  // namespace platform

// Downloads that pass off a failure as success, or hold up the game.
#include <netinet/in.h>
#include <sys/socket.h>

#include <future>
#include <thread>

#include "Scratch.h"
#include "platform/common/Settings.h"
#include "platform/desktop/CurlNetwork.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using engine::HttpResponse;
using std::chrono::steady_clock;
using testing::ElementsAre;
using testing::FieldsAre;

/// An HTTP server on the loopback address that answers one request. With an empty answer it keeps the caller waiting.
class Server {
 public:
  // The port is left at zero, so the system picks a free one, and getsockname reads it back for
  // the URL. Listening starts before the thread does, so a caller can connect at once even if
  // accept has not been reached.
  explicit Server(const std::string& answer) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/archive.zip";
    // The thread keeps its own copy of the answer, because the caller's string may be gone before
    // it is sent.
    worker = std::thread([this, answer] { serve(answer); });
  }
  // The shutdown wakes an accept that nobody has called on, without which the join would wait
  // forever. The listener is closed only after the join, when the thread no longer uses it.
  ~Server() {
    ::shutdown(listener, SHUT_RDWR);
    worker.join();
    ::close(listener);
  }

  std::string url;
  std::promise<void> asked;

 private:
  void serve(const std::string& answer) {
    const int caller = ::accept(listener, nullptr, nullptr);
    std::array<char, 4096> request{};
    if (::recv(caller, request.data(), request.size(), 0) > 0) asked.set_value();
    // With nothing to say, the server waits here until the caller hangs up. The send that follows
    // uses MSG_NOSIGNAL, as writing to a closed connection would otherwise end the process with
    // SIGPIPE.
    if (answer.empty()) ::recv(caller, request.data(), request.size(), 0);
    ::send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
    ::close(caller);
  }

  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  std::thread worker;
};

std::string answer(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         body;
}

std::string redirect(const std::string& url) {
  return "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + url + "\r\n\r\n";
}

class Downloads : public testing::Test {
 protected:
  // This keeps curl from sending the loopback requests through a proxy that the developer's
  // environment names.
  Downloads() { environment.set("no_proxy", "*"); }

  // The callback must not run inside get, only from deliverResponses. After 20 seconds without a
  // response, value() throws, so the test fails instead of hanging.
  HttpResponse fetch(const std::string& url) {
    std::optional<HttpResponse> response;
    network.get(url, [&](const HttpResponse& arrived) { response = arrived; });
    EXPECT_FALSE(response);
    for (const auto limit = steady_clock::now() + 20s; !response && steady_clock::now() < limit;) {
      std::this_thread::sleep_for(1ms);
      network.deliverResponses();
    }
    return response.value();
  }

  // Declared first and so destroyed last: the network is gone before the scratch files are removed
  // and the variables restored.
  Environment environment;
  Scratch scratch;
  CurlNetwork network;
};

TEST_F(Downloads, DeliverWhatCameThroughWhole) {
  // The zero bytes would cut the body short if it were handled as a C string. Each temporary
  // server below lives until its whole statement ends, and so outlasts the fetch.
  const std::string body = std::string(300'000, '\0') + "end";
  EXPECT_THAT(fetch(Server(answer(200, body)).url), FieldsAre(true, 200, body, ""));
  // A 404 that arrives whole is a success here; callers have to look at the status to tell it from
  // a 200.
  EXPECT_THAT(fetch(Server(answer(404, "gone")).url), FieldsAre(true, 404, "gone", ""));
  EXPECT_THAT(fetch(Server(redirect(Server(answer(200, "moved")).url)).url), FieldsAre(true, 200, "moved", ""));
  EXPECT_THAT(fetch(toFileUrl(scratch.write("竹 #1", "local"))), FieldsAre(true, 200, "local", ""));
}

TEST_F(Downloads, FailWithAReason) {
  const auto failed = FieldsAre(false, 0, "", testing::Not(""));
  // The server is destroyed at the end of this statement, so its URL leads to a port where nobody
  // listens.
  const std::string refusing = Server("").url;
  EXPECT_THAT(fetch(refusing), failed);
  // The header takes 39 characters, so 261 of the 500 promised bytes arrive before the connection
  // closes.
  EXPECT_THAT(fetch(Server(answer(200, std::string(500, 'x')).substr(0, 300)).url), failed);
  // A local file may be asked for directly, but a server may not redirect a download to one.
  EXPECT_THAT(fetch(Server(redirect(toFileUrl(scratch.write("private", "secret")))).url), failed);
  EXPECT_THAT(fetch(toFileUrl(scratch.directory + "absent")), failed);
}

TEST_F(Downloads, FromASilentServerDelayNeitherAFrameNorTheExit) {
  Server silent("");
  std::optional<CurlNetwork> waiting(std::in_place);
  waiting->get(silent.url, [](const HttpResponse&) { ADD_FAILURE(); });
  // Waiting for the request to arrive makes sure that the transfer is under way before the clock
  // starts. Destroying the network then has to drop it without calling back, and hanging up also
  // releases the server's thread.
  ASSERT_EQ(silent.asked.get_future().wait_for(20s), std::future_status::ready);
  const auto start = steady_clock::now();
  waiting->deliverResponses();
  waiting.reset();
  EXPECT_LT(steady_clock::now() - start, 500ms);
}

TEST_F(Downloads, UnpackZipArchivesAndNoticeDamage) {
  scratch.run("mkdir texture && seq 1000 > 'texture/a 4.png' && printf last > marker");
  scratch.run(CMAKE_COMMAND " -E tar cf all.zip --format=zip texture marker");
  std::string zip = *scratch.files.read(scratch.directory + "all.zip");
  const auto picture = scratch.files.read(scratch.directory + "texture/a 4.png");
  EXPECT_THAT(
      network.readArchive(zip).value(),
      ElementsAre(FieldsAre("texture/", ""), FieldsAre("texture/a 4.png", picture), FieldsAre("marker", "last")));

  // A zip file keeps its directory at the end, so half an archive yields nothing at all.
  for (const std::string& junk : {std::string(), std::string("<html>"), zip.substr(0, zip.size() / 2)}) {
    EXPECT_FALSE(network.readArchive(junk));
  }
  // The 3893 bytes from seq make up most of the archive, so its middle falls within that entry.
  // One flipped bit costs that entry its content, and the others are still read.
  zip[zip.size() / 2] ^= 1;
  EXPECT_THAT(network.readArchive(zip).value(),
              ElementsAre(testing::_, FieldsAre("texture/a 4.png", std::nullopt), FieldsAre("marker", "last")));
}

}  // namespace
}  // namespace platform

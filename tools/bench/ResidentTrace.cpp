/*
 * Keeps a private instance of the kernel's tracer that reports changes to the resident memory of
 * this process's threads. The constructor sets the filters, switches the event on and starts a
 * reader thread, which adds the lines up by address space. To read a peak, the caller writes a
 * numbered mark into the same trace and waits until the reader has met it, so that the changes
 * before it are counted. One mutex guards the sums and the marks. The destructor stops the reader
 * with an end mark before it closes the pipe and removes the instance.
 */
#include "bench/ResidentTrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view INSTANCES = "/sys/kernel/tracing/instances";
constexpr std::string_view INSTANCE_PREFIX = "veruvo-bench-";
constexpr std::string_view MARK = "veruvo-bench ";
constexpr std::string_view CHANGE = ": rss_stat: ";

/// The figure after `key` in `line`, or none.
std::string_view fieldOf(std::string_view line, std::string_view key) {
  const auto start = line.find(key);
  if (start == std::string_view::npos) return {};
  const auto value = line.substr(start + key.size());
  return value.substr(0, value.find(' '));
}

// Stops at the first character that is not a digit, so "4096B" gives 4096. Text without a number
// gives 0.
long numberOf(std::string_view text) {
  long number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

/// The process id at the start of a line, written after the thread's name and a dash.
std::string_view taskOf(std::string_view line) {
  const auto head = line.substr(0, line.find(" ["));
  // The last dash counts, since a thread's name may hold dashes itself: "a-b-1234   [003]" gives
  // "1234".
  const auto task = head.substr(head.rfind('-') + 1);
  return task.substr(0, task.find(' '));
}

/// What /proc says this process holds of a kind, to stand until the trace shows the kind change.
long roughBytes(std::string_view kind) {
  const std::string name = kind == "MM_FILEPAGES" ? "RssFile:" : kind == "MM_ANONPAGES" ? "RssAnon:" : "RssShmem:";
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // /proc gives units of 1024 bytes, while the trace gives bytes.
    if (word == name && status >> word) return std::stol(word) * 1024;
  }
  return 0;
}

/// Those of benches that were killed, whose buffers would otherwise hold the kernel's memory until it restarts.
void removeForsakenTraces() {
  // With the error code, a folder that is missing or closed to us gives an empty loop instead of
  // an exception.
  std::error_code unreadable;
  for (const auto& folder : std::filesystem::directory_iterator(INSTANCES, unreadable)) {
    const std::string name = folder.path().filename();
    if (!name.starts_with(INSTANCE_PREFIX)) continue;
    // The name ends in the process id of its maker, so an instance is forsaken once /proc no
    // longer knows that id. The tracing file system lets rmdir remove an instance together with
    // its control files.
    if (!std::filesystem::exists("/proc/" + name.substr(INSTANCE_PREFIX.size()))) rmdir(folder.path().c_str());
  }
}

}  // namespace

std::unique_ptr<ResidentTrace> ResidentTrace::start() {
  removeForsakenTraces();
  const std::string folder = std::string(INSTANCES) + '/' + std::string(INSTANCE_PREFIX) + std::to_string(getpid());
  // Making a folder here makes the kernel set up a new instance. Where that is refused, the caller
  // gets null and has to do without.
  if (mkdir(folder.c_str(), 0700) != 0) return nullptr;
  try {
    return std::make_unique<ResidentTrace>(folder);
  } catch (const std::exception&) {
    // The destructor does not run when the constructor throws, so the instance must be removed
    // here.
    rmdir(folder.c_str());
    return nullptr;
  }
}

ResidentTrace::ResidentTrace(std::string folder) : folder(std::move(folder)), ownName(std::to_string(getpid())) {
  write("buffer_size_kb", "4096");
  // Lets threads started later, the reader among them, be followed like those listed below.
  write("options/event-fork", "1");
  std::string tasks;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    tasks += task.path().filename().string() + ' ';
  }
  write("set_event_pid", tasks);
  // Only changes that a task makes to its own memory, not to those of others whose pages it reclaims.
  write("events/kmem/rss_stat/filter", "curr == 1");
  // Switched on only after the filters are in place, so that other processes' changes do not get
  // in.
  write("events/kmem/rss_stat/enable", "1");
  // The parameter of the same name has been moved from, so the member must be named outright.
  pipe = open((this->folder + "/trace_pipe").c_str(), O_RDONLY);
  if (pipe < 0) throw std::runtime_error("cannot read the kernel's trace");
  reader = std::thread([this] { follow(); });
}

ResidentTrace::~ResidentTrace() {
  try {
    write("events/kmem/rss_stat/enable", "0");
    // The reader sleeps in read() until something arrives. With the event off, this mark is what
    // wakes it and tells it to stop.
    write("trace_marker", std::string(MARK) + "end");
  } catch (const std::exception&) {
    // The reader may then wait for ever; there is nothing better to do than to leave it.
    reader.detach();
    return;
  }
  reader.join();
  // The kernel does not remove an instance whose pipe is still open, so this goes before rmdir.
  close(pipe);
  rmdir(folder.c_str());
}

double ResidentTrace::takePeakMegabytes() {
  std::unique_lock lock(mutex);
  const int mark = ++marksWritten;
  write("trace_marker", std::string(MARK) + std::to_string(mark));
  // Waiting gives the mutex up, which the reader needs to take in the lines before the mark.
  caughtUp.wait(lock, [&] { return marksSeen >= mark; });
  if (droppedEvents() > 0) throw std::runtime_error("the kernel's trace of memory lost changes");
  if (ownSpace.empty()) throw std::runtime_error("the kernel's trace shows no change to this process's memory");
  Memory& own = spaces.at(ownSpace);
  // The next peak starts from what is held now, not from 0. With a peak of 250 MB and 180 MB still
  // held, this answers 250 and the next call answers at least 180.
  return static_cast<double>(std::exchange(own.peak, own.resident())) / 1e6;
}

void ResidentTrace::write(const std::string& file, const std::string& text) const {
  std::ofstream out(folder + '/' + file);
  // Flushed within the test, because the kernel's refusal shows only when the text is really
  // written.
  if (!(out << text << std::flush)) throw std::runtime_error("cannot write to the kernel's trace: " + file);
}

void ResidentTrace::follow() {
  std::string pending;
  std::array<char, 1 << 16> chunk{};
  // A read may end in the middle of a line, so the rest stays in `pending` until more arrives. The
  // mutex is not held while read() blocks.
  for (ssize_t got = 0; (got = read(pipe, chunk.data(), chunk.size())) > 0;) {
    pending.append(chunk.data(), static_cast<std::size_t>(got));
    std::size_t begin = 0;
    const std::scoped_lock lock(mutex);
    for (std::size_t end = 0; (end = pending.find('\n', begin)) != std::string::npos; begin = end + 1) {
      take(std::string_view(pending).substr(begin, end - begin));
    }
    pending.erase(0, begin);
    caughtUp.notify_all();
    if (marksSeen < 0) break;
  }
}

void ResidentTrace::take(std::string_view line) {
  if (const auto mark = line.find(MARK); mark != std::string_view::npos) {
    const auto what = line.substr(mark + MARK.size());
    // Marks count up from 1, so -1 cannot be mistaken for one and ends follow().
    marksSeen = what == "end" ? -1 : static_cast<int>(numberOf(what));
    return;
  }
  if (line.find(CHANGE) == std::string_view::npos) return;
  const auto space = fieldOf(line, "mm_id=");
  const auto kind = std::ranges::find(KINDS, fieldOf(line, "type="));
  if (kind == KINDS.end()) return;
  auto found = spaces.find(space);
  if (found == spaces.end()) found = spaces.emplace(std::string(space), Memory{}).first;
  Memory& memory = found->second;
  // Only the main thread's id equals the process id, and the filter lets through only changes to a
  // task's own memory, so this line's address space must be ours.
  if (ownSpace.empty() && taskOf(line) == ownName) {
    ownSpace = space;
    for (std::size_t each = 0; each < KINDS.size(); ++each) {
      // The trace tells of a kind only when it changes, so the others start from /proc's figures.
      // The changed kind gets its exact size below.
      if (each != SWAP && KINDS[each] != *kind) memory.bytes[each] = roughBytes(KINDS[each]);
    }
  }
  // The size is the new total of that kind, not a difference, so it replaces the old one.
  memory.bytes[kind - KINDS.begin()] = numberOf(fieldOf(line, "size="));
  memory.peak = std::max(memory.peak, memory.resident());
}

long ResidentTrace::droppedEvents() const {
  long dropped = 0;
  for (const auto& processor : std::filesystem::directory_iterator(folder + "/per_cpu")) {
    std::ifstream stats(processor.path() / "stats");
    for (std::string line; std::getline(stats, line);) {
      if (line.starts_with("overrun:") || line.starts_with("dropped events:")) {
        // Skips the colon and the space after it, so "overrun: 12" adds 12.
        dropped += numberOf(line.substr(line.find(':') + 2));
      }
    }
  }
  return dropped;
}

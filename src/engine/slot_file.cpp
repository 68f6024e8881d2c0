#include "engine/slot_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// Closes the descriptor when it goes out of scope; `close()` reports the result.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  bool close() {
    const bool ok = fd_ < 0 || ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(size_t(n));
  }
  return true;
}

// A failure of the last system call, with what was being done and the system's own words.
SlotResult system_failure(SlotResult::Status status, const std::string& doing) {
  return SlotResult::failed(status, doing + ": " + std::strerror(errno));
}

// Makes a finished rename last across a power cut; a failure here loses nothing already
// written, so it is not reported.
void sync_directory(const std::string& dir) {
  FileDescriptor d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.open()) ::fsync(d.get());
}

}  // namespace

bool plain_slot_name(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

SlotResult write_file_atomically(const std::string& dir, const std::string& name,
                                 std::string_view data) {
  using Status = SlotResult::Status;
  if (dir.empty()) return SlotResult::failed(Status::unwritable, "no folder is set for saved games");
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return SlotResult::failed(Status::unwritable, "cannot make " + dir + ": " + error.message());
  const std::string target = dir + "/" + name, temporary = target + ".tmp";
  // A file left by an interrupted save is replaced; O_EXCL and O_NOFOLLOW make sure the
  // data goes into a new file of our own and not through a link to somewhere else.
  ::unlink(temporary.c_str());
  FileDescriptor file(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!file.open()) return system_failure(Status::unwritable, "cannot write " + temporary);
  const bool written = write_all(file.get(), data) && ::fsync(file.get()) == 0;
  if (!file.close() || !written) {
    const SlotResult failure = system_failure(Status::unwritable, "cannot write " + temporary);
    ::unlink(temporary.c_str());
    return failure;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    const SlotResult failure = system_failure(Status::unwritable, "cannot replace " + target);
    ::unlink(temporary.c_str());
    return failure;
  }
  sync_directory(dir);
  return {};
}

SlotResult read_whole_file(const std::string& path, size_t max_bytes, std::string& data) {
  using Status = SlotResult::Status;
  // Non-blocking, so that a pipe put where the slot should be cannot hang the game.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.open())
    return system_failure(errno == ENOENT ? Status::missing : Status::unreadable,
                          "cannot read " + path);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return system_failure(Status::unreadable, "cannot read " + path);
  if (!S_ISREG(info.st_mode)) return SlotResult::failed(Status::unreadable, path + " is not a file");
  const std::string too_large = path + " is larger than " + std::to_string(max_bytes) + " bytes";
  if (uint64_t(info.st_size) > max_bytes) return SlotResult::failed(Status::unreadable, too_large);
  data.clear();
  data.reserve(size_t(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return system_failure(Status::unreadable, "cannot read " + path);
    if (n == 0) return {};
    // It grew while being read.
    if (data.size() + size_t(n) > max_bytes) return SlotResult::failed(Status::unreadable, too_large);
    data.append(buffer, size_t(n));
  }
}

}  // namespace engine

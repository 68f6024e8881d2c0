#pragma once
// The files behind the save slots: plain names only, written so that a crash or a full
// disk never leaves a broken slot, and read with a cap on their size.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// What came of writing or reading a slot. When it failed, `reason` says why in words for
// the player's terminal: the path and the system's error.
struct SlotResult {
  enum class Status { done, missing, unreadable, damaged, unwritable };
  Status status = Status::done;
  std::string reason;

  static SlotResult failed(Status status, std::string reason) { return {status, std::move(reason)}; }
  explicit operator bool() const { return status == Status::done; }
};

// Letters, digits, '_' and '-' only (at most 64), so a slot can never name a path elsewhere.
bool plain_slot_name(std::string_view name);

// Writes `<dir>/<name>.tmp`, flushes it to the disk, then renames it over `<dir>/<name>`;
// the directory is made when missing. Unwritable on any failure, with the old file untouched.
SlotResult write_file_atomically(const std::string& dir, const std::string& name,
                                 std::string_view data);

// The whole of a regular file into `data`. Missing when there is no file; unreadable when it
// cannot be read, is not a regular file or is larger than `max_bytes`.
SlotResult read_whole_file(const std::string& path, size_t max_bytes, std::string& data);

}  // namespace engine

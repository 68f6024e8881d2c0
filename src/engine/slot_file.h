#pragma once
// The files behind the save slots: plain names only, written so that a crash or a full
// disk never leaves a broken slot, and read with a cap on their size.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Letters, digits, '_' and '-' only (at most 64), so a slot can never name a path elsewhere.
bool plain_slot_name(std::string_view name);

// Writes `<dir>/<name>.tmp`, flushes it to the disk, then renames it over `<dir>/<name>`;
// the directory is made when missing. False on any failure, with the old file untouched.
bool write_file_atomically(const std::string& dir, const std::string& name, std::string_view data);

// The whole of a regular file, or nothing when it is missing, unreadable or larger than
// `max_bytes`.
std::optional<std::string> read_whole_file(const std::string& path, size_t max_bytes);

}  // namespace engine

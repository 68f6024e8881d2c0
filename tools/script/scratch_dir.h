#pragma once
#include <string>

namespace script {

// A fresh directory of its own under the system's temporary folder, removed with all it
// holds when this object goes: where a scripted run keeps its save slots, so that no
// script ever touches the player's saved game.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // Empty when no directory could be made (a save then fails, and the run goes on).
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace script

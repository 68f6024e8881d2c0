/*
 * Makes a uniquely named folder at construction and deletes it with its contents at destruction.
 */
#include "script/scratch_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace script {

ScratchDir::ScratchDir() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) return;
  std::string pattern = (base / "coinville-script-XXXXXX").string();
  // mkdtemp overwrites the X characters in place, so pattern then holds the real name.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace script

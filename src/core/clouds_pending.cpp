#include "core/clouds.h"

// The sky has no clouds yet: their kinds come with the cloud set.
namespace coinville {

void keep_clouds(const engine::Instance&) {}
void remove_clouds(const engine::Instance&) {}

}  // namespace coinville

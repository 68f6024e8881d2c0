#pragma once
#include "engine/instance.h"

namespace coinville {

// Makes the five clouds of the sky at their places when none of the cloud kinds exists.
void keep_clouds(const engine::Instance& self);
// Removes every cloud.
void remove_clouds(const engine::Instance& self);

}  // namespace coinville

#include "engine/snapshot.h"

// Placeholder until the save slot is written: nothing decodes.
namespace engine {
struct DecodedGame {};
std::string SnapshotCodec::encode(const World&) { return {}; }
std::unique_ptr<DecodedGame> SnapshotCodec::decode(World&, const std::string&) { return nullptr; }
void SnapshotCodec::apply(World&, DecodedGame&) {}
void SnapshotCodec::release(DecodedGame* game) { delete game; }
}  // namespace engine

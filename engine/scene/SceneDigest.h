#pragma once
// A 64-bit digest of where everything in a scene stands: each object's name, active flag and
// world pose, in creation order. Two runs of the same scene with the same seed and input give
// the same digest; any change of behaviour that moves something changes it.
#include <cstdint>

namespace eng {

class Scene;

std::uint64_t sceneDigest(const Scene& scene);

}  // namespace eng

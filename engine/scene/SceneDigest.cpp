#include "engine/scene/SceneDigest.h"

#include <cstring>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

// FNV-1a: small, and the same on every platform.
class Digest {
 public:
  void add(std::string_view bytes) {
    for (const char c : bytes) {
      value_ ^= static_cast<unsigned char>(c);
      value_ *= 0x100000001b3ull;
    }
  }
  void add(std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
      value_ ^= (word >> (8 * i)) & 0xffu;
      value_ *= 0x100000001b3ull;
    }
  }
  // The exact bits, with -0 taken as 0 so equal poses digest equally.
  // (memcpy rather than std::bit_cast, which the browser build's library lacks.)
  void add(float v) {
    const float f = v == 0.0f ? 0.0f : v;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    add(bits);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t sceneDigest(const Scene& scene) {
  Digest d;
  for (const auto& object : scene.objects()) {
    d.add(object->name());
    d.add(static_cast<std::uint32_t>(object->activeInHierarchy()));
    const Vec3 p = object->transform().position();
    const Quat q = object->transform().rotation();
    for (const float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) d.add(v);
  }
  return d.value();
}

}  // namespace eng

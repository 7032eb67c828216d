/*
 * Forwards every call to one function-local stream, built on first use with seed 0, so an unseeded
 * run repeats the same draws. All callers advance the same state; an extra draw anywhere shifts
 * the ones after it.
 */
#include "engine/base/Random.h"

#include "engine/base/RandomStream.h"

namespace eng {

namespace {
RandomStream& source() {
  static RandomStream s(0);
  return s;
}
}  // namespace

void Random::seed(std::uint64_t v) { source().reseed(v); }
std::uint64_t Random::currentSeed() { return source().seed(); }
std::uint64_t Random::nextBits() { return source().nextBits(); }
std::uint64_t Random::drawCount() { return source().drawCount(); }
int Random::range(int a, int b) { return source().range(a, b); }
float Random::value() { return source().value(); }
float Random::range(float a, float b) { return source().range(a, b); }
Vec2 Random::insideUnitCircle() { return source().insideUnitCircle(); }
Vec3 Random::onUnitSphere() { return source().onUnitSphere(); }

}  // namespace eng

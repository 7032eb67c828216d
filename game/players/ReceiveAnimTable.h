#pragma once
// The nine catches a receiver can make: where the hands meet the ball relative to the
// catcher (x sideways, y height, z forward reach, metres) and how long after the start of
// the catch clip they do. Types 0-4 are catches close to the body, 5-8 diving catches.
// The team reads it to judge who can reach a pass, the receiver to make the catch.
#include <array>

#include "engine/base/Math.h"

namespace game::ReceiveAnimTable {

inline constexpr int RECEIVE_COUNT = 9;

inline constexpr std::array<eng::Vec3, RECEIVE_COUNT> receiveAnimOffsetList = std::to_array<eng::Vec3>({
    eng::Vec3{0.078f, 2.522f, 0.317f}, eng::Vec3{0.098f, 1.561f, 0.622f}, eng::Vec3{0.045f, 0.873f, 0.152f},
    eng::Vec3{0.072f, 0.557f, 0.62f},  eng::Vec3{0.026f, 0.711f, 0.878f}, eng::Vec3{0.197f, 1.79f, 2.25f},
    eng::Vec3{0.103f, 0.573f, 2.614f}, eng::Vec3{0.011f, 1.07f, 3.247f},  eng::Vec3{0.102f, 0.224f, 3.283f}});

inline constexpr std::array<float, RECEIVE_COUNT> receiveAnimTimeList = std::to_array<float>({
    0.56666666f, 0.46666667f, 0.73333335f, 0.76666665f, 0.53333336f,
    0.53333336f, 0.53333336f, 0.53333336f, 0.53333336f});

// What turning round to a ball behind costs a receiver.
inline constexpr float turnTime = 0.5f;

// The pass heights the team also measures: the near and the far catch.
inline constexpr float nearReceiveStandardHeight = 1.5f;
inline constexpr float farReceiveStandardHeight = 1.0f;

}  // namespace game::ReceiveAnimTable

#pragma once
// The four set-ups the lessons play on, each made behind the curtain at its step's
// midpoint: the snap, the pass, the kick and the tackle.
#include "engine/base/Math.h"

namespace game {

class Tutorial;

namespace TutorialScenes {

// The match camera's lens on the snap: closer and flatter than the formation view.
inline constexpr eng::Vec3 SNAP_CAMERA_POSITION{0.0f, 2.0f, -18.0f};
inline constexpr eng::Vec3 SNAP_CAMERA_ROTATION{11.0f, 0.0f, 0.0f};
// The pass: the receiver this far ahead of the user, his marker this far behind him (m).
inline constexpr float RECEIVER_AHEAD = 10.0f;
inline constexpr float MARKER_BEHIND = 6.0f;
// The tackle: the user and the quarterback start this far either side of midfield (m).
inline constexpr float TACKLE_START = 20.0f;
// The user's straight run at the quarterback (m/s).
inline constexpr float ROBOT_SPEED = 5.0f;

void setUpSnap(Tutorial& t);
void setUpPass(Tutorial& t);
void setUpKick(Tutorial& t);
void setUpTackle(Tutorial& t);

}  // namespace TutorialScenes

}  // namespace game

#pragma once
// How the field markers look: flat shapes drawn just above the turf (rings, the user's
// arrow, the lines across the field, the blocked player's cross) in see-through unlit
// colours, and the pictures of the head flags.
#include <memory>

#include "content/teams/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace content::markerlook {

// Heights above the turf, so markers lie over the painted lines, the shadows and the route
// lines in a fixed order.
inline constexpr float kLineHeight = 0.015f;
inline constexpr float kFlagHeight = 0.025f;
inline constexpr float kUserFlagHeight = 0.03f;
inline constexpr float kBlockerMarkHeight = 0.03f;

inline constexpr float kLineWidth = 0.3f;
inline constexpr float kRunnerRingInner = 0.5f;
inline constexpr float kRunnerRingOuter = 0.68f;

inline const eng::Vec4 kScrimmageBlue{0.15f, 0.45f, 1.0f, 0.85f};
inline const eng::Vec4 kTargetYellow{1.0f, 0.85f, 0.1f, 0.85f};
inline const eng::Vec4 kOpenGreen{0.2f, 0.9f, 0.3f, 0.85f};
inline const eng::Vec4 kCoveredRed{0.95f, 0.2f, 0.15f, 0.85f};
inline const eng::Vec4 kUserWhite{1.0f, 0.97f, 0.75f, 0.9f};
inline const eng::Vec4 kBlockedOrange{1.0f, 0.45f, 0.1f, 0.85f};

// A flat ring on the ground (y = 0) round the origin.
std::shared_ptr<eng::Mesh> ringMesh(float inner, float outer, int segments = 32);
// A ring with an arrow head beyond it on the local -z side.
std::shared_ptr<eng::Mesh> userMarkerMesh();
// A band across the whole field along x, `width` wide along z.
std::shared_ptr<eng::Mesh> fieldLineMesh(float width);
// Two crossed bars.
std::shared_ptr<eng::Mesh> blockerMarkMesh();
// See-through, unlit, seen from both sides, never hiding what is drawn after it.
std::shared_ptr<eng::Material> markerMaterial(const eng::Vec4& colour, const char* name);

// A pennant pointing down at the player's head, in the given colour.
std::shared_ptr<eng::Texture> headFlagTexture(Rgba colour, const char* name);
// The ball holder's flag: a gold pennant with a ball on it.
std::shared_ptr<eng::Texture> ballHolderFlagTexture();
inline constexpr int kHeadFlagWidth = 32;
inline constexpr int kHeadFlagHeight = 42;

}  // namespace content::markerlook

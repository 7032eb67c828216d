#pragma once
#include <string>

// The showcase: the stadium with two teams of six lined up facing each other, seen from
// behind the blue team as the match camera sits, the players idling and one running a
// loop. It is what the desktop build opens until the game's own scenes exist.
namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace content {

inline constexpr int kShowcaseScene = 20;
inline constexpr int kClipViewerScene = 21;

namespace showcase {
inline constexpr int kBlueTeam = 0;   // the user's side, attacking +z
inline constexpr int kRedTeam = 8;
inline constexpr float kScrimmageZ = -18.288f;  // the blue team's 30-yard line
inline constexpr float kCameraHeight = 2.033164f;
inline constexpr float kCameraBehind = 2.462f;  // behind the quarterback
}  // namespace showcase

void buildShowcase(eng::Scene& scene);
// Registers the showcase and the clip viewer (showing `viewerClip`, or every clip) with
// the scene manager.
void registerShowcaseScenes(eng::SceneManager& scenes, const std::string& viewerClip = {});

}  // namespace content

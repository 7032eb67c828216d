#pragma once
// The clip viewer: one player on the field plays every clip of the catalogue in turn, with
// the clip's name on screen. Body clips play on the figure; move clips play on its move
// helper, which carries a marker so the displacement shows. Right/D and Left/A step
// through the clips, as do swipes on a phone (towards the left: the next one); Escape quits.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/control/Gesture.h"
#include "engine/scene/Ref.h"

namespace eng {
class Animation;
class Scene;
class ScreenText;
}  // namespace eng

namespace content {

class ClipViewer : public eng::Component {
 public:
  // The clips to show, in order, and where to start.
  std::vector<std::string> clips;
  std::size_t current = 0;
  eng::Ref<eng::Animation> body;
  eng::Ref<eng::Animation> mover;
  eng::Ref<eng::Object> moverNode;
  eng::Ref<eng::ScreenText> caption;

  // How long a clip is shown before the next one: twice round for a loop, once plus a
  // pause otherwise, and never under two seconds.
  static float showTime(float clipLength, bool loops);

  void onStart() override;
  void onUpdate(float deltaTime) override;
  void show(std::size_t index);
  float elapsed() const { return elapsed_; }

 private:
  float elapsed_ = 0.0f;
  game::Gesture swipe_;
};

// Which clips the viewer shows for a request: every clip for an empty one, else the clip of
// that name, else every clip whose name contains it; none when nothing matches (the viewer
// itself then shows every clip, with a warning).
std::vector<std::string> viewerClipList(const std::string& request);

void buildClipViewer(eng::Scene& scene, const std::string& request);

}  // namespace content

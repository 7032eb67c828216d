#pragma once
// The common part of everything drawn in the world: world bounds for the visibility pass
// and whether any camera sees it. The backend draws the concrete kinds.
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace eng {

class Renderer : public Component {
 public:
  // The world-space box around what is drawn; empty when nothing is.
  virtual Bounds worldBounds() const = 0;
  // Seen by at least one enabled camera in the last visibility pass.
  bool isVisible() const { return visible_; }

  // Set by the visibility pass: a change is told to every component of the object.
  void setVisible(bool visible);

  void onEnable() override;
  void onDisable() override;

 private:
  bool visible_ = false;
};

}  // namespace eng

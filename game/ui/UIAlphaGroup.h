#pragma once
// Fades an object's pictures and texts together: the animated property "alpha" (0..1)
// scales the alpha each of them had when the group first saw it, so a clip can fade a
// whole tip in and out without knowing what it is made of.
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class ScreenPicture;
class ScreenText;
}  // namespace eng

namespace game {

class MyText;

class UIAlphaGroup : public eng::Component, public eng::AnimatedProperty {
 public:
  static constexpr std::string_view ALPHA = "alpha";

  void setAlpha(float alpha);
  float alpha() const { return alpha_; }

  int animatedPropertyId(std::string_view name) const override;
  float animatedValue(int id) const override;
  void setAnimatedValue(int id, float value) override;

 private:
  template <typename T>
  struct Member {
    eng::Ref<T> part;
    float baseAlpha;
  };
  void collect();

  bool collected_ = false;
  float alpha_ = 1.0f;
  std::vector<Member<eng::ScreenPicture>> pictures_;
  std::vector<Member<eng::ScreenText>> texts_;
  std::vector<Member<MyText>> myTexts_;
};

}  // namespace game

#pragma once
// How a clip drives a named scalar of an ordinary component (a picture's alpha, a text's
// colour channel, a node's visibility): the component implements this interface and the
// Animation binds each property track to it once, by name.
#include <string_view>

namespace eng {

class AnimatedProperty {
 public:
  virtual ~AnimatedProperty() = default;
  // An id for `name`, or -1 when this component has no such property.
  virtual int animatedPropertyId(std::string_view name) const = 0;
  virtual float animatedValue(int id) const = 0;
  virtual void setAnimatedValue(int id, float value) = 0;
};

}  // namespace eng

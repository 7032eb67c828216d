#pragma once
// Moving averages of the last N samples. The average always divides by N, so after clear
// it ramps up from 0 over the first N samples.
#include <cstddef>
#include <vector>

#include "engine/base/Math.h"

namespace game {

template <typename T>
class AveragingQueue {
 public:
  explicit AveragingQueue(int n = 32) : length(n > 0 ? n : 1), values(static_cast<std::size_t>(length)) { clear(); }

  void clear() {
    for (auto& v : values) v = T{0.0f};
    index = 0;
    preAll = T{0.0f};
    avarageValue = T{0.0f};
  }
  void forceAvarageValue(const T& v) {
    for (auto& x : values) x = v;
    avarageValue = v;
    preAll = v * static_cast<float>(length);
  }
  void updateQueue(const T& v) {
    preAll += v - values[static_cast<std::size_t>(index)];
    avarageValue = preAll / static_cast<float>(length);
    values[static_cast<std::size_t>(index)] = v;
    index = (index + 1) % length;
  }

  int length;
  std::vector<T> values;
  T preAll{0.0f};
  int index = 0;
  T avarageValue{0.0f};
};

using FloatQueue = AveragingQueue<float>;
using Vector3Queue = AveragingQueue<eng::Vec3>;

}  // namespace game

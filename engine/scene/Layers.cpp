#include "engine/scene/Layers.h"

#include <array>

namespace eng {

namespace {
std::array<std::string, Layers::kCount>& names() {
  static std::array<std::string, Layers::kCount> n = [] {
    std::array<std::string, Layers::kCount> a;
    a[0] = "Default";
    return a;
  }();
  return n;
}
}  // namespace

int Layers::nameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& n = names();
  for (int i = 0; i < kCount; ++i)
    if (n[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::layerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return names()[static_cast<std::size_t>(layer)];
}

int Layers::define(std::string_view name) {
  if (int existing = nameToLayer(name); existing >= 0) return existing;
  if (name.empty()) return -1;
  auto& n = names();
  for (int i = kFirstUserLayer; i < kCount; ++i) {
    if (n[static_cast<std::size_t>(i)].empty()) {
      n[static_cast<std::size_t>(i)] = std::string(name);
      return i;
    }
  }
  return -1;
}

void Layers::reset() {
  auto& n = names();
  for (auto& s : n) s.clear();
  n[0] = "Default";
}

}  // namespace eng

#pragma once
// How a surface is drawn: which shader, its colour, its texture with offset and scale.
// Renderers share materials until one asks for its own copy (see MeshRenderer::material).
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace eng {

enum class ShaderKind { Lit, Unlit };
enum class BlendMode { Opaque, Transparent, Additive };

struct Material {
  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  BlendMode blend = BlendMode::Opaque;
  Vec4 colour{1.0f};
  std::shared_ptr<Texture> texture;  // none: plain colour
  Vec2 textureOffset{0.0f};
  Vec2 textureScale{1.0f};
  bool doubleSided = false;
  bool depthWrite = true;
  // Lifts the surface towards the camera in depth, so decals on a surface never fight it.
  float depthBias = 0.0f;
  // Texels with alpha below this are not drawn at all (cut-out pictures need no sorting);
  // 0 keeps every texel.
  float alphaCutoff = 0.0f;

  static std::shared_ptr<Material> make(const Vec4& colour, ShaderKind shader = ShaderKind::Lit, std::string name = {}) {
    auto m = std::make_shared<Material>();
    m->colour = colour;
    m->shader = shader;
    m->name = std::move(name);
    return m;
  }
};

}  // namespace eng

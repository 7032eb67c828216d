#include "engine/render/ScreenText.h"

#include "engine/render/RenderRegistry.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"

namespace eng {

TextBlock ScreenText::layout() const {
  std::shared_ptr<FontFace> f = face();
  if (!f) return {};
  const Rect vp = layoutViewport(renderCamera);
  const Vec3 p = transform().position();
  const Vec2 origin{vp.x + p.x * vp.width + pixelOffset.x, vp.y + p.y * vp.height + pixelOffset.y};
  TextStyle style;
  style.pixelSize = fontSize;
  style.anchor = anchor;
  style.alignment = alignment;
  style.lineSpacing = lineSpacing;
  return layoutText(text, f->atlas(fontSize), style, origin);
}

float ScreenText::depth() const { return transform().position().z; }

void ScreenText::onEnable() { RenderRegistry::add(this); }
void ScreenText::onDisable() { RenderRegistry::remove(this); }

}  // namespace eng

/*
 * Lays out a text around (0, 0), caches that result, and adds the on-screen anchor separately.
 * Moving the object or its viewport therefore costs no new layout.
 */
#include "engine/render/ScreenText.h"

#include "engine/render/RenderRegistry.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"

namespace eng {

const TextBlock& ScreenText::anchoredLayout() const {
  // Resolved on every call, so a change of the default face also misses the cache.
  std::shared_ptr<FontFace> f = face();
  LaidOut& c = laidOut_;
  // Any new field that affects the glyphs must be added both to this test and to the copies below,
  // or stale glyphs are returned.
  if (c.valid && c.face == f && c.fontSize == fontSize && c.anchor == anchor && c.alignment == alignment &&
      c.lineSpacing == lineSpacing && c.text == text)
    return c.block;
  c.text = text;
  c.face = f;
  c.fontSize = fontSize;
  c.anchor = anchor;
  c.alignment = alignment;
  c.lineSpacing = lineSpacing;
  // Set before the font check so that the empty block is cached too.
  c.valid = true;
  if (!f) {
    c.block = TextBlock{};
    return c.block;
  }
  TextStyle style;
  style.pixelSize = fontSize;
  style.anchor = anchor;
  style.alignment = alignment;
  style.lineSpacing = lineSpacing;
  c.block = layoutText(text, f->atlas(fontSize), style, Vec2(0.0f));
  return c.block;
}

Vec2 ScreenText::anchorPoint() const {
  const Rect vp = layoutViewport(renderCamera);
  const Vec3 p = transform().position();
  return {vp.x + p.x * vp.width + pixelOffset.x, vp.y + p.y * vp.height + pixelOffset.y};
}

TextBlock ScreenText::layout() const {
  // Works on a copy, because shifting the cached block would add the anchor again on each call.
  TextBlock block = anchoredLayout();
  const Vec2 at = anchorPoint();
  block.bounds.x += at.x;
  block.bounds.y += at.y;
  for (GlyphQuad& q : block.quads) {
    q.rect.x += at.x;
    q.rect.y += at.y;
  }
  return block;
}

float ScreenText::depth() const { return transform().position().z; }

void ScreenText::onEnable() { RenderRegistry::add(this); }
void ScreenText::onDisable() { RenderRegistry::remove(this); }

}  // namespace eng

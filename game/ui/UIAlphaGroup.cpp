/*
 * Fades a group of pictures and texts as one by multiplying remembered alphas by a single factor.
 * The first setAlpha call gathers the parts under the object together with their alpha at that
 * moment; later calls reuse those lists, so parts added afterwards are left alone. The animated
 * property leads to the same setAlpha, with 0 as its id.
 */
#include "game/ui/UIAlphaGroup.h"

#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"
#include "game/ui/MyText.h"

namespace game {

void UIAlphaGroup::collect() {
  collected_ = true;
  std::vector<eng::ScreenPicture*> pictures;
  object().getComponentsInChildren(pictures, true);
  for (eng::ScreenPicture* p : pictures) pictures_.push_back({p, p->colour.w});
  std::vector<eng::ScreenText*> texts;
  object().getComponentsInChildren(texts, true);
  for (eng::ScreenText* t : texts) texts_.push_back({t, t->colour.w});
  std::vector<MyText*> myTexts;
  object().getComponentsInChildren(myTexts, true);
  for (MyText* t : myTexts) myTexts_.push_back({t, t->fontColor.w});
}

void UIAlphaGroup::setAlpha(float alpha) {
  if (!collected_) collect();
  alpha_ = alpha;
  // Scaling starts from the stored base, not from the current colour, so repeated calls do not
  // compound: a base of 0.8 at alpha 0.5 gives 0.4 however often it is set.
  for (const auto& m : pictures_)
    if (eng::ScreenPicture* p = m.part.get()) p->colour.w = m.baseAlpha * alpha;
  for (const auto& m : texts_)
    if (eng::ScreenText* t = m.part.get()) t->colour.w = m.baseAlpha * alpha;
  // A text that keeps its own colour would put its full alpha back.
  for (const auto& m : myTexts_)
    if (MyText* t = m.part.get()) t->fontColor.w = m.baseAlpha * alpha;
}

int UIAlphaGroup::animatedPropertyId(std::string_view name) const { return name == ALPHA ? 0 : -1; }
float UIAlphaGroup::animatedValue(int id) const { return id == 0 ? alpha_ : 0.0f; }
void UIAlphaGroup::setAnimatedValue(int id, float value) {
  if (id == 0) setAlpha(value);
}

}  // namespace game

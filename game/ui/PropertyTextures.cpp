/*
 * Shows a number by giving each pip the on or off texture: with five pips and a count of 3,
 * indexes 0 to 2 get textureOn.
 */
#include "game/ui/PropertyTextures.h"

#include "engine/render/ScreenPicture.h"

namespace game {

bool PropertyTextures::setProperty(int count) {
  const int n = static_cast<int>(guiTextures.size());
  if (n == 0 || count < 0 || count > n) return false;
  for (int i = 0; i < n; ++i)
    if (eng::ScreenPicture* p = guiTextures[static_cast<std::size_t>(i)].get()) p->texture = i < count ? textureOn : textureOff;
  return true;
}

}  // namespace game

/*
 * Offers the team images as textures under folder paths and gives a TeamLogo the same folders and
 * names. Registration only stores factories; pixels are fetched and turned into a texture when a
 * path is asked for. Both functions build their names from the same helpers, which keeps the paths
 * in step.
 */
#include "content/ui/TeamLogoTextures.h"

#include <memory>
#include <string>

#include "content/teams/PixelImage.h"
#include "content/teams/TeamData.h"
#include "content/teams/TeamImages.h"
#include "content/ui/UiArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/ui/TeamLogo.h"

namespace content::ui {

namespace {

// The loops below run to kTeamCount while filling TeamLogo's lists, so the two counts have to
// agree.
static_assert(game::TeamLogo::TEAM_COUNT == kTeamCount);

void addTexture(eng::Resources& resources, const std::string& folder, const std::string& image) {
  eng::Resources* r = &resources;
  // The name is captured by value because the factory runs after this call has returned. The
  // resources are held by pointer and must stay at the same address.
  resources.addFactory<eng::Texture>(folder + "/" + image, [r, image]() -> std::shared_ptr<eng::Texture> {
    // A missing image or refused pixels give a null texture, not a half-filled one.
    const std::shared_ptr<PixelImage> pixels = r->get<PixelImage>(image);
    if (!pixels) return nullptr;
    auto texture = std::make_shared<eng::Texture>();
    texture->setName(image);
    texture->mipmaps = true;
    if (!texture->setPixels(pixels->width, pixels->height, pixels->rgba)) return nullptr;
    return texture;
  });
}

}  // namespace

void registerTeamLogoTextures(eng::Resources& resources) {
  // The first large logo stands for the whole set: if it is known, the images were registered
  // earlier and are not registered again.
  if (!resources.hasAsset(largeLogoName(0))) registerTeamImages(resources);
  for (int i = 0; i < kTeamCount; ++i) {
    addTexture(resources, kLargeLogoFolder, largeLogoName(i));
    addTexture(resources, kSmallLogoFolder, smallLogoName(i));
    addTexture(resources, kNameFolder, namePictureName(i));
  }
}

void configureTeamLogo(game::TeamLogo& logos) {
  logos.largeLogoPath = kLargeLogoFolder;
  logos.smallLogoPath = kSmallLogoFolder;
  logos.nameLogoPath = kNameFolder;
  for (int i = 0; i < kTeamCount; ++i) {
    logos.largeLogoNameList[static_cast<std::size_t>(i)] = largeLogoName(i);
    logos.smallLogoNameList[static_cast<std::size_t>(i)] = smallLogoName(i);
    logos.nameLogoNameList[static_cast<std::size_t>(i)] = namePictureName(i);
  }
  logos.nullLogo = nullLogoTexture();
}

}  // namespace content::ui

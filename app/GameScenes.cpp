/*
 * Registers every scene the windowed programs can open and picks the one to load first from the
 * options.
 */
#include "app/GameScenes.h"

#include "content/match/MatchLineUp.h"
#include "content/match/MatchScene.h"
#include "content/scenes/MenuScene.h"
#include "content/screens/ScreenPreview.h"
#include "content/showcase/Showcase.h"
#include "content/ui/LoadingScene.h"
#include "content/ui/WidgetGallery.h"

namespace app {

int registerGameScenes(eng::SceneManager& scenes, const Options& o) {
  content::registerShowcaseScenes(scenes, o.viewerClip);
  content::registerMatchScene(
      scenes, content::MatchSceneOptions{content::parseLineUpPlay(o.lineUp), o.play, content::ui::parsePreviewScreen(o.matchScreen)});
  content::ui::registerWidgetGalleries(scenes);
  content::registerMenuScene(scenes);
  content::ui::registerLoadingScene(scenes);
  // The order decides when several options are given: a gallery beats a line-up or match screen,
  // then comes the clip viewer, then the showcase. A gallery name other than "match" opens the
  // menu gallery.
  if (!o.gallery.empty()) return o.gallery == "match" ? content::ui::kMatchGalleryScene : content::ui::kMenuGalleryScene;
  if (!o.lineUp.empty() || !o.matchScreen.empty()) return content::kMatchScene;
  if (o.viewer) return content::kClipViewerScene;
  return o.showcase ? content::kShowcaseScene : content::kMenuScene;
}

}  // namespace app

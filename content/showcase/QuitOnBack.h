#pragma once
// The back key (Escape) ends the program; the showcase has no menu to go back to.
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace content {

class QuitOnBack : public eng::Component {
 public:
  void onUpdate(float) override {
    if (eng::Input::getKeyDown(eng::Key::Escape)) eng::Engine::current().quit();
  }
};

}  // namespace content

#pragma once
// Makes a large screen from its named resource when it is needed and throws it away when it
// is not, so only the screen on display is kept in memory.
#include <string>

#include "engine/scene/Ref.h"

namespace eng {
class Object;
}

namespace game {

class UICreator {
 public:
  eng::Ref<eng::Object> ojUI;  // the screen made last, until it is destroyed

  // Builds the resource under `parent`; null (with a warning naming what is missing) when
  // there is no such resource or it could not be built.
  eng::Object* createUI(eng::Object& parent, const std::string& resourceName);
  // Destroys the screen made last. Assets only it used are released on the next frame.
  void desdroyUI();
};

}  // namespace game

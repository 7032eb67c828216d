#pragma once
// The game pauses while the page is hidden (another tab, the phone locked) and while a phone
// is held upright, when the page covers the game and asks for landscape. The engine hears
// one pause when the first of these starts and one resume when the last ends.
#include <vector>

#include "engine/input/InputTypes.h"

namespace eng::web {

class PauseWatch {
 public:
  void setHidden(bool hidden, std::vector<InputEvent>& out) { change(hidden_, hidden, out); }
  void setUpright(bool upright, std::vector<InputEvent>& out) { change(upright_, upright, out); }
  bool paused() const { return hidden_ || upright_; }

 private:
  void change(bool& flag, bool value, std::vector<InputEvent>& out) {
    const bool before = paused();
    flag = value;
    if (paused() != before) out.push_back(InputEvent::pause(paused()));
  }

  bool hidden_ = false;
  bool upright_ = false;
};

}  // namespace eng::web

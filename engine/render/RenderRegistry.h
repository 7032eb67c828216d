#pragma once
// Every enabled camera, renderer, screen picture and screen text, in creation order, so the
// visibility pass and the backend walk them the same stable way.
#include <vector>

namespace eng {

class Camera;
class Renderer;
class ScreenPicture;
class ScreenText;

class RenderRegistry {
 public:
  static const std::vector<Camera*>& cameras();
  static const std::vector<Renderer*>& renderers();
  static const std::vector<ScreenPicture*>& pictures();
  static const std::vector<ScreenText*>& texts();

  // --- called by the components as they are enabled and disabled ---
  static void add(Camera* c);
  static void remove(Camera* c);
  static void add(Renderer* r);
  static void remove(Renderer* r);
  static void add(ScreenPicture* p);
  static void remove(ScreenPicture* p);
  static void add(ScreenText* t);
  static void remove(ScreenText* t);
};

}  // namespace eng

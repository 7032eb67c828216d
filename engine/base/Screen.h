#pragma once

namespace eng {

// Size of the drawing surface in pixels. Headless runs keep the design size 800 x 480.
class Screen {
 public:
  static int width();
  static int height();
  static void setSize(int width, int height);
};

}  // namespace eng

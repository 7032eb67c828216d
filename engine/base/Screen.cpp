/*
 * Keeps the surface size in two process-wide integers; a zero or negative dimension leaves its old
 * value.
 */
#include "engine/base/Screen.h"

namespace eng {

namespace {
int g_width = 800;
int g_height = 480;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::setSize(int width, int height) {
  if (width > 0) g_width = width;
  if (height > 0) g_height = height;
}

}  // namespace eng

#pragma once
// The lesson's pictures: its round action buttons with their words and the soft light that
// pulses behind the one to press.
#include <memory>
#include <string>

#include "content/ui/UiArt.h"

namespace eng {
class Texture;
}

namespace content::ui {

std::shared_ptr<eng::Texture> lessonButtonTexture(ButtonStyle style, const std::string& word, bool pressed, int diameter);
std::shared_ptr<eng::Texture> lessonGlowTexture();

}  // namespace content::ui

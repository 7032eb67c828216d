#pragma once
// The lesson's pictures: its round action buttons with their words, the soft light that
// pulses behind the one to press, and the pointing finger.
#include <memory>
#include <string>

#include "content/ui/UiArt.h"

namespace eng {
class Texture;
}

namespace content::ui {

std::shared_ptr<eng::Texture> lessonButtonTexture(ButtonStyle style, const std::string& word, bool pressed, int diameter);
std::shared_ptr<eng::Texture> lessonGlowTexture();
std::shared_ptr<eng::Texture> lessonFingerTexture();

}  // namespace content::ui

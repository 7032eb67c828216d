#pragma once
// Generated pictures for the stands: rows of seated spectators (cut-out, for quads in
// front of each step), a painted board text, and the fine grain used on plain grass.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace content {

// A row of `people` spectators, 32 pixels each, in shirts drawn from the given team
// colours and a general mix; transparent around them. `variant` changes who sits where.
std::shared_ptr<eng::Texture> makeCrowdTexture(int variant, const eng::Vec4& homeColour, const eng::Vec4& awayColour, int people = 16);
// Grey-white noise for multiplying onto plain surfaces.
std::shared_ptr<eng::Texture> makeGrainTexture(int size = 64);
// A word in white on a transparent background, for boards and signs.
std::shared_ptr<eng::Texture> makeWordTexture(const std::string& word, int pixelSize = 64);

}  // namespace content

#pragma once
// Writes a clip as a 16-bit PCM WAV file, so a person can listen to a generated sound.
#include <string>

namespace eng {
class AudioClip;
}

namespace content {

// False (with a warning) when the file cannot be written.
bool writeWav(const eng::AudioClip& clip, const std::string& path);

}  // namespace content

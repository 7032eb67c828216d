#pragma once
// The device's back key (Escape on the desktop) as the screens read it. While the host's
// small full-screen advertisement is up, the key closes the advertisement and nothing
// else hears it that frame.
namespace game {

bool backKeyPressed();

}  // namespace game

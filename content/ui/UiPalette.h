#pragma once
// The house look of the screens: a few strong colours that read on a sunny phone screen,
// and the depth bands pictures and texts are drawn in (higher on top).
#include "content/teams/Canvas.h"

namespace content::ui {

inline constexpr Rgba kNavy{13, 27, 48, 255};
inline constexpr Rgba kNavyLight{33, 62, 104, 255};
inline constexpr Rgba kGold{246, 196, 52, 255};
inline constexpr Rgba kGoldDark{178, 122, 18, 255};
inline constexpr Rgba kGreen{52, 168, 83, 255};
inline constexpr Rgba kGreenDark{24, 104, 48, 255};
inline constexpr Rgba kRed{214, 58, 52, 255};
inline constexpr Rgba kRedDark{134, 28, 26, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kInk{16, 18, 24, 255};
inline constexpr Rgba kGrey{120, 128, 140, 255};

namespace depth {
inline constexpr float BACKGROUND = 0.0f;
inline constexpr float SCREEN = 10.0f;  // a screen's pictures from here up to HEADER
inline constexpr float HEADER = 60.0f;
inline constexpr float POPUP = 80.0f;
inline constexpr float CURTAIN = 95.0f;
}  // namespace depth

}  // namespace content::ui

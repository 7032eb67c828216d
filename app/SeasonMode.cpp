#include <cstdio>

#include "app/Modes.h"

namespace app {

int runSeason(const Options&) {
  std::fputs("sixman: the championship season is not available in this build yet\n", stderr);
  return 1;
}

}  // namespace app

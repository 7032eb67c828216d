#include "app/Modes.h"

namespace app {

int runDesktop(const Options&) { return -1; }

}  // namespace app

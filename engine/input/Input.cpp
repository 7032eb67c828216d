/*
 * Serves reads from a bound state it does not own, which must outlive the binding.
 */
#include "engine/input/Input.h"

namespace eng {

namespace {
const InputState* g_bound = nullptr;
}  // namespace

const InputState& Input::state() {
  static const InputState empty;
  return g_bound ? *g_bound : empty;
}

void Input::bind(const InputState* state) { g_bound = state; }

}  // namespace eng

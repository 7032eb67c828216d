/*
 * Compares a pad's buttons with its previous sample, appends key events for the differences, then
 * merges the sticks of all pads into one axis value. Each pad remembers its own buttons and stick,
 * while the last reported axis is shared.
 */
#include "engine/backends/web/GamepadEdges.h"

#include <cmath>

#include "engine/backends/web/StandardGamepad.h"
#include "engine/input/GamepadMapping.h"

namespace eng::web {

namespace {
void emitButton(int index, bool down, std::vector<InputEvent>& out) {
  const std::optional<PadButton> b = padButtonFromStandardIndex(index);
  if (!b) return;
  const Key k = keyForPadButton(*b);
  if (k != Key::Unknown) out.push_back(down ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
}
}  // namespace

void GamepadEdges::sample(int pad, const bool* buttons, int buttonCount, float stickX, std::vector<InputEvent>& out) {
  if (pad < 0 || pad >= kMaxPads) return;
  Pad& p = pads_[static_cast<std::size_t>(pad)];
  for (int i = 0; i < kMaxButtons; ++i) {
    // Buttons past buttonCount read as up, so a shorter report releases the rest.
    const bool down = i < buttonCount && buttons[i];
    if (down != p.held[static_cast<std::size_t>(i)]) emitButton(i, down, out);
    p.held[static_cast<std::size_t>(i)] = down;
  }
  p.stick = std::isfinite(stickX) ? stickWithDeadZone(stickX) : 0.0f;
  emitAxis(out);
}

void GamepadEdges::disconnect(int pad, std::vector<InputEvent>& out) {
  if (pad < 0 || pad >= kMaxPads) return;
  // Repeating this for an absent pad finds no differences and adds no events.
  const bool none[kMaxButtons] = {};
  sample(pad, none, kMaxButtons, 0.0f, out);
}

void GamepadEdges::emitAxis(std::vector<InputEvent>& out) {
  float strongest = 0.0f;
  // On a tie the lower pad wins: -0.5 and then 0.5 gives -0.5.
  for (const Pad& p : pads_)
    if (std::fabs(p.stick) > std::fabs(strongest)) strongest = p.stick;
  if (strongest == axis_) return;
  axis_ = strongest;
  out.push_back(InputEvent::axis(strongest));
}

}  // namespace eng::web

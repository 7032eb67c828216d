#pragma once
// The field markers (player shadows, lines on the field). The default draws nothing.
namespace game {

class FieldMarkersHook {
 public:
  virtual ~FieldMarkersHook() = default;
  // Both teams exist now: pick up their players.
  virtual void init() {}
};

}  // namespace game

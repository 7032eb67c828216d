/*
 * Maps a browser key code to an engine key by trying letters, digits, function keys and then a
 * short table; a code that fits none gives Key::Unknown.
 */
#include "engine/backends/web/DomKeys.h"

namespace eng::web {

namespace {
// "F1" … "F12"
Key functionKey(std::string_view digits) {
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return Key::Unknown;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 12 || digits.empty() || digits.size() > 2) return Key::Unknown;
  // F1 to F12 must be consecutive in Key: "F5" gives n = 5 and so F1 + 4.
  return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
}
}  // namespace

Key keyFromDomCode(std::string_view code) {
  // Letters and digits are found by offset, so both must be unbroken runs in Key: "KeyC" is A + 2.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code[5] - '0'));
  // No code in the table below is this short and starts with F, so returning here hides none.
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') return functionKey(code.substr(1));
  struct Named {
    std::string_view code;
    Key key;
  };
  static constexpr Named kNamed[] = {
      {"Escape", Key::Escape},        {"BrowserBack", Key::Escape},  // a phone's back key
      {"Enter", Key::Return},         {"NumpadEnter", Key::Return},  {"Space", Key::Space},
      {"Backspace", Key::Backspace},  {"Tab", Key::Tab},             {"ShiftLeft", Key::LeftShift},
      {"ShiftRight", Key::RightShift}, {"ControlLeft", Key::LeftControl},
      {"ArrowLeft", Key::Left},       {"ArrowRight", Key::Right},    {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down},
  };
  for (const Named& n : kNamed)
    if (n.code == code) return n.key;
  return Key::Unknown;
}

}  // namespace eng::web

/*
 * Turns a text script of key names into ScriptKey entries and hands them out as DOS key bytes
 * through the Backend interface, so tests run without a window. parseKeyScript splits the script
 * on whitespace, and parseToken reads each token's modifier prefixes and its key. deliver then
 * walks the script from next_, translating each key with the modifiers it names. Tones and waits
 * take no time and only add to tones and waitedMs.
 */
#include "platform/backend_headless.h"

#include <cctype>
#include <string>

namespace kavo::platform {

namespace {

using namespace keymap;

struct Named {
  std::string_view name;
  int key;
};
// Names are matched exactly and case-sensitively, and before single characters.
constexpr Named kNames[] = {
    {"Enter", kEnter},    {"Esc", kEscape},   {"Backspace", kBackspace},
    {"Tab", kTab},        {"Space", kSpace},  {"F1", kF1},
    {"F2", kF2},          {"F3", kF3},        {"F4", kF4},
    {"F5", kF5},          {"F6", kF6},        {"F7", kF7},
    {"F8", kF8},          {"F9", kF9},        {"F10", kF10},
    {"F11", kF11},        {"F12", kF12},      {"Up", kUp},
    {"Down", kDown},      {"Left", kLeft},    {"Right", kRight},
    {"Home", kHome},      {"End", kEnd},      {"PgUp", kPageUp},
    {"PgDn", kPageDown},  {"Ins", kInsert},   {"Del", kDelete},
    {"KP0", kKp0},        {"KP1", kKp1},      {"KP2", kKp2},
    {"KP3", kKp3},        {"KP4", kKp4},      {"KP5", kKp5},
    {"KP6", kKp6},        {"KP7", kKp7},      {"KP8", kKp8},
    {"KP9", kKp9},        {"KP+", kKpPlus},   {"KP-", kKpMinus},
    {"KP*", kKpMultiply}, {"KP/", kKpDivide}, {"KPEnter", kKpEnter},
};

// The US key that types `c`, and whether it needs Shift.
bool keyForChar(char c, int& key, bool& shift) {
  // kPlain and kShifted line up with kPunctKeys by position: the character at index i in either
  // string is typed on kPunctKeys[i]. For example, ';' and ':' both give kSemicolon.
  static constexpr std::string_view kPlain = "-=[]\\;',./`";
  static constexpr std::string_view kShifted = "_+{}|:\"<>?~";
  static constexpr int kPunctKeys[] = {kMinus,     kEquals,    kLeftBracket, kRightBracket,
                                       kBackslash, kSemicolon, kApostrophe,  kComma,
                                       kPeriod,    kSlash,     kGrave};
  // The shifted digits come in the order of keys 1 to 9 and then 0, so '(' at index 8 gives k9 and
  // ')' at index 9 gives k0.
  static constexpr std::string_view kDigitShifted = "!@#$%^&*()";
  shift = false;
  // The arithmetic relies on kA to kZ and k1 to k9 being consecutive codes; k0 is handled on its
  // own.
  if (c >= 'a' && c <= 'z') return key = kA + (c - 'a'), true;
  if (c >= 'A' && c <= 'Z') return key = kA + (c - 'A'), shift = true, true;
  if (c >= '1' && c <= '9') return key = k1 + (c - '1'), true;
  if (c == '0') return key = k0, true;
  if (c == ' ') return key = kSpace, true;
  if (auto i = kPlain.find(c); i != std::string_view::npos) return key = kPunctKeys[i], true;
  if (auto i = kShifted.find(c); i != std::string_view::npos) return key = kPunctKeys[i], shift = true, true;
  if (auto i = kDigitShifted.find(c); i != std::string_view::npos) {
    key = i == 9 ? k0 : k1 + static_cast<int>(i);
    return shift = true, true;
  }
  return false;
}

ScriptKey parseToken(std::string_view token) {
  ScriptKey k;
  // Only the exact token "Close" closes; it takes no prefixes.
  if (token == "Close") return k.close = true, k;
  std::string_view rest = token;
  for (;;) {
    // Each prefix must be followed by at least one character. So "Ctrl++" reads Ctrl and then '+',
    // which is Shift with kEquals, while a bare "Shift+" is left unparsed and throws. Prefixes may
    // come in any order.
    if (rest.size() > 6 && rest.substr(0, 6) == "Shift+")
      k.mods.shift = true, rest.remove_prefix(6);
    else if (rest.size() > 5 && rest.substr(0, 5) == "Ctrl+")
      k.mods.ctrl = true, rest.remove_prefix(5);
    else if (rest.size() > 4 && rest.substr(0, 4) == "Alt+")
      k.mods.alt = true, rest.remove_prefix(4);
    else
      break;
  }
  for (const Named& n : kNames)
    if (n.name == rest) return k.key = n.key, k;
  if (rest.size() == 1) {
    bool shift = false;
    const bool modified = k.mods.ctrl || k.mods.alt;
    // With Ctrl or Alt a letter names its key, whatever its case.
    const char c = modified ? static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0]))) : rest[0];
    if (keyForChar(c, k.key, shift)) {
      // Shift comes from either the prefix or the character.
      k.mods.shift = k.mods.shift || shift;
      return k;
    }
  }
  // Any other token, whether an unknown name or an unmapped character, throws, so the whole parse
  // fails and returns no keys.
  throw std::invalid_argument("unknown key in script: " + std::string(token));
}

}  // namespace

std::vector<ScriptKey> parseKeyScript(std::string_view script) {
  std::vector<ScriptKey> keys;
  size_t i = 0;
  while (i < script.size()) {
    while (i < script.size() && std::isspace(static_cast<unsigned char>(script[i]))) ++i;
    size_t j = i;
    while (j < script.size() && !std::isspace(static_cast<unsigned char>(script[j]))) ++j;
    // The j > i test drops the empty token that trailing whitespace would give.
    if (j > i) keys.push_back(parseToken(script.substr(i, j - i)));
    i = j;
  }
  return keys;
}

HeadlessBackend::HeadlessBackend(std::string_view script) : script_(parseKeyScript(script)) {}

void HeadlessBackend::append(std::string_view script) {
  // The new script is parsed in full first, so a bad token throws before any key is added.
  for (const ScriptKey& k : parseKeyScript(script)) script_.push_back(k);
}

bool HeadlessBackend::deliver(std::deque<uint8_t>& keys) {
  while (next_ < script_.size()) {
    const ScriptKey& k = script_[next_++];
    // next_ has already moved past the close, so it is consumed; the keys before it went out in
    // earlier calls.
    if (k.close) throw CloseRequested{};
    // modifiers() reports the modifiers of the last key delivered.
    held_ = k.mods;
    const DosKey code = translate(k.key, k.mods);
    for (int i = 0; i < code.count; ++i) keys.push_back(code.bytes[i]);
    // A key that translates to no bytes is skipped and the next one tried, so one call delivers
    // the bytes of at most one key.
    if (code.count) return true;
  }
  return false;
}

void HeadlessBackend::waitForKey(const Display&, std::deque<uint8_t>& keys) {
  // waitForKey never blocks: a script that has run out throws, while pollKeys just returns with
  // nothing.
  if (!deliver(keys)) throw ScriptEnded{};
}

void HeadlessBackend::pollKeys(const Display&, std::deque<uint8_t>& keys) { deliver(keys); }

void HeadlessBackend::playTones(const Display&, std::span<const Tone> played) {
  for (const Tone& t : played) {
    tones.push_back(t);
    // Tone lengths count in waitedMs as well.
    waitedMs += t.length_ms;
  }
}

void HeadlessBackend::waitMs(const Display&, int ms) { waitedMs += ms; }

}  // namespace kavo::platform

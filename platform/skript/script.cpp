// Sections:
//   parsing the script
//   the scripted backend
//   installing it
#include "platform/skript/script.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/png.h"

namespace platform {
namespace {

// Turns a text script into a list of steps and feeds them to the program through its own polling,
// so that a run needs no display and repeats exactly. Parse checks the whole script up front and
// throws on the first bad line, before a backend exists. Poll then works as a small state machine:
// it first settles what the previous step still waits for, and only then takes the next one,
// changing the shared mouse state and key buffer. The free functions at the end read progress
// through g_script, which the backend sets and clears itself.
enum class Kind {
  kMove, kPress, kRelease, kKeys, kSnapshot, kIdle, kPicture, kFullScreen, kWaitChange, kClose
};

// --- parsing the script ----------------------------------------------------

struct Step {
  Kind kind;
  // Target of a move, or the upper left corner of a waitchange.
  int x = 0;
  int y = 0;
  // Mask of button bits that a press sets and a release clears.
  int buttons = 0;
  std::vector<std::uint8_t> keys;
  std::string path;
  int count = 0;
  int x2 = 0;  // waitchange: the other corner
  int y2 = 0;
};

// The line number counts blank and comment lines too, so it matches what an editor shows for the
// script.
[[noreturn]] void Bad(int line, const std::string& text, const char* why) {
  throw std::invalid_argument("script line " + std::to_string(line) + " (" + text + "): " + why);
}

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t b = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    // Trailing blanks leave i equal to b, so no empty word is produced; Parse relies on this when
    // it reads words[0][0].
    if (i > b) out.emplace_back(s.substr(b, i - b));
  }
  return out;
}

bool ParseInt(const std::string& w, int& v) {
  // At most nine characters, sign included, so the largest value is 999999999 and r cannot
  // overflow an int.
  if (w.empty() || w.size() > 9) return false;
  std::size_t i = 0;
  bool neg = false;
  if (w[0] == '-') {
    neg = true;
    i = 1;
    if (w.size() == 1) return false;
  }
  int r = 0;
  for (; i < w.size(); ++i) {
    if (w[i] < '0' || w[i] > '9') return false;
    r = r * 10 + (w[i] - '0');
  }
  v = neg ? -r : r;
  return true;
}

int ButtonBit(const std::string& w) {
  if (w == "left") return kLeftButton;
  if (w == "right") return kRightButton;
  if (w == "middle") return kMiddleButton;
  return 0;
}

// Appends the codes of one key token; false when the token is unknown.
bool KeyToken(const std::string& w, std::vector<std::uint8_t>& keys) {
  struct Named {
    const char* name;
    int code;
    bool extended;
  };
  static const Named kNames[] = {
      {"enter", kKeyEnter, false}, {"esc", kKeyEscape, false},  {"escape", kKeyEscape, false},
      {"backspace", kKeyBackspace, false}, {"tab", kKeyTab, false}, {"space", ' ', false},
      {"home", kExtHome, true},    {"up", kExtUp, true},        {"pgup", kExtPgUp, true},
      {"left", kExtLeft, true},    {"right", kExtRight, true},  {"end", kExtEnd, true},
      {"down", kExtDown, true},    {"pgdn", kExtPgDn, true},    {"ins", kExtIns, true},
      {"del", kExtDel, true},      {"f1", kExtF1, true},
      {"f5", kExtF5, true},       {"f6", kExtF6, true},
  };
  for (const Named& n : kNames) {
    if (w != n.name) continue;
    // An extended key takes two entries, a 0 and then its code; both belong to the same step.
    if (n.extended) keys.push_back(0);
    keys.push_back(static_cast<std::uint8_t>(n.code));
    return true;
  }
  int v = 0;
  // "#65" gives code 65. A lone "#" is too short for this form and falls through to the single
  // character case.
  if (w.size() > 1 && w[0] == '#' && ParseInt(w.substr(1), v) && v >= 0 && v <= 255) {
    keys.push_back(static_cast<std::uint8_t>(v));
    return true;
  }
  // The length is tested after conversion because one character such as "é" takes two bytes in
  // UTF-8 but one in code page 437.
  const std::string cp = Utf8ToCp437(w);
  if (cp.size() == 1) {
    keys.push_back(static_cast<std::uint8_t>(cp[0]));
    return true;
  }
  return false;
}

std::vector<Step> Parse(std::string_view script) {
  std::vector<Step> steps;
  int line_no = 0;
  std::size_t pos = 0;
  // With <= a last line without a newline is still read, since end then becomes size() and pos
  // moves past it. A script that does end in a newline yields one more empty line, which is
  // skipped.
  while (pos <= script.size()) {
    std::size_t end = script.find('\n', pos);
    if (end == std::string_view::npos) end = script.size();
    std::string line(script.substr(pos, end - pos));
    pos = end + 1;
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    const std::string& cmd = words[0];
    Step s{};
    if (cmd == "move" || cmd == "click") {
      if (words.size() < 3 || !ParseInt(words[1], s.x) || !ParseInt(words[2], s.y))
        Bad(line_no, line, "expects X Y");
      s.kind = Kind::kMove;
      steps.push_back(s);
      if (cmd == "click") {
        int bit = kLeftButton;
        if (words.size() > 4) Bad(line_no, line, "too many words");
        // ButtonBit returns 0 for an unknown name, so the assignment inside the condition serves
        // as the check as well.
        if (words.size() == 4 && (bit = ButtonBit(words[3])) == 0) Bad(line_no, line, "unknown button");
        // Press and release are separate steps, so Poll can let the program read the button as
        // down before it goes up.
        Step p{};
        p.kind = Kind::kPress;
        p.buttons = bit;
        steps.push_back(p);
        Step r{};
        r.kind = Kind::kRelease;
        r.buttons = bit;
        steps.push_back(r);
      } else if (words.size() != 3) {
        Bad(line_no, line, "too many words");
      }
    } else if (cmd == "press" || cmd == "release") {
      s.kind = cmd == "press" ? Kind::kPress : Kind::kRelease;
      for (std::size_t i = 1; i < words.size(); ++i) {
        const int bit = ButtonBit(words[i]);
        if (bit == 0) Bad(line_no, line, "unknown button");
        s.buttons |= bit;
      }
      if (words.size() == 1) s.buttons = cmd == "press" ? kLeftButton : 7;
      steps.push_back(s);
    } else if (cmd == "type") {
      // Skips the word and exactly one separator; further blanks belong to the text. For "type  a"
      // the keys are a space and an "a", while a bare "type" puts at one past the end and is
      // refused.
      const std::size_t at = line.find("type") + 5;
      if (at > line.size()) Bad(line_no, line, "expects a text");
      const std::string cp = Utf8ToCp437(std::string_view(line).substr(at));
      s.kind = Kind::kKeys;
      s.keys.assign(cp.begin(), cp.end());
      steps.push_back(s);
    } else if (cmd == "key") {
      if (words.size() < 2) Bad(line_no, line, "expects a key");
      // The window keys reach the backend, not the key buffer.
      const bool print = words[1] == "print";
      if (print || words[1] == "f11") {
        if (words.size() != 2) Bad(line_no, line, "print and f11 stand alone");
        s.kind = print ? Kind::kPicture : Kind::kFullScreen;
        steps.push_back(s);
        continue;
      }
      s.kind = Kind::kKeys;
      for (std::size_t i = 1; i < words.size(); ++i)
        if (!KeyToken(words[i], s.keys)) Bad(line_no, line, "unknown key");
      steps.push_back(s);
    } else if (cmd == "snapshot") {
      if (words.size() != 2) Bad(line_no, line, "expects one file name");
      s.kind = Kind::kSnapshot;
      s.path = words[1];
      steps.push_back(s);
    } else if (cmd == "waitchange") {
      if (words.size() != 5 || !ParseInt(words[1], s.x) || !ParseInt(words[2], s.y) ||
          !ParseInt(words[3], s.x2) || !ParseInt(words[4], s.y2) || s.x > s.x2 || s.y > s.y2)
        Bad(line_no, line, "expects X1 Y1 X2 Y2");
      s.kind = Kind::kWaitChange;
      steps.push_back(s);
    } else if (cmd == "close") {
      if (words.size() != 1) Bad(line_no, line, "takes no arguments");
      s.kind = Kind::kClose;
      steps.push_back(s);
    } else if (cmd == "idle") {
      if (words.size() != 2 || !ParseInt(words[1], s.count) || s.count < 0)
        Bad(line_no, line, "expects a count");
      s.kind = Kind::kIdle;
      steps.push_back(s);
    } else {
      Bad(line_no, line, "unknown command");
    }
  }
  return steps;
}

// --- the scripted backend --------------------------------------------------

class ScriptBackend;
ScriptBackend* g_script = nullptr;

class ScriptBackend final : public Backend {
 public:
  ScriptBackend(std::vector<Step> steps, ScriptOptions options)
      : steps_(std::move(steps)), options_(std::move(options)) {
    g_script = this;
  }
  ~ScriptBackend() override {
    // A newer backend may already have registered itself when this one is destroyed, and its
    // pointer must stay.
    if (g_script == this) g_script = nullptr;
  }

  bool Open(int, int, const char**) override { return true; }
  void Close() override {}
  bool MousePresent() override { return options_.mouse_present; }
  void PointerVisible(bool) override {}
  void Title(std::string_view) override {}

  void Poll(Reading what) override {
    if (pending_ == Pending::kMouse) {
      // This read is the one that sees the last mouse step.
      if (what == Reading::kMouse) {
        // Returns without taking a step, as a new one would overwrite the state this read is about
        // to see. The next step comes with the following poll.
        pending_ = Pending::kNone;
        return;
      }
      // With observe_limit 1000, 999 polls return here and the 1000th gives up waiting and goes on
      // to the next step at once.
      if (++waiting_ < options_.observe_limit) return;
      pending_ = Pending::kNone;
    }
    if (pending_ == Pending::kKeys) {
      // An empty buffer ends the wait without counting; otherwise the same limit applies as for
      // the mouse.
      if (PendingKeys() > 0 && ++waiting_ < options_.observe_limit) return;
      pending_ = Pending::kNone;
    }
    if (idle_left_ > 0) {
      --idle_left_;
      return;
    }
    if (watching_) {
      if (Region() == watched_) {
        // The run ends only when the count exceeds change_limit, so exactly that many unchanged
        // polls are let through. Once the region differs, the next step is taken in this same
        // poll.
        if (++waiting_ > options_.change_limit)
          throw ScriptEnded("the canvas did not change where the script waits for it");
        return;
      }
      watching_ = false;
    }
    // Snapshots and "idle 0" continue the loop and cost no poll; the other steps return, so a poll
    // applies at most one input step.
    while (next_ < steps_.size()) {
      const Step& s = steps_[next_++];
      // The three waits share this counter, so it must start again with each step.
      waiting_ = 0;
      MouseState m = CurrentMouseState();
      switch (s.kind) {
        case Kind::kSnapshot:
          Snapshot(s.path);
          continue;
        case Kind::kWaitChange:
          // Region() reads watch_, so the rectangle has to be stored before the reference pixels
          // are taken.
          watch_ = s;
          watching_ = true;
          watched_ = Region();
          return;
        case Kind::kClose:
          RequestQuit();
          return;
        case Kind::kIdle:
          // This poll is the first of the N without input.
          if (s.count == 0) continue;
          // For "idle 3" this poll is the first and two more return above; the fourth takes the
          // next step.
          idle_left_ = s.count - 1;
          return;
        case Kind::kMove:
          m.x = s.x;
          m.y = s.y;
          SetMouseState(m);
          // When this poll belongs to a mouse read, that read already sees the new state and
          // nothing stays pending.
          pending_ = what == Reading::kMouse ? Pending::kNone : Pending::kMouse;
          return;
        case Kind::kPress:
          // m starts from the current state, so buttons already held stay down and the position is
          // kept.
          m.buttons |= s.buttons;
          SetMouseState(m);
          pending_ = what == Reading::kMouse ? Pending::kNone : Pending::kMouse;
          return;
        case Kind::kRelease:
          m.buttons &= ~s.buttons;
          SetMouseState(m);
          pending_ = what == Reading::kMouse ? Pending::kNone : Pending::kMouse;
          return;
        case Kind::kKeys:
          for (const std::uint8_t k : s.keys) PushKey(k);
          // An empty text pushes nothing, and the next poll finds the buffer empty and moves on.
          pending_ = Pending::kKeys;
          return;
        case Kind::kPicture:
          RequestPicture();
          return;
        case Kind::kFullScreen:
          full_screen_ = !full_screen_;
          return;
      }
    }
    // This count is never reset. With end_after_idle_polls 1000, the 1001st poll that arrives here
    // throws.
    if (++end_polls_ > options_.end_after_idle_polls)
      throw ScriptEnded("input script ended while the program waits for input (" +
                        std::to_string(steps_.size()) + " steps replayed)");
  }

  // Counts steps, not script lines: a click adds three.
  int Applied() const { return static_cast<int>(next_); }
  bool Done() const {
    // Poll clears pending_ only when it is called again, so the key buffer is checked directly
    // here. A mouse step counts as seen only after a later poll has cleared it.
    const bool seen = pending_ == Pending::kNone || (pending_ == Pending::kKeys && PendingKeys() == 0);
    return next_ == steps_.size() && seen && idle_left_ == 0 && !watching_;
  }
  int Snapshots() const { return snapshots_; }
  bool FullScreen() const { return full_screen_; }

 private:
  enum class Pending { kNone, kMouse, kKeys };

  void Snapshot(const std::string& path) {
    std::string full = path;
    if (!options_.dir.empty() && !path.empty() && path[0] != '/') full = options_.dir + "/" + path;
    // The exception leaves through Poll into the program's own input call, so a failed snapshot
    // stops the run.
    if (!SaveCanvasPng(full)) throw std::runtime_error("snapshot: cannot write " + full);
    ++snapshots_;
  }

  // The watched rectangle of a waitchange, clipped to the canvas.
  std::vector<std::uint8_t> Region() const {
    // A rectangle wholly to the right of or below the canvas gives an empty list, which compares
    // equal at each poll until change_limit ends the run.
    std::vector<std::uint8_t> r;
    for (int y = watch_.y; y <= watch_.y2 && y < CanvasHeight(); ++y)
      for (int x = watch_.x; x <= watch_.x2 && x < CanvasWidth(); ++x)
        r.push_back(static_cast<std::uint8_t>(CanvasAt(x, y)));
    return r;
  }

  std::vector<Step> steps_;
  ScriptOptions options_;
  Step watch_{};
  bool watching_ = false;
  // Pixels of the watched rectangle as they were when the waitchange step was taken.
  std::vector<std::uint8_t> watched_;
  // Index of the next step to take; it moves on before the step is carried out.
  std::size_t next_ = 0;
  Pending pending_ = Pending::kNone;
  int waiting_ = 0;
  int idle_left_ = 0;
  int end_polls_ = 0;
  int snapshots_ = 0;
  bool full_screen_ = false;
};

}  // namespace

// --- installing it ---------------------------------------------------------

void UseScriptedBackend(std::string_view script, const ScriptOptions& options) {
  // Parsing comes first, so a malformed script throws while the backend installed before is still
  // in place.
  std::vector<Step> steps = Parse(script);
  InstallBackend(new ScriptBackend(std::move(steps), options));
}

// Destroying the backend clears g_script, after which the counts read 0 and ScriptDone() is true;
// read the progress before that.
int ScriptStepsApplied() { return g_script ? g_script->Applied() : 0; }
bool ScriptDone() { return g_script ? g_script->Done() : true; }
int ScriptSnapshotCount() { return g_script ? g_script->Snapshots() : 0; }
bool ScriptFullScreen() { return g_script && g_script->FullScreen(); }

}  // namespace platform

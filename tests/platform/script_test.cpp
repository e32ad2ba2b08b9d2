// The scripted backend and the shared input state: replay order, no lost
// presses, keys, snapshots, the end of a script, and the pointer counter.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/png.h"
#include "platform/skript/script.h"

using namespace platform;

namespace {

ScriptOptions Options(bool mouse, int observe, int end_after, const std::string& dir = "") {
  ScriptOptions o;
  o.mouse_present = mouse;
  o.observe_limit = observe;
  o.end_after_idle_polls = end_after;
  o.dir = dir;
  return o;
}

void Start(const std::string& script, ScriptOptions options = {}) {
  UseScriptedBackend(script, options);
  InitGraph(VGA256, kMode800x600);
  ASSERT_EQ(GraphResult(), grOk);
}

// A wait loop that alternates mouse and key polls, as the toolkit's waits do.
int WaitForButtonOrKey() {
  for (;;) {
    const MouseState m = GetMouse();
    if (m.buttons != 0) return m.buttons;
    if (KeyPressed()) return -ReadKey();
  }
}

TEST(Script, MalformedLinesAreRejectedWithTheirNumber) {
  for (const char* bad : {"move 1", "jump 3 4", "click 1 2 thumb", "key nosuchkey", "idle x", "press left foot",
                          "key print enter", "key a f11", "waitchange 1 2 3",
                          "waitchange 5 5 4 9", "close now"}) {
    try {
      UseScriptedBackend(std::string("# first\n") + bad + "\n");
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
  }
}

TEST(Script, ClickIsSeenEvenWhenKeysArePolledBetween) {
  Start("click 100 50\nclick 7 8 right\n");
  EXPECT_EQ(WaitForButtonOrKey(), kLeftButton);
  EXPECT_EQ(CurrentMouseState().x, 100);
  EXPECT_EQ(CurrentMouseState().y, 50);
  // The release comes before the next press.
  while (GetMouse().buttons != 0) {
  }
  EXPECT_EQ(WaitForButtonOrKey(), kRightButton);
  EXPECT_EQ(CurrentMouseState().x, 7);
}

TEST(Script, PressAndReleaseCombineButtons) {
  Start("press left right\nrelease left\nrelease\n");
  EXPECT_EQ(GetMouse().buttons, kLeftButton | kRightButton);
  EXPECT_EQ(GetMouse().buttons, kRightButton);
  EXPECT_EQ(GetMouse().buttons, 0);
  EXPECT_TRUE(ScriptDone());
}

TEST(Script, KeysArriveAsCodePage437AndExtendedPairs) {
  Start("type aä ß\nkey enter esc backspace left del f1 f5 #200 x\n");
  const int expected[] = {'a', 0x84, ' ', 0xE1, 13, 27, 8, 0, 75, 0, 83, 0, 59, 0, 63, 200, 'x'};
  for (const int k : expected) EXPECT_EQ(ReadKey(), k);
  EXPECT_FALSE(KeyPressed());
}

TEST(Script, RunningOutWhileWaitingEndsTheRun) {
  Start("type a\n", Options(true, 1000, 50));
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_THROW(ReadKey(), ScriptEnded);
  Start("", Options(true, 1000, 0));
  EXPECT_THROW(WaitForButtonOrKey(), ScriptEnded);
}

TEST(Script, IgnoredMouseStepsDoNotStallAKeyReader) {
  // The program reads only keys: the click counts as seen after the limit.
  Start("click 5 5\ntype q\n", Options(true, 20, 1000));
  EXPECT_EQ(ReadKey(), 'q');
}

TEST(Script, SnapshotIsTakenWhenTheProgramWaitsAgain) {
  const std::string dir = ::testing::TempDir();
  Start("type x\nsnapshot script_snap.png\ntype y\n", Options(true, 1000, 1000, dir));
  EXPECT_EQ(ReadKey(), 'x');
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, 9, 9);  // drawn in reaction to x, before the next wait
  EXPECT_EQ(ReadKey(), 'y');
  EXPECT_EQ(ScriptSnapshotCount(), 1);
  RgbImage img;
  ASSERT_TRUE(ReadPngRgb(dir + "/script_snap.png", img));
  EXPECT_EQ(img.At(5, 5).r, kPalette[4].r);
  EXPECT_EQ(img.At(10, 10).r, 0);
}

TEST(Script, IdleLetsPollsPassWithoutInput) {
  Start("idle 3\ntype k\n");
  int polls = 0;
  while (!KeyPressed()) ++polls;
  EXPECT_EQ(polls, 3);
}

TEST(Script, MousePresenceIsAnOption) {
  Start("");
  EXPECT_TRUE(MousePresent());
  Start("", Options(false, 1000, 1000));
  EXPECT_FALSE(MousePresent());
}

TEST(Pointer, ShowAndHideAreCounted) {
  Start("");
  while (PointerCounter() > 0) HideMouse();
  while (PointerCounter() < 0) ShowMouse();
  EXPECT_FALSE(PointerShown());
  ShowMouse();
  EXPECT_TRUE(PointerShown());
  ShowMouse();
  HideMouse();
  EXPECT_TRUE(PointerShown());  // one hide cancels one show
  HideMouse();
  EXPECT_FALSE(PointerShown());
  HideMouse();
  ShowMouse();
  EXPECT_FALSE(PointerShown());  // still one hide outstanding
  ShowMouse();
  EXPECT_TRUE(PointerShown());
  HideMouse();
}

TEST(Quit, HandlerReplacesTheDefaultExit) {
  static int calls = 0;
  SetQuitHandler([] { ++calls; });
  RequestQuit();
  EXPECT_EQ(calls, 1);
  SetQuitHandler(nullptr);
}

// The window keys reach the backend, not the program's key buffer: print
// calls the picture handler once at its step, f11 flips the full screen flag.
TEST(WindowKeys, PrintCallsTheHandlerAndF11TogglesFullScreen) {
  static int pictures = 0;
  static int keys_seen_at_picture = -1;
  pictures = 0;
  SetPictureHandler([] {
    ++pictures;
    keys_seen_at_picture = PendingKeys();
  });
  Start("key a\nkey print\nkey f11\nkey b\nkey f11\n", Options(true, 50, 5));
  const std::uint64_t before = CanvasGeneration();
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_FALSE(ScriptFullScreen());
  EXPECT_EQ(ReadKey(), 'b');  // print and f11 put nothing into the buffer
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(keys_seen_at_picture, 0);
  EXPECT_TRUE(ScriptFullScreen());
  EXPECT_THROW(ReadKey(), ScriptEnded);
  EXPECT_FALSE(ScriptFullScreen());  // toggled back
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(CanvasGeneration(), before);
  SetPictureHandler(nullptr);
  RequestPicture();  // without a handler: nothing
  EXPECT_EQ(pictures, 1);
}

TEST(Quit, RecordedRequestIsTakenOnceAndComesFromTheScriptsClose) {
  SetQuitHandler(RecordQuitRequest);
  Start("close\nkey a\n");
  EXPECT_FALSE(QuitRequested());
  EXPECT_EQ(ReadKey(), 'a');  // the close came first
  EXPECT_TRUE(QuitRequested());
  EXPECT_TRUE(QuitRequested());  // looking leaves it
  EXPECT_TRUE(TakeQuitRequest());
  EXPECT_FALSE(TakeQuitRequest());
  EXPECT_FALSE(QuitRequested());
  SetQuitHandler(nullptr);
}

TEST(Script, WaitChangeHoldsTheNextStepUntilTheRectangleChanges) {
  Start("waitchange 10 10 19 19\nkey x\n");
  SetColor(15);
  PutPixel(30, 30, 15);  // outside the rectangle
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(KeyPressed()) << i;
  PutPixel(19, 19, 15);
  EXPECT_EQ(ReadKey(), 'x');
  EXPECT_TRUE(ScriptDone());
}

TEST(Script, WaitChangeThatNeverSeesOneEndsTheRun) {
  ScriptOptions o;
  o.change_limit = 20;
  Start("waitchange 0 0 5 5\nkey x\n", o);
  EXPECT_THROW(ReadKey(), ScriptEnded);
}

TEST(Keys, TakeKeyRemovesPlainPressesOnlyAndTakeExtendedKeyWholePairs) {
  struct Fall {
    bool erweitert;  // TakeExtendedKey(63) instead of TakeKey(27)
    std::vector<std::uint8_t> vorher;
    bool gefunden;
    std::vector<std::uint8_t> nachher;
  };
  const Fall faelle[] = {
      {false, {}, false, {}},
      {false, {'a', 27, 'b', 27}, true, {'a', 'b'}},
      {false, {0, 27, 'c'}, false, {0, 27, 'c'}},       // an extended pair keeps its second code
      {false, {0, 72, 27, 0, 80}, true, {0, 72, 0, 80}},
      {true, {'a', 0, 63, 63, 0, 63}, true, {'a', 63}},  // '?' (63) typed stays
      {true, {0, 72, 0, 80}, false, {0, 72, 0, 80}},
      {true, {0, 0, 0, 63}, true, {0, 0}},  // a pair whose second code is 0
  };
  for (const Fall& f : faelle) {
    Start("");
    for (const std::uint8_t k : f.vorher) PushKey(k);
    EXPECT_EQ(f.erweitert ? TakeExtendedKey(63) : TakeKey(27), f.gefunden);
    std::vector<std::uint8_t> rest;
    while (PendingKeys() > 0) rest.push_back(static_cast<std::uint8_t>(ReadKey()));
    EXPECT_EQ(rest, f.nachher);
  }
}

TEST(Mouse, ForgetClicksLetsTheButtonsReadAsUpUntilTheNextPress) {
  Start("move 40 41\npress left\nidle 3\npress right\n");
  while (GetMouse().buttons == 0) {
  }
  ForgetClicks();
  const MouseState m = CurrentMouseState();
  EXPECT_EQ(m.buttons, 0);
  EXPECT_EQ(m.x, 40);  // the position stays
  EXPECT_EQ(m.y, 41);
  int b = 0;
  while ((b = GetMouse().buttons) == 0) {
  }
  EXPECT_EQ(b, kRightButton);  // only the later press
}

}  // namespace

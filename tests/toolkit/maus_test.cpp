// Mouse state and the waiting loops.
#include "toolkit_fixture.h"

using namespace maus;
using toolkit_test::Options;

namespace {

class Maus : public toolkit_test::Toolkit {};

TEST_F(Maus, EinsatzReadsPresenceAndShowsThePointer) {
  Start("", Options(false));
  MAUSEINSATZ();
  EXPECT_FALSE(MAUSOK);
  Start("", Options(true));
  MAUSEINSATZ();
  EXPECT_TRUE(MAUSOK);
  EXPECT_TRUE(platform::PointerShown());
  VERSTECKE_MAUS();
  EXPECT_FALSE(platform::PointerShown());
}

// Each MAUSSTATUS takes up one step of this script: the first call sees the move with no button
// down, the second the press. In MAUS_STATUS left counts 1, right 2 and middle 4, and buttons held
// together add up.
TEST_F(Maus, StatusHoldsPositionAndButtons) {
  Start("move 30 40\npress middle\n");
  MAUSSTATUS();
  EXPECT_EQ(MAUSX, 30);
  EXPECT_EQ(MAUSY, 40);
  EXPECT_EQ(MAUS_STATUS, 0);
  MAUSSTATUS();
  EXPECT_EQ(MAUS_STATUS, 4);
}

TEST_F(Maus, WarteMausZeroReturnsAtOnceWithoutButtons) {
  Start("", Options(true, 1));  // a second poll would end the run
  WARTE_MAUS(0);
  EXPECT_EQ(MAUS_STATUS, 0);
}

// WARTE_MAUS(1) wants the left button alone: the right click (2) and left with right (3) are
// passed over, so the position read is that of the last click.
TEST_F(Maus, WarteMausOneIgnoresOtherButtons) {
  Start("click 5 5 right\nidle 1\npress left right\nrelease\nclick 70 80\n");
  WARTE_MAUS(0);
  WARTE_MAUS(1);
  EXPECT_EQ(MAUSX, 70);
  EXPECT_EQ(MAUSY, 80);
}

TEST_F(Maus, WarteEndsOnAnyButtonOrKey) {
  struct Case {
    const char* script;
    int status;
  };
  const Case cases[] = {{"idle 2\npress left\n", 1},  {"idle 2\npress right\n", 2},
                        {"idle 2\npress middle\n", 4}, {"idle 2\npress left right\n", 3},
                        {"idle 2\nkey a\n", 0},       {"idle 2\nkey pgdn\n", 0}};
  for (const Case& c : cases) {
    Start(c.script, Options(true, 0));
    MAUSEINSATZ();
    WARTE();
    EXPECT_EQ(MAUS_STATUS, c.status) << c.script;
    // A key that ends the wait is also taken from the queue, so it cannot reach whatever reads
    // keys next.
    EXPECT_EQ(platform::PendingKeys(), 0) << c.script;
  }
}

TEST_F(Maus, WarteWithoutMouseWaitsForAKey) {
  Start("press left\nkey b\n", Options(false, 0));
  MAUSEINSATZ();
  WARTE();
  EXPECT_EQ(MAUS_STATUS, 0);
  EXPECT_TRUE(platform::ScriptDone());
}

TEST_F(Maus, Warte0WaitsForTheHeldButtonFirst) {
  const char* script = "press left\nidle 3\nrelease\npress right\n";
  // WARTE alone returns at once: the left button is still held.
  Start(script);
  MAUSEINSATZ();
  // Reading the state here takes up the press, so the left button is already down when WARTE
  // begins.
  MAUSSTATUS();
  WARTE();
  EXPECT_EQ(MAUS_STATUS, 1);
  // WARTE0 first waits for the release, then for the new press.
  Start(script, Options(true, 0));
  MAUSEINSATZ();
  MAUSSTATUS();
  WARTE0();
  EXPECT_EQ(MAUS_STATUS, 2);
}

}  // namespace

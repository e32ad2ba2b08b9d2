// The process runner's cancel: the program and what it started end, nothing
// is left running, and a program that ignores SIGTERM is killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/process.h"
#include "tests/prozesse.h"

namespace {

namespace fs = std::filesystem;

using prozess_test::Laeuft;

// Writes a shell script that records its own pid and the pid of a child it
// starts, then waits for the child.
fs::path Skript(const fs::path& ordner, bool term_ignorieren) {
  fs::create_directories(ordner);
  const fs::path skript = ordner / "haengt.sh";
  std::ofstream aus(skript);
  if (term_ignorieren) aus << "trap '' TERM\n";
  aus << "sleep 3600 &\n"
      << "echo $! > " << (ordner / "kind").string() << "\n"
      << "echo $$ > " << (ordner / "selbst").string() << "\n"
      << "wait\n";
  return skript;
}

pid_t LiesPid(const fs::path& datei) {
  for (int i = 0; i < 200; ++i) {
    std::ifstream ein(datei);
    pid_t pid = 0;
    if (ein >> pid && pid > 0) return pid;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 0;
}

TEST(ProcessTest, CancelEndsTheProgramAndItsChildren) {
  for (const bool ignorieren : {false, true}) {
    SCOPED_TRACE(ignorieren ? "SIGTERM ignored" : "SIGTERM honoured");
    const fs::path ordner = fs::temp_directory_path() /
                            ("tsp_process_" + std::to_string(getpid()) + (ignorieren ? "_i" : "_t"));
    fs::remove_all(ordner);
    const fs::path skript = Skript(ordner, ignorieren);
    std::atomic<bool> abbruch{false};
    std::string ausgabe = "alt";
    platform::RunStatus status = platform::RunStatus::Ended;
    std::thread lauf([&] { status = platform::RunProgramCancellable("sh " + skript.string(), ausgabe, abbruch); });
    const pid_t selbst = LiesPid(ordner / "selbst");
    const pid_t kind = LiesPid(ordner / "kind");
    ASSERT_GT(selbst, 0);
    ASSERT_GT(kind, 0);
    EXPECT_TRUE(Laeuft(kind));
    const auto start = std::chrono::steady_clock::now();
    abbruch = true;
    lauf.join();
    const auto dauer = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(status, platform::RunStatus::Cancelled);
    EXPECT_TRUE(ausgabe.empty());
    // The runner reaped its own child; the grandchild got the group's signal.
    EXPECT_FALSE(Laeuft(selbst));
    for (int i = 0; i < 100 && Laeuft(kind); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(Laeuft(kind));
    // Only the program that ignores SIGTERM waits for the kill.
    EXPECT_EQ(dauer >= std::chrono::seconds(2), ignorieren);
    fs::remove_all(ordner);
  }
}

TEST(ProcessTest, UncancelledRunsReadTheWholeOutput) {
  std::atomic<bool> abbruch{false};
  std::string ausgabe;
  EXPECT_EQ(platform::RunProgramCancellable("printf a\\nb", ausgabe, abbruch), platform::RunStatus::Ended);
  EXPECT_EQ(ausgabe, "a\nb");
  EXPECT_EQ(platform::RunProgramCancellable("kein-solches-programm-xyz", ausgabe, abbruch),
            platform::RunStatus::NotStarted);
  EXPECT_TRUE(ausgabe.empty());
}

// A program that ends while something it started in the background still
// holds its output: the answer is what it wrote, the run ends with it (an
// endless wait here would hang the test), and what it left is stopped.
TEST(ProcessTest, BackgroundChildDoesNotHoldTheOutput) {
  const fs::path ordner = fs::temp_directory_path() / ("tsp_process_" + std::to_string(getpid()) + "_b");
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  const fs::path skript = ordner / "hinten.sh";
  std::ofstream(skript) << "echo 1 2 3 1\nsleep 3600 &\necho $! > " << (ordner / "kind").string() << "\n";
  std::atomic<bool> abbruch{false};
  std::string ausgabe;
  EXPECT_EQ(platform::RunProgramCancellable("sh " + skript.string(), ausgabe, abbruch), platform::RunStatus::Ended);
  EXPECT_EQ(ausgabe, "1 2 3 1\n");
  const pid_t kind = LiesPid(ordner / "kind");
  ASSERT_GT(kind, 0);
  for (int i = 0; i < 200 && Laeuft(kind); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(Laeuft(kind));
  fs::remove_all(ordner);
}

}  // namespace

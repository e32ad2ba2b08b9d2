// tsp-batch stopped from outside: a time limit and Ctrl-C cancel the run,
// the external program of method 40 is ended and reaped, the loaded tour is
// reported unchanged and nothing is saved; a run within its limit is as
// without one.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/dateien.h"
#include "tests/prozesse.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kBeispiel = std::string(TSP_BATCH_DATEN) + "/beispiel.tsp";

using datei_test::LiesDatei;
using prozess_test::Laeuft;

// The first child of `eltern`, 0 when it has none.
pid_t Kind(pid_t eltern) {
  const std::vector<pid_t> k = prozess_test::Kinder(eltern);
  return k.empty() ? 0 : k.front();
}

class Zeitgrenze : public datei_test::MitOrdner {
 protected:
  Zeitgrenze() : MitOrdner("tsp_batch_zeit") {}

  // Starts tsp-batch with stdout and stderr into files of the directory.
  pid_t Starte(const std::vector<std::string>& args) const {
    std::vector<std::string> alle{TSP_BATCH};
    alle.insert(alle.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, (dir_ / "aus").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, (dir_ / "fehler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, TSP_BATCH, &fa, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    return pid;
  }

  static int Ende(pid_t pid) {
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Aus() const { return LiesDatei(dir_ / "aus"); }
  std::string Fehler() const { return LiesDatei(dir_ / "fehler"); }

  // The cancelled run's report: one JSON line, the loaded tour, nothing saved.
  void PruefeAbgebrochen() const {
    const std::string aus = Aus();
    ASSERT_EQ(std::count(aus.begin(), aus.end(), '\n'), 1) << aus;
    const Json j = Json::parse(aus);
    EXPECT_EQ(j["method"], 40);
    EXPECT_EQ(j["cancelled"], true);
    EXPECT_EQ(j["tour"], Json::parse("[1,2,3,1]"));
    EXPECT_FALSE(fs::exists(dir_ / "erg.tsp"));
    EXPECT_EQ(Fehler(), "");  // stderr is no terminal: no progress line
  }
};

TEST_F(Zeitgrenze, LimitCancelsTheExternalProgramWithStatus3) {
  const pid_t pid = Starte({"solve", kBeispiel, "--method", "40", "--start", "1", "--command", "sleep 3600",
                            "--time-limit", "0.3", "--save", (dir_ / "erg.tsp").string()});
  pid_t schlaf = 0;
  while ((schlaf = Kind(pid)) == 0 && Laeuft(pid)) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(Ende(pid), 3) << Fehler();
  ASSERT_GT(schlaf, 0);
  EXPECT_FALSE(Laeuft(schlaf));
  PruefeAbgebrochen();
}

TEST_F(Zeitgrenze, CtrlCCancelsAndEndsWithStatus130) {
  const pid_t pid = Starte({"solve", kBeispiel, "--method", "40", "--command", "sleep 3600", "--save",
                            (dir_ / "erg.tsp").string()});
  pid_t schlaf = 0;
  while ((schlaf = Kind(pid)) == 0) std::this_thread::sleep_for(5ms);
  ASSERT_EQ(kill(pid, SIGINT), 0);
  EXPECT_EQ(Ende(pid), 130) << Fehler();
  EXPECT_FALSE(Laeuft(schlaf));
  PruefeAbgebrochen();
}

TEST_F(Zeitgrenze, RunWithinItsLimitIsAsWithoutOne) {
  std::string ohne;
  for (const char* grenze : {"", "600"}) {
    std::vector<std::string> args{"solve", kBeispiel, "--method", "6", "--start", "2"};
    if (*grenze) args.insert(args.end(), {"--time-limit", grenze});
    EXPECT_EQ(Ende(Starte(args)), 0) << Fehler();
    Json j = Json::parse(Aus());
    EXPECT_FALSE(j.contains("cancelled"));
    j.erase("seconds");
    if (ohne.empty()) ohne = j.dump();
    else EXPECT_EQ(j.dump(), ohne);
    EXPECT_EQ(Fehler(), "");
  }
}

TEST_F(Zeitgrenze, LimitMustBeAPositiveNumberOfSeconds) {
  for (const char* grenze : {"0", "-1", "abc", "1s", "nan"}) {
    EXPECT_EQ(Ende(Starte({"solve", kBeispiel, "--method", "6", "--time-limit", grenze})), 2) << grenze;
    EXPECT_NE(Fehler().find("--time-limit"), std::string::npos) << Fehler();
  }
}

}  // namespace

// Every long method looks at its cancel flag often: a run stopped by the
// limit ends soon after it, with the loaded (here: no) tour and status 3.
TEST_F(Zeitgrenze, LongMethodsStopSoonAfterTheLimit) {
  // 75 cities spread over a TSPLIB map: no method below finishes in a second.
  std::ofstream karte(dir_ / "m75.tsp");
  karte << "NAME : m75\nTYPE : TSP\nDIMENSION : 75\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n";
  unsigned x = 12345;
  for (int i = 1; i <= 75; ++i) {
    x = x * 1103515245u + 12345u;
    const unsigned a = (x >> 8) % 1000;
    x = x * 1103515245u + 12345u;
    karte << i << ' ' << a << ' ' << (x >> 8) % 1000 << '\n';
  }
  karte << "EOF\n";
  karte.close();
  struct Fall {
    std::vector<std::string> args;
  };
  const Fall faelle[] = {{{"--method", "4"}},
                         {{"--method", "5", "--tries", "2000000000"}},
                         {{"--method", "30"}}};
  for (const Fall& f : faelle) {
    std::vector<std::string> args{"solve", (dir_ / "m75.tsp").string(), "--time-limit", "0.3"};
    args.insert(args.end(), f.args.begin(), f.args.end());
    SCOPED_TRACE(f.args[1]);
    const auto beginn = std::chrono::steady_clock::now();
    EXPECT_EQ(Ende(Starte(args)), 3) << Fehler();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    // 0.3 s to run, 0.2 s to stop, the rest for loading under a sanitizer.
    EXPECT_LT(s, 1.2);
    const Json j = Json::parse(Aus());
    EXPECT_EQ(j["cancelled"], true);
    EXPECT_EQ(j["tour"], Json::array());
  }
}

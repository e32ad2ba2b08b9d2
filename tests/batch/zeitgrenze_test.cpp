// tsp-batch stopped from outside: a time limit, Ctrl-C and SIGTERM cancel the
// run, the external program of method 40 is ended and reaped, the loaded
// tour is reported unchanged and nothing is saved; every command stopped by
// a signal prints what it has and leaves no temporary file; a run within its
// limit is as without one.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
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

// Whether `pid` has its own handlers for SIGINT and SIGTERM yet (the caught
// signals of /proc/PID/status): before that, either signal would end it by
// its default action, which says nothing about the command.
bool FaengtSignale(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string zeile;
  while (std::getline(status, zeile)) {
    if (zeile.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long maske = std::stoull(zeile.substr(7), nullptr, 16);
    const unsigned long long beide = (1ULL << (SIGINT - 1)) | (1ULL << (SIGTERM - 1));
    return (maske & beide) == beide;
  }
  return false;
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

  // The cancelled run's report: one JSON line, the loaded tour, nothing saved;
  // its seconds in whole milliseconds as those of a finished run.
  void PruefeAbgebrochen() const {
    const std::string aus = Aus();
    ASSERT_EQ(std::count(aus.begin(), aus.end(), '\n'), 1) << aus;
    EXPECT_TRUE(std::regex_search(aus, std::regex(R"("seconds":[0-9]+\.[0-9]{1,3},)"))) << aus;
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

// The JSON lines of a text; fails on a line cut short.
std::vector<Json> Zeilen(const std::string& text) {
  std::vector<Json> z;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);) {
    Json j = Json::parse(zeile, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << zeile;
    z.push_back(std::move(j));
  }
  EXPECT_TRUE(text.empty() || text.back() == '\n');
  return z;
}

// SIGINT and SIGTERM into every long-running command while it is at work
// (an external program running, a search under way, a FIFO being written):
// the status of the signal, what the command had so far on stdout, no file
// written, no temporary file anywhere.
TEST_F(Zeitgrenze, SignalsCancelEveryCommand) {
  const std::string e = (dir_ / "e.tsp").string();
  fs::copy_file(kBeispiel, e);
  // 75 cities on a 15 x 5 grid: no tour reaches the one-tree bound (an odd
  // grid has no tour of unit steps only) and a great many tours tie, so the
  // search for the proof is vast (none within a minute where it was tried,
  // and optimum searches on one thread whatever the machine has).
  const std::string hart = (dir_ / "gitter75.tsp").string();
  {
    std::ofstream gitter(hart);
    gitter << "NAME : gitter75\nTYPE : TSP\nDIMENSION : 75\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n";
    for (int i = 0; i < 75; ++i) gitter << i + 1 << ' ' << 20 + 60 * (i % 15) << ' ' << 20 + 60 * (i / 15) << '\n';
    gitter << "EOF\n";
  }
  const fs::path satz = dir_ / "satz";
  const auto kind_da = [](pid_t pid) {
    while (Kind(pid) == 0 && Laeuft(pid)) std::this_thread::sleep_for(5ms);
  };
  const std::vector<std::string> schlaf = {"--method", "40", "--command", "sleep 3600"};
  const auto mit = [&](std::vector<std::string> a) {
    a.insert(a.end(), schlaf.begin(), schlaf.end());
    return a;
  };
  int fifo_leser = -1;
  struct Fall {
    const char* name;
    std::vector<std::string> args;
    std::function<void(pid_t)> bereit;  // returns once the command is at work
    std::function<void(const std::string& aus)> pruefe;  // stdout
  };
  const auto abgebrochen = [](const std::string& aus) {
    const std::vector<Json> z = Zeilen(aus);
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.back()["cancelled"], true);
    EXPECT_EQ(z.back()["tour"], Json::parse("[1,2,3,1]"));
  };
  const std::vector<Fall> faelle = {
      {"solve", mit({"solve", e, "--save", (dir_ / "erg.tsp").string()}), kind_da,
       [&](const std::string& aus) {
         abgebrochen(aus);
         EXPECT_EQ(Zeilen(aus).size(), 1u);
       }},
      {"trace", mit({"trace", e}), kind_da, abgebrochen},
      // The run is over, its save blocks in a FIFO nobody reads: a cancel, no
      // failure of the file, and no line.
      {"solve --save into a full FIFO", {"solve", hart, "--method", "6", "--start", "1", "--save", (satz / "inst1.tsp").string()},
       [&](pid_t pid) {
         int drin = 0;
         while (::ioctl(fifo_leser, FIONREAD, &drin) == 0 && drin < 4096 && Laeuft(pid))
           std::this_thread::sleep_for(5ms);
       },
       [](const std::string& aus) { EXPECT_EQ(aus, ""); }},
      {"animate", mit({"animate", e, (dir_ / "a.gif").string()}), kind_da, abgebrochen},
      // Into the search: the handlers are there (a sanitizer build starts
      // slowly), then 300 ms into the proof of the grid.
      {"optimum", {"optimum", hart},
       [](pid_t pid) {
         while (!FaengtSignale(pid) && Laeuft(pid)) std::this_thread::sleep_for(5ms);
         std::this_thread::sleep_for(300ms);
       },
       [](const std::string& aus) {
         const std::vector<Json> z = Zeilen(aus);
         ASSERT_EQ(z.size(), 1u);
         EXPECT_EQ(z[0]["proved"], false);
         EXPECT_EQ(z[0]["cancelled"], true);
         EXPECT_EQ(z[0]["tour"].size(), 76u);
       }},
      {"compare table",
       {"compare", e, "--methods", "6,40", "--command", "sleep 3600", "--chart", (dir_ / "c.png").string()}, kind_da,
       [](const std::string& aus) {
         EXPECT_NE(aus.find("TSP: Nearest Neighbour"), std::string::npos) << aus;
         EXPECT_EQ(aus.find("Externes Programm"), std::string::npos) << aus;
         EXPECT_NE(aus.find("Cut short by SIG"), std::string::npos) << aus;
       }},
      {"compare json", {"compare", e, "--methods", "6,40", "--command", "sleep 3600", "--format", "json"}, kind_da,
       [](const std::string& aus) {
         const std::vector<Json> z = Zeilen(aus);
         ASSERT_EQ(z.size(), 3u);
         EXPECT_EQ(z[0]["method"], 6);
         EXPECT_EQ(z[1]["summary"], true);
         EXPECT_EQ(z[2]["cancelled"], true);
       }},
      // generate writes its set at the end: the FIFO among its names blocks
      // there, before any file is renamed.
      {"generate",
       {"generate", satz.string(), "--kind", "map", "--cities", "75", "--count", "3", "--seed", "1", "--force"},
       [&](pid_t pid) {
         int drin = 0;
         while (::ioctl(fifo_leser, FIONREAD, &drin) == 0 && drin < 4096 && Laeuft(pid))
           std::this_thread::sleep_for(5ms);
       },
       [&](const std::string& aus) {
         EXPECT_EQ(aus, "");
         EXPECT_EQ(LiesDatei(satz / "inst0.tsp"), "alt\n");
         EXPECT_FALSE(fs::exists(satz / "inst2.tsp"));
       }},
  };
  for (const Fall& f : faelle) {
#if defined(__SANITIZE_THREAD__)
    // The thread sanitizer's runtime holds back a signal that arrives outside
    // a call it counts as blocking and hands it to the program later; in the
    // write loop of generate (one thread, a full FIFO) it lost about one
    // signal in twenty (7 of 150 runs; the plain build none of 400). That
    // loop has no second thread for the sanitizer to watch: the plain and
    // the address-sanitizer runs test it.
    if (std::string_view(f.name) == "generate") continue;
#endif
    for (const int signal : {SIGINT, SIGTERM}) {
      SCOPED_TRACE(std::string(f.name) + (signal == SIGINT ? " SIGINT" : " SIGTERM"));
      fs::remove_all(satz);
      fs::create_directory(satz);
      std::ofstream(satz / "inst0.tsp") << "alt\n";
      ASSERT_EQ(::mkfifo((satz / "inst1.tsp").c_str(), 0644), 0);
      fifo_leser = ::open((satz / "inst1.tsp").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      ASSERT_GT(::fcntl(fifo_leser, F_SETPIPE_SZ, 4096), 0);

      const pid_t pid = Starte(f.args);
      f.bereit(pid);
      ASSERT_TRUE(Laeuft(pid)) << Fehler();
      ASSERT_EQ(kill(pid, signal), 0);
      EXPECT_EQ(Ende(pid), 128 + signal) << Fehler();
      ::close(fifo_leser);
      f.pruefe(Aus());
      for (const char* datei : {"erg.tsp", "a.gif", "c.png"}) EXPECT_FALSE(fs::exists(dir_ / datei)) << datei;
      for (const auto& d : fs::recursive_directory_iterator(dir_))
        EXPECT_NE(d.path().filename().string().rfind(".tsp.", 0), 0u) << d.path();
      EXPECT_EQ(Fehler().find("Fehler"), std::string::npos) << Fehler();
    }
  }
}

// compare cut short by SIGINT while its last run (an external program that
// never ends) is under way: every run that finished before is in the table,
// also when methods left out for the file (4: too many cities, 31: no tour)
// come before and after them; with --keep-partial their summary, chart and
// report are written, without it none.
TEST_F(Zeitgrenze, CutShortCompareKeepsEveryFinishedRun) {
  const fs::path satz = dir_ / "satz";
  ASSERT_EQ(Ende(Starte({"generate", satz.string(), "--kind", "map", "--cities", "12", "--count", "1", "--seed", "4"})), 0)
      << Fehler();
  const std::string karte = (satz / "inst0.tsp").string();  // 12 cities, no tour
  const auto datei = [&](const char* n) { return (dir_ / n).string(); };
  for (const bool behalten : {false, true}) {
    SCOPED_TRACE(behalten ? "--keep-partial" : "without --keep-partial");
    std::vector<std::string> args = {"compare", karte, "--methods", "4,6,31,30,40", "--command", "sleep 3600",
                                     "--threads", "1", "--format", "json", "--summary-csv", datei("s.csv"),
                                     "--chart", datei("c.svg"), "--report", datei("r.html")};
    if (behalten) args.push_back("--keep-partial");
    const pid_t pid = Starte(args);
    pid_t schlaf = 0;
    while ((schlaf = Kind(pid)) == 0 && Laeuft(pid)) std::this_thread::sleep_for(5ms);
    ASSERT_GT(schlaf, 0) << Fehler();
    ASSERT_EQ(kill(pid, SIGINT), 0);
    EXPECT_EQ(Ende(pid), 130) << Fehler();
    EXPECT_FALSE(Laeuft(schlaf));

    const std::vector<Json> z = Zeilen(Aus());
    std::vector<int> laeufe, summen;
    for (const Json& j : z) {
      if (j.contains("cancelled")) continue;
      (j.contains("summary") ? summen : laeufe).push_back(j["method"].get<int>());
    }
    EXPECT_EQ(laeufe, (std::vector<int>{6, 30})) << Aus();
    EXPECT_EQ(summen, (std::vector<int>{6, 30})) << Aus();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.back(), Json::parse(R"({"cancelled":true,"signal":"SIGINT"})"));
    for (const char* notiz : {"method 4 left out", "method 31 left out", "cancelled by SIGINT: 2 runs finished"})
      EXPECT_NE(Fehler().find(notiz), std::string::npos) << notiz << "\n" << Fehler();
    EXPECT_EQ(Fehler().find("Fehler"), std::string::npos) << Fehler();
    EXPECT_EQ(fs::exists(datei("s.csv")), behalten);
    EXPECT_EQ(fs::exists(datei("c.svg")), behalten);
    EXPECT_EQ(fs::exists(datei("r.html")), behalten);
    if (behalten) {
      const std::string csv = LiesDatei(datei("s.csv"));
      EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3) << csv;
      EXPECT_NE(csv.find(",6,TSP: Nearest Neighbour,1,"), std::string::npos) << csv;
      EXPECT_NE(csv.find(",30,TSP: Branch and Bound,1,1,"), std::string::npos) << csv;
      EXPECT_EQ(LiesDatei(datei("c.svg")).rfind("<?xml", 0), 0u);
      const std::string bericht = LiesDatei(datei("r.html"));
      EXPECT_NE(bericht.find("TSP: Nearest Neighbour"), std::string::npos);
      EXPECT_NE(bericht.find("TSP: Branch and Bound"), std::string::npos);
    }
    for (const auto& d : fs::recursive_directory_iterator(dir_))
      EXPECT_NE(d.path().filename().string().rfind(".tsp.", 0), 0u) << d.path();
  }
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
                         {{"--method", "30"}},
                         {{"--method", "30", "--threads", "1"}},
                         {{"--method", "30", "--threads", "8"}}};
  for (const Fall& f : faelle) {
    std::vector<std::string> args{"solve", (dir_ / "m75.tsp").string(), "--time-limit", "0.3"};
    args.insert(args.end(), f.args.begin(), f.args.end());
    SCOPED_TRACE(f.args.size() > 2 ? f.args[1] + " on " + f.args[3] + " threads" : f.args[1]);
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

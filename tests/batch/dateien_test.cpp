// Files a user can trust, tried with the built tsp-batch: every command that
// writes a file against every kind of target (a file, a missing folder, a
// device, a FIFO with and without a reader, a directory, a file size limit),
// the bounded reader against endless input, method 40 with programs that give
// no answer, and the messages of wrong numbers and names.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <atomic>
#include <csignal>
#include <map>
#include <thread>

#include "tests/batch/batch_lauf.h"

namespace {

struct Lauf {
  int status = -1;
  std::string aus, fehler;
};

// Runs tsp-batch with ARGS; standard output goes to AUS (a path) or, when
// empty, is captured like standard error through a pipe (a pipe knows no
// file size limit). GRENZE > 0 limits the size of every file it writes,
// SPEICHER > 0 its address space.
Lauf Starten(const std::vector<std::string>& args, const std::string& aus = "", rlim_t grenze = 0,
             rlim_t speicher = 0) {
  std::vector<std::string> woerter = {TSP_BATCH};
  woerter.insert(woerter.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : woerter) argv.push_back(w.data());
  argv.push_back(nullptr);
  int raus[2], rfehler[2];
  if (::pipe2(raus, O_CLOEXEC) != 0 || ::pipe2(rfehler, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only what is safe between fork and exec.
    if (grenze > 0) {
      const struct rlimit r = {grenze, grenze};
      ::setrlimit(RLIMIT_FSIZE, &r);
    }
    if (speicher > 0) {
      const struct rlimit r = {speicher, speicher};
      ::setrlimit(RLIMIT_AS, &r);
    }
    if (aus.empty()) {
      ::dup2(raus[1], STDOUT_FILENO);
    } else {
      const int fd = ::open(aus.c_str(), O_WRONLY);
      ::dup2(fd, STDOUT_FILENO);
    }
    ::dup2(rfehler[1], STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(raus[1]);
  ::close(rfehler[1]);
  Lauf l;
  pollfd p[2] = {{raus[0], POLLIN, 0}, {rfehler[0], POLLIN, 0}};
  std::string* ziel[2] = {&l.aus, &l.fehler};
  int offen = 2;
  while (offen > 0 && ::poll(p, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (p[i].fd < 0 || p[i].revents == 0) continue;
      char b[4096];
      const ssize_t n = ::read(p[i].fd, b, sizeof b);
      if (n > 0) {
        ziel[i]->append(b, static_cast<std::size_t>(n));
      } else {
        ::close(p[i].fd);
        p[i].fd = -1;
        --offen;
      }
    }
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  l.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  return l;
}

// Reads a FIFO while a command writes into it: opened before the command
// starts (so the writer finds a reader), read until the command has ended
// and the FIFO is drained.
class FifoLeser {
 public:
  explicit FifoLeser(const std::string& pfad) : fd_(::open(pfad.c_str(), O_RDONLY | O_NONBLOCK)) {
    faden_ = std::thread([this] {
      char b[4096];
      for (;;) {
        const bool ende = fertig_.load();
        const ssize_t n = ::read(fd_, b, sizeof b);
        if (n > 0) {
          text_.append(b, static_cast<std::size_t>(n));
        } else if (n == 0 && ende) {
          return;
        } else {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }
    });
  }
  std::string Ende() {
    fertig_ = true;
    faden_.join();
    ::close(fd_);
    return text_;
  }

 private:
  int fd_;
  std::atomic<bool> fertig_{false};
  std::string text_;
  std::thread faden_;
};

class Dateien : public Batch {
 protected:
  static void SetUpTestSuite() { std::signal(SIGPIPE, SIG_IGN); }
};

enum class ZIEL {
  DATEI,
  OHNE_ORDNER,
  GERAET_VOLL,
  GERAET_NULL,
  FIFO_OHNE_LESER,
  FIFO_MIT_LESER,
  ORDNER,
  GRENZE,
  LINK_INS_LEERE,
  LINK_IM_KREIS,
  STANDARDAUSGABE,  // /dev/stdout, a pipe
  FD1               // /proc/self/fd/1, the same pipe
};

struct Zielfall {
  ZIEL art;
  const char* name;
  int status;
  const char* grund;  // in the message after the file name; "" on success
  bool vorher;        // found before anything runs (compare prints no table)
};

// Every writer against every kind of target: exit status, the message naming
// the file and its reason, and the target afterwards (an existing file as it
// was, a device or FIFO still one, no temporary file left behind).
TEST_F(Dateien, EveryWriterAgainstEveryTarget) {
  const std::string burma = std::string(TSP_BATCH_DATEN) + "/../../data/tsplib/burma14.tsp";
  // The other file of a two-file command goes to /dev/null, which is written
  // in place and knows no size limit, so the target is what is tried.
  struct Schreiber {
    const char* name;
    std::vector<std::string> (*args)(const std::string& ziel, const std::string& burma);
    const char* kennung;  // what the file holds
  };
  const Schreiber schreiber[] = {
      {"import", [](const std::string& z, const std::string& b) { return std::vector<std::string>{"import", b, z}; },
       "#TSP V4.01"},
      {"solve --save",
       [](const std::string& z, const std::string&) {
         return std::vector<std::string>{"solve", kBeispiel, "--method", "6", "--start", "1", "--save", z};
       },
       "#TSP V4.01"},
      {"export", [](const std::string& z, const std::string&) { return std::vector<std::string>{"export", kBeispiel, z}; },
       "EDGE_WEIGHT_SECTION"},
      {"export --tour",
       [](const std::string& z, const std::string&) {
         return std::vector<std::string>{"export", kBeispiel, "/dev/null", "--tour", z};
       },
       "TOUR_SECTION"},
      {"render", [](const std::string& z, const std::string&) { return std::vector<std::string>{"render", kBeispiel, z}; },
       "\x89PNG"},
      {"render --svg",
       [](const std::string& z, const std::string&) {
         return std::vector<std::string>{"render", kBeispiel, "/dev/null", "--svg", z};
       },
       "\x89PNG"},  // a name without .svg gets PNG
      {"compare --chart",
       [](const std::string& z, const std::string&) {
         return std::vector<std::string>{"compare", kBeispiel, "--methods", "6", "--chart", z};
       },
       "\x89PNG"},
      {"compare --chart-time",
       [](const std::string& z, const std::string&) {
         return std::vector<std::string>{"compare", kBeispiel, "--methods", "6", "--chart-time", z};
       },
       "\x89PNG"},
      {"compare --summary-csv",
       [](const std::string& z, const std::string&) {
         return std::vector<std::string>{"compare", kBeispiel, "--methods", "6", "--summary-csv", z};
       },
       "cities,method,title"},
      {"compare --report",
       [](const std::string& z, const std::string&) {
         return std::vector<std::string>{"compare", kBeispiel, "--methods", "6", "--report", z};
       },
       "<!DOCTYPE html>"},
  };
  const Zielfall ziele[] = {
      {ZIEL::DATEI, "file", 0, "", false},
      {ZIEL::OHNE_ORDNER, "missing folder", 1, "Ordner nicht vorhanden", true},
      {ZIEL::GERAET_VOLL, "full device", 1, "kein Platz auf dem Datenträger", false},
      {ZIEL::GERAET_NULL, "null device", 0, "", false},
      {ZIEL::FIFO_OHNE_LESER, "FIFO without reader", 1, "FIFO ohne Leser", false},
      {ZIEL::FIFO_MIT_LESER, "FIFO with reader", 0, "", false},
      {ZIEL::ORDNER, "directory", 1, "ist ein Ordner", true},
      {ZIEL::GRENZE, "file size limit", 1, "Datei zu groß (Grenze der Dateigröße)", false},
      {ZIEL::LINK_INS_LEERE, "link to a file not there yet", 0, "", false},
      {ZIEL::LINK_IM_KREIS, "link to itself", 1, "zu viele symbolische Verweise", true},
      {ZIEL::STANDARDAUSGABE, "/dev/stdout as a pipe", 0, "", false},
      {ZIEL::FD1, "/proc/self/fd/1 as a pipe", 0, "", false},
  };
  const std::string alt = "alter Inhalt\n";
  int nr = 0;
  for (const Schreiber& s : schreiber) {
    for (const Zielfall& z : ziele) {
      SCOPED_TRACE(std::string(s.name) + " -> " + z.name);
      const fs::path ordner = dir_ / ("fall" + std::to_string(++nr));
      fs::create_directory(ordner);
      fs::path ziel = ordner / "ziel";
      switch (z.art) {
        case ZIEL::DATEI:
        case ZIEL::GRENZE:
          std::ofstream(ziel) << alt;
          break;
        case ZIEL::OHNE_ORDNER:
          ziel = ordner / "fehlt" / "ziel";
          break;
        case ZIEL::GERAET_VOLL:
        case ZIEL::GERAET_NULL: {
          const dev_t geraet = z.art == ZIEL::GERAET_VOLL ? makedev(1, 7) : makedev(1, 3);
          const int fd = ::mknod(ziel.c_str(), S_IFCHR | 0666, geraet) == 0 ? ::open(ziel.c_str(), O_WRONLY) : -1;
          if (fd < 0) {
            // Not root, or a file system mounted without devices.
            std::cerr << "skipped: " << s.name << " -> " << z.name << '\n';
            continue;
          }
          ::close(fd);
          break;
        }
        case ZIEL::FIFO_OHNE_LESER:
        case ZIEL::FIFO_MIT_LESER:
          ASSERT_EQ(::mkfifo(ziel.c_str(), 0644), 0);
          break;
        case ZIEL::ORDNER:
          fs::create_directory(ziel);
          std::ofstream(ziel / "drin") << alt;
          break;
        case ZIEL::LINK_INS_LEERE:
          fs::create_symlink("../" + ordner.filename().string() + "_echt", ziel);
          break;
        case ZIEL::LINK_IM_KREIS:
          fs::create_symlink("ziel", ziel);
          break;
        case ZIEL::STANDARDAUSGABE:
          ziel = "/dev/stdout";
          break;
        case ZIEL::FD1:
          ziel = "/proc/self/fd/1";
          break;
      }
      std::optional<FifoLeser> leser;
      if (z.art == ZIEL::FIFO_MIT_LESER) leser.emplace(ziel.string());
      const Lauf l = Starten(s.args(ziel.string(), burma), "", z.art == ZIEL::GRENZE ? 1 : 0);
      const std::string empfangen = leser ? leser->Ende() : "";

      EXPECT_EQ(l.status, z.status) << l.fehler;
      if (z.status == 0) {
        EXPECT_EQ(l.fehler.find("Fehler"), std::string::npos) << l.fehler;
      } else {
        EXPECT_EQ(l.fehler, "Fehler beim Speichern! " + ziel.string() + ": " + z.grund + "\n");
        // compare prints its table before it writes its files; what can be
        // told without writing is found before anything runs.
        if (z.vorher || std::string(s.name).rfind("compare", 0) != 0) {
          EXPECT_EQ(l.aus, "");
        }
      }
      struct stat st;
      const bool da = ::lstat(ziel.c_str(), &st) == 0;
      switch (z.art) {
        case ZIEL::DATEI:
          ASSERT_TRUE(da && S_ISREG(st.st_mode));
          EXPECT_NE(LiesDatei(ziel), alt);
          EXPECT_GT(st.st_size, 20);
          break;
        case ZIEL::GRENZE:
          ASSERT_TRUE(da && S_ISREG(st.st_mode));
          EXPECT_EQ(LiesDatei(ziel), alt);
          break;
        case ZIEL::OHNE_ORDNER:
          EXPECT_FALSE(fs::exists(ordner / "fehlt"));
          break;
        case ZIEL::GERAET_VOLL:
        case ZIEL::GERAET_NULL:
          EXPECT_TRUE(da && S_ISCHR(st.st_mode));
          break;
        case ZIEL::FIFO_OHNE_LESER:
          EXPECT_TRUE(da && S_ISFIFO(st.st_mode));
          break;
        case ZIEL::FIFO_MIT_LESER:
          EXPECT_TRUE(da && S_ISFIFO(st.st_mode));
          EXPECT_GT(empfangen.size(), 20u);
          break;
        case ZIEL::ORDNER:
          EXPECT_TRUE(da && S_ISDIR(st.st_mode));
          EXPECT_EQ(LiesDatei(ziel / "drin"), alt);
          break;
        case ZIEL::LINK_INS_LEERE: {
          // The link stays and the file it names is written.
          EXPECT_TRUE(da && S_ISLNK(st.st_mode));
          const fs::path echt = dir_ / (ordner.filename().string() + "_echt");
          EXPECT_TRUE(fs::is_regular_file(echt));
          EXPECT_GT(fs::file_size(echt), 20u);
          break;
        }
        case ZIEL::LINK_IM_KREIS:
          EXPECT_TRUE(da && S_ISLNK(st.st_mode));
          break;
        case ZIEL::STANDARDAUSGABE:
        case ZIEL::FD1:
          // Written into the pipe as into any FIFO.
          EXPECT_NE(l.aus.find(s.kennung), std::string::npos) << l.aus.substr(0, 200);
          break;
      }
      // Nothing but the target in its folder: no temporary file is left.
      for (const auto& e : fs::directory_iterator(ordner))
        EXPECT_EQ(e.path().filename(), "ziel") << e.path();
    }
  }
}

// No input larger than any instance file is read: /dev/zero and an endless
// generated stream end at once with the file named; a FIFO that carries a
// real instance still works.
TEST_F(Dateien, InputIsReadUpToABound) {
  const std::string aus = (dir_ / "aus").string();
  const std::vector<std::vector<std::string>> befehle = {
      {"solve", "@", "--method", "6"}, {"optimum", "@"},         {"export", "@", aus},
      {"render", "@", aus},            {"compare", "@"},         {"import", "@", aus},
  };
  for (const std::vector<std::string>& b : befehle) {
    for (const bool endlos_fifo : {false, true}) {
      SCOPED_TRACE(b[0] + (endlos_fifo ? " endless FIFO" : " /dev/zero"));
      std::string quelle = "/dev/zero";
      std::thread schreiber;
      std::atomic<bool> genug{false}, fertig{false};
      if (endlos_fifo) {
        quelle = (dir_ / "endlos").string();
        ASSERT_EQ(::mkfifo(quelle.c_str(), 0644), 0);
        schreiber = std::thread([quelle, &genug, &fertig] {
          const int fd = ::open(quelle.c_str(), O_WRONLY | O_CLOEXEC);
          // Looks like the start of an instance and never ends.
          std::string block = "75\n1\n";
          while (block.size() < 65536) block += "1.000 ";
          while (!genug.load() && ::write(fd, block.data(), block.size()) > 0) {
          }
          ::close(fd);
          fertig = true;
        });
      }
      std::vector<std::string> args = b;
      std::replace(args.begin(), args.end(), std::string("@"), quelle);
      const Lauf l = Starten(args);
      if (endlos_fifo) {
        // Lets the writer go: one that no reader ever reached waits in its
        // open, and one that the command left between two writes finds this
        // reader at its next one; both are read from until they have seen
        // that it is enough.
        genug = true;
        const int fd = ::open(quelle.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        char rest[65536];
        while (!fertig.load()) {
          if (::read(fd, rest, sizeof rest) <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        schreiber.join();
        ::close(fd);
        fs::remove(quelle);
      }
      EXPECT_EQ(l.status, 1) << l.fehler;
      EXPECT_NE(l.fehler.find(quelle + ": Datei größer als 4 MiB"), std::string::npos) << l.fehler;
      EXPECT_FALSE(fs::exists(aus));
    }
  }

  const std::string fifo = (dir_ / "instanz").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::thread schreiber([fifo] {
    const std::string text = LiesDatei(kBeispiel);
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
  });
  const Lauf l = Starten({"solve", fifo, "--method", "6", "--start", "1"});
  schreiber.join();
  EXPECT_EQ(l.status, 0) << l.fehler;
  EXPECT_EQ(Json::parse(l.aus)["length"], Json::parse(Starten({"solve", kBeispiel, "--method", "6", "--start", "1"}).aus)["length"]);
}

// Method 40 without an answer: exit 1, the reason, no result line, no file
// saved.
TEST_F(Dateien, ExternalProgramWithoutAnAnswerFails) {
  const std::string gespeichert = (dir_ / "nachher.tsp").string();
  const std::pair<std::string, std::string> faelle[] = {
      {"/nonexistent/prog", "Externes Programm nicht gefunden!"},
      {TSP_HELPER_ABSTURZ, "Externes Programm durch Signal 9 (SIGKILL) beendet!"},
      {std::string(TSP_HELPER_STUMM) + " 0", "Externes Programm gab keinen Weg aus!"},
      {TSP_HELPER_ENDLOS, "Externes Programm gab mehr als 32 MiB aus und wurde beendet!"},
  };
  for (const auto& [kommando, text] : faelle) {
    for (const char* start : {"1", ""}) {
      SCOPED_TRACE(kommando + " start " + start);
      std::vector<std::string> args = {"solve", kBeispiel, "--method", "40", "--command", kommando, "--save", gespeichert};
      if (*start) args.insert(args.end(), {"--start", start});
      const Lauf l = Starten(args);
      EXPECT_EQ(l.status, 1);
      EXPECT_EQ(l.aus, "");
      EXPECT_EQ(l.fehler, "tsp-batch: " + text + "\n");
      EXPECT_FALSE(fs::exists(gespeichert));
    }
  }
  const Lauf ohne = Starten({"solve", kBeispiel, "--method", "40"});
  EXPECT_EQ(ohne.status, 1);
  EXPECT_EQ(ohne.fehler, "tsp-batch: Kein externes Programm angegeben!\n");
}

// A write error on standard output is a failure with a message.
TEST_F(Dateien, FullStandardOutputFails) {
  const std::vector<std::vector<std::string>> befehle = {
      {"solve", kBeispiel, "--method", "6"}, {"optimum", kBeispiel}, {"compare", kBeispiel, "--methods", "6"},
      {"trace", kBeispiel, "--method", "6", "--start", "1"}, {"--help"}, {"export", "-h"}, {"--version"}, {"-V"}};
  for (const std::vector<std::string>& b : befehle) {
    SCOPED_TRACE(b[0]);
    const Lauf l = Starten(b, "/dev/full");
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.fehler, "tsp-batch: Fehler beim Schreiben der Standardausgabe: kein Platz auf dem Datenträger\n");
  }
}

// Every file below a folder: its bytes, a link's target, "<dir>" or
// "<fifo>", so that one comparison shows anything written, replaced or left.
std::map<std::string, std::string> Bestand(const fs::path& ordner) {
  std::map<std::string, std::string> b;
  for (const auto& e : fs::recursive_directory_iterator(ordner)) {
    const std::string name = e.path().lexically_relative(ordner).string();
    if (e.is_symlink()) {
      b[name] = "-> " + fs::read_symlink(e.path()).string();
    } else if (e.is_directory()) {
      b[name] = "<dir>";
    } else if (e.is_fifo()) {
      b[name] = "<fifo>";
    } else {
      b[name] = LiesDatei(e.path());
    }
  }
  return b;
}

// One file under two names, and a second file that fails after the first
// was written: refused or failed, and every file byte for byte as before
// (nothing written, no temporary left). Output = input and two outputs the
// same are usage errors found before anything runs (exit 2, both options
// named); an output that cannot be written takes the others with it (exit
// 1, the failed file named).
TEST_F(Dateien, ClashingOrFailingOutputsChangeNothing) {
  const fs::path k = dir_ / "k";
  fs::create_directory(k);
  const std::string e = (k / "e.tsp").string();
  fs::copy_file(kBeispiel, e);
  const std::string seeds = (k / "s.txt").string();
  std::ofstream(seeds) << "{\"file\":\"e.tsp\",\"kind\":\"map\",\"cities\":3,\"seed\":1}\n";
  fs::create_symlink("e.tsp", k / "link.tsp");
  std::ofstream(k / "alt.png") << "alt\n";
  fs::create_directories(k / "gen" / "inst1.tsp");
  std::ofstream(k / "gen" / "inst0.tsp") << "alt\n";
  const auto in = [&](const char* n) { return (k / n).string(); };
  const std::string x = in("x.tsp"), b = in("b.png"), q = in("q.svg"), z = in("z.csv"), a = in("a.gif");
  const std::string fehlt = (k / "nodir").string();
  const std::string nichts = in("nichts.tsp");  // no such input
  const auto kein_ordner = [&](const std::string& datei) {
    return "Fehler beim Speichern! " + fehlt + "/" + datei + ": Ordner nicht vorhanden\n";
  };

  struct Fall {
    std::vector<std::string> args;
    int status;
    std::string meldung;  // stderr, exactly for usage errors, a part of it otherwise
  };
  const auto benutzung = [](const std::string& t) { return "tsp-batch: " + t + " (see tsp-batch --help)\n"; };
  const std::vector<Fall> faelle = {
      // An output is an input.
      {{"render", e, e}, 2, benutzung("OUT.png " + e + " is the same file as FILE")},
      {{"render", e, b, "--svg", e}, 2, benutzung("--svg " + e + " is the same file as FILE")},
      {{"animate", e, e, "--method", "6"}, 2, benutzung("OUT.gif " + e + " is the same file as FILE")},
      {{"worked", e, e, "--method", "30"}, 2, benutzung("OUT.html " + e + " is the same file as FILE")},
      {{"import", e, e}, 2, benutzung("OUT " + e + " is the same file as IN")},
      {{"export", e, x, "--tour", e}, 2, benutzung("--tour " + e + " is the same file as IN")},
      {{"export", e, in("link.tsp")}, 2, benutzung("OUT " + in("link.tsp") + " is the same file as IN " + e)},
      {{"export", e, (k / "." / "e.tsp").string()}, 2,
       benutzung("OUT " + (k / "." / "e.tsp").string() + " is the same file as IN " + e)},
      {{"compare", e, "--methods", "6", "--report", e}, 2, benutzung("--report " + e + " is the same file as FILE")},
      {{"compare", e, "--methods", "6", "--report", seeds, "--seeds", seeds}, 2, benutzung("--report " + seeds + " is the same file as --seeds")},
      // Two outputs are one file, there already or not yet.
      {{"export", e, x, "--tour", x}, 2, benutzung("--tour " + x + " is the same file as OUT")},
      {{"export", e, x, "--tour", (k / "." / "x.tsp").string()}, 2,
       benutzung("--tour " + (k / "." / "x.tsp").string() + " is the same file as OUT " + x)},
      {{"render", e, b, "--svg", b}, 2, benutzung("--svg " + b + " is the same file as OUT.png")},
      {{"animate", e, a, "--method", "6", "--save", a}, 2, benutzung("--save " + a + " is the same file as OUT.gif")},
      {{"worked", e, in("w.html"), "--method", "30", "--picture", in("w.html")}, 2,
       benutzung("--picture " + in("w.html") + " is the same file as OUT.html")},
      {{"compare", e, "--methods", "6", "--chart", q, "--chart-time", q}, 2, benutzung("--chart-time " + q + " is the same file as --chart")},
      {{"compare", e, "--methods", "6", "--summary-csv", z, "--report", z}, 2, benutzung("--report " + z + " is the same file as --summary-csv")},
      {{"compare", e, "--methods", "6", "--chart", in("alt.png"), "--report", (k / ".." / "k" / "alt.png").string()}, 2,
       "is the same file as --chart"},
      // An output that cannot be written is found before the input is even
      // loaded, so before anything is computed.
      {{"solve", nichts, "--method", "6", "--save", fehlt + "/s.tsp"}, 1, kein_ordner("s.tsp")},
      {{"trace", nichts, "--method", "6", "--save", fehlt + "/s.tsp"}, 1, kein_ordner("s.tsp")},
      {{"animate", nichts, fehlt + "/a.gif", "--method", "6"}, 1, kein_ordner("a.gif")},
      {{"worked", nichts, in("w.html"), "--method", "30", "--picture", fehlt + "/w.png"}, 1, kein_ordner("w.png")},
      {{"compare", nichts, "--methods", "6", "--report", fehlt + "/r.html"}, 1, kein_ordner("r.html")},
      {{"render", nichts, fehlt + "/b.png"}, 1, kein_ordner("b.png")},
      {{"import", nichts, fehlt + "/i.tsp"}, 1, kein_ordner("i.tsp")},
      {{"export", nichts, x, "--tour", fehlt + "/x.tour"}, 1, kein_ordner("x.tour")},
      // One output fails after another was written.
      {{"export", e, x, "--tour", fehlt + "/x.tour"}, 1,
       "Fehler beim Speichern! " + fehlt + "/x.tour: Ordner nicht vorhanden\n"},
      {{"render", e, b, "--svg", fehlt + "/x.svg"}, 1,
       "Fehler beim Speichern! " + fehlt + "/x.svg: Ordner nicht vorhanden\n"},
      {{"animate", e, a, "--method", "6", "--start", "1", "--save", fehlt + "/s.tsp"}, 1,
       "Fehler beim Speichern! " + fehlt + "/s.tsp: Ordner nicht vorhanden\n"},
      {{"worked", e, in("w.html"), "--method", "30", "--picture", fehlt + "/w.png"}, 1,
       "Fehler beim Speichern! " + fehlt + "/w.png: Ordner nicht vorhanden\n"},
      {{"compare", e, "--methods", "6", "--chart", b, "--summary-csv", z, "--report", fehlt + "/r.html"}, 1,
       "Fehler beim Speichern! " + fehlt + "/r.html: Ordner nicht vorhanden\n"},
      {{"generate", in("gen"), "--kind", "map", "--cities", "5", "--count", "3", "--seed", "1", "--force"}, 1,
       "Fehler beim Speichern! " + in("gen") + "/inst1.tsp: ist ein Ordner\n"},
  };
  const auto vorher = Bestand(k);
  for (const Fall& f : faelle) {
    std::string zeile;
    for (const std::string& w : f.args) zeile += w + " ";
    SCOPED_TRACE(zeile);
    const Lauf l = Starten(f.args);
    EXPECT_EQ(l.status, f.status) << l.fehler;
    if (f.status == 2) {
      EXPECT_EQ(l.aus, "");
      if (f.meldung.back() == '\n') {
        EXPECT_EQ(l.fehler, f.meldung);
      } else {
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
      }
    } else {
      EXPECT_TRUE(l.fehler.size() >= f.meldung.size() &&
                  l.fehler.compare(l.fehler.size() - f.meldung.size(), std::string::npos, f.meldung) == 0)
          << l.fehler;
    }
    EXPECT_EQ(Bestand(k), vorher);
  }
  // solve --save onto its own input saves in place.
  EXPECT_EQ(Starten({"solve", e, "--method", "6", "--start", "1", "--save", e}).status, 0);
  EXPECT_NE(LiesDatei(e), LiesDatei(kBeispiel));

  const std::string burma = std::string(TSP_BATCH_DATEN) + "/../../data/tsplib/burma14.tsp";
  const Lauf l = Starten({"compare", burma, "--methods", "4,6"});
  EXPECT_EQ(l.status, 0);
  EXPECT_NE(l.fehler.find("method 4 left out: 14! orders are too many"), std::string::npos) << l.fehler;
}

// A compare in which nothing could be compared is a failure: no table, no
// file, a message.
TEST_F(Dateien, CompareWithoutAnyRunFails) {
  const std::string burma = std::string(TSP_BATCH_DATEN) + "/../../data/tsplib/burma14.tsp";
  const std::string bild = (dir_ / "c.png").string();
  const std::vector<std::vector<std::string>> faelle = {
      {"compare", burma, "--methods", "4", "--chart", bild},
      {"compare", kBeispiel, "--methods", "40", "--command", "/nonexistent/prog", "--chart", bild},
      {"compare", kBeispiel, "--methods", "40", "--format", "json", "--chart", bild},
  };
  for (const auto& args : faelle) {
    SCOPED_TRACE(args[3]);
    const Lauf l = Starten(args);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "");
    EXPECT_NE(l.fehler.find("tsp-batch: no run to compare"), std::string::npos) << l.fehler;
    EXPECT_FALSE(fs::exists(bild));
  }
}

// A FIFO whose reader goes away while the program writes: a write error with
// its reason (exit 1), not a death by SIGPIPE.
TEST_F(Dateien, FifoWhoseReaderStopsIsAWriteError) {
  const std::string fifo = (dir_ / "bild").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const int leser = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(leser, 0);
  // A small pipe fills at once, so the writer is seen waiting.
  ASSERT_GT(::fcntl(leser, F_SETPIPE_SZ, 4096), 0);
  std::thread zu([&] {
    int drin = 0;
    while (::ioctl(leser, FIONREAD, &drin) == 0 && drin < 4096)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::close(leser);
  });
  const Lauf l = Starten({"render", kBeispiel, fifo, "--scale", "4"});
  zu.join();
  EXPECT_EQ(l.status, 1);
  EXPECT_EQ(l.fehler, "Fehler beim Speichern! " + fifo + ": Leser beendet\n");
}

// trace of a search that takes very long on any machine (branch and bound on
// 75 map cities, one thread as trace runs it) into a pipe whose reader stops
// after a few bytes: the first failed write ends the command with its reason
// (exit 1), as every other command ends.
TEST_F(Dateien, TraceEndsWhenItsReaderHasGone) {
  const std::string karte = (dir_ / "karte").string();
  ASSERT_EQ(Starten({"generate", karte, "--kind", "map", "--cities", "75", "--count", "1", "--seed", "1000"}).status, 0);
  std::string arg[] = {TSP_BATCH, "trace", karte + "/inst0.tsp", "--method", "30"};
  char* argv[] = {arg[0].data(), arg[1].data(), arg[2].data(), arg[3].data(), arg[4].data(), nullptr};
  const std::string fehler = (dir_ / "fehler").string();
  int rohr[2];
  ASSERT_EQ(::pipe2(rohr, O_CLOEXEC), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(rohr[1], STDOUT_FILENO);
    const int fd = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, STDERR_FILENO);
    ::execv(argv[0], argv);
    ::_exit(127);
  }
  ::close(rohr[1]);
  std::string gelesen;
  char b[100];
  while (gelesen.size() < 100) {
    const ssize_t n = ::read(rohr[0], b, sizeof b - gelesen.size());
    if (n <= 0) break;
    gelesen.append(b, static_cast<std::size_t>(n));
  }
  ::close(rohr[0]);
  int st = 0;
  ASSERT_EQ(::waitpid(pid, &st, 0), pid);
  EXPECT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 1);
  EXPECT_EQ(gelesen.rfind("{\"step\":1,", 0), 0u) << gelesen;
  EXPECT_EQ(LiesDatei(fehler), "tsp-batch: Fehler beim Schreiben der Standardausgabe: Leser beendet\n");
}

// Out of memory (an address space too small for the picture asked for): a
// message that names what was running, exit 1, nothing written; the same
// command with a small picture runs under the same limit.
TEST_F(Dateien, OutOfMemoryNamesWhatRan) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers' shadow memory does not fit an address-space limit";
#endif
  const std::string bild = (dir_ / "b.png").string();
  // 24 MiB: the program and a picture of 800 x 600 fit, one eight times as
  // wide and high (30 MB of pixels alone) does not.
  const rlim_t grenze = rlim_t{24} << 20;
  const Lauf klein = Starten({"render", kBeispiel, bild}, "", 0, grenze);
  EXPECT_EQ(klein.status, 0) << klein.fehler;
  fs::remove(bild);
  const Lauf gross = Starten({"render", kBeispiel, bild, "--scale", "8"}, "", 0, grenze);
  EXPECT_EQ(gross.status, 1);
  EXPECT_EQ(gross.fehler, "tsp-batch: drawing " + bild + ": zu wenig Arbeitsspeicher\n");
  EXPECT_FALSE(fs::exists(bild));
}

// Names that are no UTF-8 still give valid JSON lines (the bytes replaced),
// and every file is written.
TEST_F(Dateien, NamesThatAreNoUtf8GiveValidJson) {
  const fs::path ordner = dir_ / "d\xff";
  const Lauf g = Starten({"generate", ordner.string(), "--kind", "map", "--cities", "5", "--count", "2", "--seed", "1"});
  EXPECT_EQ(g.status, 0) << g.fehler;
  EXPECT_TRUE(fs::exists(ordner / "inst0.tsp") && fs::exists(ordner / "inst1.tsp"));
  const Lauf c = Starten({"compare", (ordner / "inst0.tsp").string(), "--methods", "6", "--format", "json"});
  EXPECT_EQ(c.status, 0) << c.fehler;
  for (const std::string* aus : {&g.aus, &c.aus}) {
    std::istringstream zeilen(*aus);
    int n = 0;
    for (std::string z; std::getline(zeilen, z); ++n) {
      const Json j = Json::parse(z, nullptr, false);
      ASSERT_FALSE(j.is_discarded()) << z;
      if (j.contains("file")) {
        EXPECT_NE(j["file"].get<std::string>().find("d\xef\xbf\xbd"), std::string::npos);
      }
    }
    EXPECT_EQ(n, 2);
  }
}

}  // namespace

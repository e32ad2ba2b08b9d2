// Processes as /proc shows them, for the tests that check that a stopped run
// leaves no program behind: whether one still runs, and the children of one.
// Linux only, as the tests that use it.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace prozess_test {

// A running (not dead, not zombie) process with this id.
inline bool Laeuft(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string inhalt;
  if (!std::getline(stat, inhalt)) return false;
  const auto klammer = inhalt.rfind(')');
  if (klammer == std::string::npos || klammer + 2 >= inhalt.size()) return false;
  const char zustand = inhalt[klammer + 2];
  return zustand != 'Z' && zustand != 'X';
}

// The children of `eltern`, zombies included, in the order /proc lists them.
inline std::vector<pid_t> Kinder(pid_t eltern) {
  std::vector<pid_t> kinder;
  for (const auto& e : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(e.path() / "stat");
    std::string inhalt;
    if (!std::getline(stat, inhalt)) continue;
    const auto klammer = inhalt.rfind(')');
    if (klammer == std::string::npos) continue;
    int ppid = 0;
    char zustand = 0;
    if (std::sscanf(inhalt.c_str() + klammer + 1, " %c %d", &zustand, &ppid) == 2 && ppid == eltern)
      kinder.push_back(static_cast<pid_t>(std::stoi(e.path().filename().string())));
  }
  return kinder;
}

}  // namespace prozess_test

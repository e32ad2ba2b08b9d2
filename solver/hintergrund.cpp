#include "solver/hintergrund.h"

#include <future>
#include <thread>

namespace tsp_alg {

void IM_HINTERGRUND(FORTSCHRITT& f, const std::function<void()>& arbeit,
                    const std::function<void()>& warten, std::chrono::milliseconds takt) {
  std::packaged_task<void()> aufgabe([&f, &arbeit] {
    FORTSCHRITT_BINDUNG bindung(f);
    arbeit();
  });
  std::future<void> ende = aufgabe.get_future();
  std::thread arbeiter(std::move(aufgabe));
  try {
    while (ende.wait_for(takt) != std::future_status::ready) warten();
  } catch (...) {
    // The work must not outlive the caller's data; its own result is moot.
    f.abbruch.store(true);
    arbeiter.join();
    throw;
  }
  arbeiter.join();
  ende.get();
}

}  // namespace tsp_alg

// A computation on a worker thread while the calling thread stays free: the
// window keeps polling and drawing, the batch command keeps its watch. The
// work reads the instance value it was handed (tsp::INSTANZ_FUER_LAUF, a
// copy), never the tsp:: globals, and writes only its own result; the caller
// applies that after the work has ended (tsp_alg::ANWENDEN). Meanwhile the
// two threads share only the atomics of the progress record.
#pragma once

#include <chrono>
#include <functional>

#include "solver/fortschritt.h"

namespace tsp_alg {

// Runs `arbeit` on a worker thread with `f` bound as its progress record and
// calls `warten` on the calling thread about every `takt` until the work has
// ended (not at all when it ends sooner). `warten` may set f.abbruch. The
// work's exception, ABGEBROCHEN among them, is thrown again on the calling
// thread. When `warten` throws, the run is cancelled, the worker joined, and
// that exception passes on.
void IM_HINTERGRUND(FORTSCHRITT& f, const std::function<void()>& arbeit,
                    const std::function<void()>& warten,
                    std::chrono::milliseconds takt = std::chrono::milliseconds(30));

}  // namespace tsp_alg

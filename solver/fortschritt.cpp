/*
 * Keeps a per-thread pointer to the current progress record, which scoped bindings set and
 * restore.
 */
#include "solver/fortschritt.h"

namespace tsp_alg {

namespace {
thread_local FORTSCHRITT leerlauf;
thread_local FORTSCHRITT* gebunden = nullptr;
}  // namespace

FORTSCHRITT& AKTIVER_FORTSCHRITT() { return gebunden ? *gebunden : leerlauf; }

FORTSCHRITT_BINDUNG::FORTSCHRITT_BINDUNG(FORTSCHRITT& f) : vorher_(gebunden) { gebunden = &f; }

// Nested bindings must end in reverse order, on the thread that made them.
FORTSCHRITT_BINDUNG::~FORTSCHRITT_BINDUNG() { gebunden = vorher_; }

}  // namespace tsp_alg

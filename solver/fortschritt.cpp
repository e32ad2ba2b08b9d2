/*
 * Remembers for each thread which progress record is bound; nested bindings must end in reverse
 * order to restore the previous one.
 */
#include "solver/fortschritt.h"

namespace tsp_alg {

namespace {
thread_local FORTSCHRITT tLeerlauf;
thread_local FORTSCHRITT* tGebunden = nullptr;
}  // namespace

FORTSCHRITT& AKTIVER_FORTSCHRITT() { return tGebunden ? *tGebunden : tLeerlauf; }

FORTSCHRITT_BINDUNG::FORTSCHRITT_BINDUNG(FORTSCHRITT& f) : vorher_(tGebunden) { tGebunden = &f; }

FORTSCHRITT_BINDUNG::~FORTSCHRITT_BINDUNG() { tGebunden = vorher_; }

}  // namespace tsp_alg

#include "solver/annealing.h"

#include <cmath>
#include <cstdint>

#include "platform/random.h"
#include "solver/erklaerung.h"
#include "solver/fortschritt.h"
#include "solver/schritt.h"
#include "solver/tausch.h"

namespace tsp_alg {

using tsp::WEG;

namespace {

enum class Regel { Annealing, Schwelle };

// Acceptance function of simulated annealing; R <= 0.
double E(double R) { return R < -88.0 ? 0.0 : std::exp(R); }

// What a level did: the moves tried, accepted, and accepted though longer.
struct STUFENZAHLEN {
  std::uint64_t versucht, angenommen, schlechter;
};

[[gnu::cold, gnu::noinline]] void MeldeStufe(const FORTSCHRITT& f, Regel regel, std::uint64_t stufe, double temp,
                                             const WEG& MWEG, std::int64_t M, std::int64_t bestM,
                                             STUFENZAHLEN zahlen) {
  SCHRITT s;
  s.versucht = zahlen.versucht;
  s.angenommen = zahlen.angenommen;
  s.schlechter = zahlen.schlechter;
  s.art = SCHRITTTYP::STUFE;
  s.zeile = kZeileAnnealingStufe;
  s.schwelle = regel == Regel::Schwelle;
  s.nummer = stufe;
  s.temperatur = temp;
  s.weg = MWEG;
  s.laenge = M;
  s.bestlaenge = bestM;
  MELDE(f, s);
}

void Lauf(const tsp::INSTANZ& inst, WEG& MWEG, Regel regel) {
  const int n = inst.n;
  // No pair of positions has 2 <= distance < n - 2 below five cities.
  if (n < 5 || MWEG.size() != n + 1) return;

  double TEMP = 1;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (TEMP < inst.tab[i][j]) TEMP = inst.tab[i][j];
    }
  }
  std::int64_t M = tsp::WEGLAENGE(inst, MWEG);
  const unsigned versuchsgrenze = 100u * static_cast<unsigned>(n);
  const unsigned tauschgrenze = 10u * static_cast<unsigned>(n);

  // Every try copies and measures a tour, so one relaxed load per try is
  // lost in the noise.
  constexpr auto r = std::memory_order_relaxed;
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  std::uint64_t angenommen = 0;
  f.beste.store(M, r);
  f.art.store(SCHRITTART::TEMPERATUR, r);
  // Only a watcher is shown the best length; the method keeps the current trip.
  std::int64_t bestM = M;

  for (std::uint64_t stufe = 1;; ++stufe) {
    std::uint16_t VERSUCHE = 0;
    std::uint16_t TAUSCHE = 0;
    std::uint64_t schlechter = 0;  // counted only for a watcher
    f.temperatur.store(TEMP, r);
    do {
      PRUEFE_ABBRUCH(f);
      ++VERSUCHE;
      int I = 0;
      int J = 0;
      int ABSTAND = 0;
      do {
        I = platform::Random(n) + 1;
        J = platform::Random(n) + 1;
        ABSTAND = (J - I + n) % n;
      } while (!(2 <= ABSTAND && ABSTAND < n - 2));

      const WEG W = KTAUSCH(inst, I, J, MWEG);
      const std::int64_t L = tsp::WEGLAENGE(inst, W);
      bool annehmen = false;
      if (regel == Regel::Annealing) {
        annehmen = L < M || platform::RandomReal() < E(static_cast<double>(M - L) / TEMP);
      } else {
        annehmen = static_cast<double>(L - M) < TEMP;
      }
      if (annehmen) {
        if (f.beobachter) [[unlikely]] {
          if (L > M) ++schlechter;
          if (L < bestM) bestM = L;
        }
        M = L;
        MWEG = W;
        ++TAUSCHE;
        f.schritte.store(++angenommen, r);
        f.beste.store(M, r);
      }
    } while (VERSUCHE != versuchsgrenze && TAUSCHE != tauschgrenze);

    if (f.beobachter) [[unlikely]] {
      MeldeStufe(f, regel, stufe, TEMP, MWEG, M, bestM, {VERSUCHE, TAUSCHE, schlechter});
    }
    const double vorher = TEMP;
    TEMP = TEMP * 0.9;
    if (TAUSCHE == 0) break;
    // Deep in the subnormal range 0.9 * TEMP rounds back to TEMP. From there
    // on every stage would run under the same parameter, and a trip with
    // equally long neighbours would be walked for ever; end the run there.
    if (TEMP == vorher) break;
  }
}

}  // namespace

void SIMANN(const tsp::INSTANZ& inst, WEG& MWEG) { Lauf(inst, MWEG, Regel::Annealing); }

void THRESACC(const tsp::INSTANZ& inst, WEG& MWEG) { Lauf(inst, MWEG, Regel::Schwelle); }

}  // namespace tsp_alg

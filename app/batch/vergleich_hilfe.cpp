// tsp-batch compare, its help text.
#include "app/batch/vergleich.h"

#include <cstdint>
#include <string>

#include "app/batch/gemeinsam.h"
#include "solver/verfahren.h"

namespace tsp_batch {

using tsp_alg::VERFAHREN_ZEILE;

// Builds the text at run time from fixed passages and four pieces taken from the catalogue, so a
// method added there appears without an edit here. The fixed passages are kept in step by hand:
// "from five files on" has to agree with kKastenAbDateien in vergleich_diagramm.h, and the
// defaults, ranges, CSV header and exit statuses with the code that implements them.
std::string VERGLEICH_HILFE() {
  // The methods the text names, as the catalogue has them.
  const auto mit = [](std::uint8_t fragen) {
    // One common bit is enough: the mask VERSUCHE | BEFEHL used below picks the methods that have
    // either bit, not just those with both.
    return METHODEN([fragen](const VERFAHREN_ZEILE& z) { return (z.fragen & fragen) != 0; }, "Method", true);
  };
  // Each piece brings its own leading "; ", because the text puts it straight after "--command"
  // and adds the full stop itself. A row with number 3 and limit 12 would add "; method 3 only up
  // to 12 cities"; with no limited method the sentence simply ends "--command.".
  std::string bis;
  for (const VERFAHREN_ZEILE& z : tsp_alg::VERFAHRENSTABELLE)
    if (z.vergleich_bis > 0)
      bis += "; method " + std::to_string(z.nummer) + " only up to " + std::to_string(z.vergleich_bis) + " cities";
  // Goes between the parentheses after "the improvement methods", so only numbers are wanted here,
  // no leading word.
  const std::string verbessernd =
      tsp_alg::BEREICHE(tsp_alg::NUMMERN([](const VERFAHREN_ZEILE& z) { return z.verbessert; }));
  // Lands in the middle of a sentence, followed by the fixed word "searches", which reads right
  // for one method; if more rows carry the SUCHBAUM bit, that wording needs a look.
  const std::string suchbaum = METHODEN([](const VERFAHREN_ZEILE& z) { return (z.art & tsp_alg::SUCHBAUM) != 0; });
  // A raw string: line breaks, indentation and quotes are printed as they stand, and only a
  // closing parenthesis directly followed by a quote ends it. That is how the catalogue pieces are
  // spliced in, and why the --from passage looks odd: one literal ends with the text's own "(",
  // the next begins with its ")". The pieces are not wrapped, so a long list makes a long line.
  return R"(compare FILE... [--methods LIST] [--from N] [--format table|csv|json]
        [--chart OUT.png|OUT.svg] [--chart-time OUT.png|OUT.svg] [--summary-csv OUT.csv]
        [--report OUT.html [--seeds LINES]] [--tries N] [--command CMD] [--seed S] [--time-limit SEC]
        [--threads N] [--keep-partial]
  Runs each method on each file and sets its length against the file's
  proved optimum: file, method, title, start, length, optimum, gap in percent,
  seconds; then one summary row per method: mean, median, sample standard
  deviation and worst gap, the 95 % confidence interval of the mean gap
  (Student's t; "-" or null with a single run), mean seconds, how often it
  found the optimum. When the files differ in their number of cities, one
  summary per size and method follows.
  --methods LIST  e.g. 6,7,30-39; default: every method that builds a round
                  trip without a city picked by hand, and the improvement
                  methods. )" + mit(tsp_alg::VERSUCHE | tsp_alg::BEFEHL) + R"( take part with --tries and
                  --command)" + bis + R"(.
  --from N        the improvement methods ()" + verbessernd + R"() start from the result of
                  method N instead of the file's current tour.
  --format        table (aligned, the default), csv (header
                  file,method,title,start,length,optimum,gap_percent,seconds)
                  or json (one object per run, then one per method, then one
                  per size and method with "cities").
  --chart OUT     the gap per method: a bar chart of the mean gap, from five
                  files on a box plot (quartiles, median, whiskers to the
                  smallest and largest gap). A name ending in .svg gives SVG,
                  any other PNG.
  --chart-time OUT  mean seconds against the number of cities per method,
                  both axes logarithmic; PNG or SVG as --chart. compare times
                  its runs to the microsecond.
  --summary-csv OUT.csv  the summary rows as CSV, the columns named as the
                  JSON fields (cities,method,title,runs,optimal,...).
  --report OUT.html  one HTML page with the command line, the instances,
                  the summaries, both charts (inline SVG) and every run.
  --seeds LINES   the lines generate printed (saved to a file): the report
                  names each instance's seed, found by its path or, when
                  only one line has it, by its file name.
  --seed S        seed of the random methods (default 0), for repeatable tables.
  --time-limit SEC  for the optimum and for each run (default 60); a run
                  that is cancelled is left out with a note.
  --threads N     how many runs go side by side, 1..256 (default: one per
                  core). The files are loaded first, then their optima and
                  start tours run at once, then all their methods; the
                  output is that of --threads 1
                  but for the seconds, which are then those of runs sharing
                  the machine: use --threads 1 to measure time. With more
                  than one, )" + suchbaum + R"( searches on one thread per run and no
                  progress line is drawn.
  --keep-partial  after SIGINT or SIGTERM, still write the charts, the
                  summary CSV and the report of the runs finished (a second
                  signal stops that writing).
  SIGINT or SIGTERM stop the runs at once: the table (csv, json) holds
  every run that finished, marked as cut short (a last line "Cut short by
  SIGINT: ..." or {"cancelled":true,"signal":"SIGINT"}; csv: stderr only),
  exit status 130 or 143. When no run could be compared at all, nothing is
  printed or written and the exit status is 1. The folders of the charts,
  the summary and the report are checked before anything runs.
  Notes (left-out methods, unproved optima) go to stderr; so does a progress
  line when stderr is a terminal.

)";
}

}  // namespace tsp_batch

#include "workbench/kern/instanzcode.h"

#include <limits>

#include "platform/cp437.h"
#include "workbench/kern/seriennamen.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zufallsinstanz.h"

namespace tsp {

using platform::operator""_cp;

namespace {

constexpr std::string_view kZeichen = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t kZiffern = kCodeLaenge - 1;

// The value of a typed character, -1 for one the alphabet lacks.
int Wert(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'I' || c == 'L') c = '1';
  if (c == 'O') c = '0';
  const std::size_t i = kZeichen.find(c);
  return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

// Times a in GF(32) = GF(2)[x] / (x^5 + x^2 + 1).
unsigned MalA(unsigned s) {
  s <<= 1;
  return (s & 0x20u) ? s ^ 0x25u : s;
}

// A fixed one-to-one mix of the 55 bits the eleven characters hold, so that
// the codes of one set look unlike each other and a code with several wrong
// characters mostly stands for a number past every instance. Shifts of at
// least half the width make each xor step its own inverse; odd factors have
// an inverse modulo 2^55.
constexpr std::uint64_t kMaske = (std::uint64_t{1} << 55) - 1;
constexpr std::uint64_t kFaktor1 = 0xBF58476D1CE4E5B9ull & kMaske;
constexpr std::uint64_t kFaktor2 = 0x94D049BB133111EBull & kMaske;

constexpr std::uint64_t Invers(std::uint64_t k) {
  std::uint64_t x = k;  // right in 3 bits for an odd k; each step doubles them
  for (int i = 0; i < 5; ++i) x *= 2 - k * x;
  return x & kMaske;
}
static_assert(((kFaktor1 * Invers(kFaktor1)) & kMaske) == 1 && ((kFaktor2 * Invers(kFaktor2)) & kMaske) == 1);

std::uint64_t Mischen(std::uint64_t x) {
  x ^= x >> 29;
  x = (x * kFaktor1) & kMaske;
  x ^= x >> 28;
  x = (x * kFaktor2) & kMaske;
  return x ^ (x >> 30);
}

std::uint64_t Entmischen(std::uint64_t x) {
  x ^= x >> 30;
  x = (x * Invers(kFaktor2)) & kMaske;
  x ^= x >> 28;
  x = (x * Invers(kFaktor1)) & kMaske;
  return x ^ (x >> 29);
}

std::string U(std::string_view deutsch) { return platform::Cp437ToUtf8(TEXT(deutsch)); }

}  // namespace

std::optional<std::string> CODE_TEXT(const INSTANZCODE& C) {
  if (C.typ > ASYMM || C.staedte < kCodeMinStaedte || C.staedte > MAXSTADT || C.nummer < 0 ||
      C.nummer >= kCodeNummern)
    return std::nullopt;
  std::uint64_t v = (static_cast<std::uint64_t>(C.typ) * kCodeGroessen + static_cast<std::uint64_t>(C.staedte - kCodeMinStaedte)) *
                        kCodeNummern +
                    static_cast<std::uint64_t>(C.nummer);
  v = Mischen((v << 32) | C.saat);
  std::string s(kCodeLaenge, '0');
  for (std::size_t i = kZiffern; i-- > 0;) {
    s[i] = kZeichen[v & 31u];
    v >>= 5;
  }
  unsigned h = 0;
  for (std::size_t i = 0; i < kZiffern; ++i) h = MalA(h) ^ static_cast<unsigned>(Wert(s[i]));
  s[kZiffern] = kZeichen[MalA(h)];
  return s;
}

bool CODE_GESTALT(std::string_view text) {
  if (text.size() != kCodeLaenge) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

std::optional<INSTANZCODE> CODE_LESEN(std::string_view text) {
  if (text.size() != kCodeLaenge) return std::nullopt;
  std::uint64_t v = 0;
  unsigned h = 0;
  for (std::size_t i = 0; i < kCodeLaenge; ++i) {
    const int w = Wert(text[i]);
    if (w < 0) return std::nullopt;
    h = MalA(h) ^ static_cast<unsigned>(w);
    if (i < kZiffern) v = (v << 5) | static_cast<std::uint64_t>(w);
  }
  if (h != 0) return std::nullopt;
  v = Entmischen(v);
  INSTANZCODE c;
  c.saat = static_cast<std::uint32_t>(v & 0xFFFFFFFFu);
  std::uint64_t r = v >> 32;
  c.nummer = static_cast<int>(r % kCodeNummern);
  r /= kCodeNummern;
  c.staedte = static_cast<int>(r % kCodeGroessen) + kCodeMinStaedte;
  r /= kCodeGroessen;
  if (r > ASYMM) return std::nullopt;
  c.typ = static_cast<ENTFTYP>(r);
  return c;
}

std::uint64_t NAECHSTE_SAAT(std::uint64_t S) {
  // Each of the three steps can be undone, so two different seeds never
  // lead to the same next one.
  std::uint64_t z = S + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t CODE_DATEISAAT(const INSTANZCODE& C) {
  std::uint64_t s = C.saat;
  for (int k = 0; k < C.nummer; ++k) s = NAECHSTE_SAAT(s);
  return s;
}

TSPDATEI CODE_INSTANZ(const INSTANZCODE& C) {
  TSPDATEI erzeugt;
  erzeugt.instanz = ZUFALLSINSTANZ(C.typ, C.staedte, CODE_DATEISAAT(C));
  // Read back from the bytes generate writes: the value is the one loading
  // that file gives, whatever the reader sets beyond the numbers.
  const std::string text = DATEITEXT(erzeugt);
  TSPDATEI D;
  LADEN_TEXT(text, D);
  return D;
}

LADE_STATUS CODE_LADEN(std::string_view CODE, TSPDATEI& D, LADE_BERICHT* BERICHT) {
  const std::optional<INSTANZCODE> c = CODE_LESEN(CODE);
  if (!c) {
    D = TSPDATEI{};
    if (BERICHT) BERICHT->fehler = U("kein gültiger Code (Tippfehler?)"_cp);
    return LADE_STATUS::FEHLER;
  }
  D = CODE_INSTANZ(*c);
  if (BERICHT) BERICHT->code = *CODE_TEXT(*c);
  return LADE_STATUS::OK;
}

LADE_STATUS LADEN_ODER_CODE(const std::string& NAME, TSPDATEI& D, LADE_BERICHT* BERICHT, std::string_view CODE) {
  if (NAME.empty() || DATEI_EXISTIERT(NAME) || !CODE_GESTALT(CODE)) return LADEN(NAME, D, BERICHT);
  const LADE_STATUS s = CODE_LADEN(CODE, D, BERICHT);
  if (s == LADE_STATUS::FEHLER && BERICHT) BERICHT->fehler = U("weder Datei noch gültiger Code (Tippfehler?)"_cp);
  return s;
}

std::optional<std::uint64_t> SAAT_AUS_TEXT(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t v = 0;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto z = static_cast<std::uint64_t>(c - '0');
    if (v > (kMax - z) / 10) return std::nullopt;
    v = v * 10 + z;
  }
  return v;
}

}  // namespace tsp

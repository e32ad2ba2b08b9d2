// The text catalogue: the texts a user reads, in the chosen language. The
// German text, as the code writes it (code page 437), is the key; the tables
// are made at build time from workbench/texte/*.po, so nothing is read at run
// time and the browser has the same texts.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tsp {

// The catalogue's languages by the codes of their .po files; the first is
// German, the language the texts are written in.
std::span<const std::string_view> SPRACHEN();

// The chosen language, an index into SPRACHEN(); German (0) until chosen.
// On a thread that has a language of its own (FADENSPRACHE), that one.
std::size_t SPRACHE();
// Chooses the language by its code; false, and nothing changed, for a code
// the catalogue lacks. Chosen once at start, before any thread runs.
bool SPRACHE_WAEHLEN(std::string_view code);
// The codes for a message: "de, en".
std::string SPRACHLISTE();

// A language for the texts the calling thread looks up, over the chosen one;
// kGewaehlteSprache: the chosen one again. For a program that writes in two
// languages at once (tsp-batch: its output in one, its messages in the
// other) while a computation on another thread looks texts up: each thread
// keeps its own, nothing shared changes.
inline constexpr std::size_t kGewaehlteSprache = static_cast<std::size_t>(-1);
void FADENSPRACHE(std::size_t sprache);

// The language the locale variables ask for: the first of LC_ALL,
// LC_MESSAGES, LANG that is set and not empty; a catalogue language whose
// code starts it ("en", "en_GB.UTF-8"), German otherwise ("C", "fr_FR").
std::string_view SPRACHE_DER_UMGEBUNG(const char* lc_all, const char* lc_messages, const char* lang);
// The same from this process's environment.
std::string_view SPRACHE_DER_UMGEBUNG();

// `deutsch` in the chosen language (SPRACHE()), or in language `sprache`;
// unchanged in German, for a text outside the catalogue and where the
// language lacks it.
std::string_view TEXT(std::string_view deutsch);
std::string_view TEXT(std::string_view deutsch, std::size_t sprache);

// A file's reason as the platform gives it (UTF-8, German: "nicht vorhanden",
// "Datei ist ein Ordner", "größer als 4 MiB") in the chosen language, UTF-8;
// unchanged in German and where the catalogue lacks it. The second in
// language `sprache`.
std::string GRUND_TEXT(const std::string& grund);
std::string GRUND_TEXT(const std::string& grund, std::size_t sprache);

// The catalogue itself, for the checks: entry i's German text and its text in
// language s (empty where the language lacks it).
std::size_t KATALOGGROESSE();
std::string_view KATALOG_DEUTSCH(std::size_t i);
std::string_view KATALOG_TEXT(std::size_t i, std::size_t s);
bool IM_KATALOG(std::string_view deutsch);

}  // namespace tsp

#include "solver/verfahren.h"

#include "platform/cp437.h"

namespace tsp_alg {

using platform::operator""_cp;

const std::array<VERFAHREN_ZEILE, tsp::MAXVERFAHREN> VERFAHRENSTABELLE = {{
    {'-', "Kürzeste~Wege"_cp, "Dijkstra: Kürzeste Wege"_cp, false},
    {'-', "Minimal~Spanning~Tree"_cp, "Minimal Spanning Tree"_cp, false},
    {'-', "Minimaler~1-Baum"_cp, "Minimaler 1-Baum"_cp, false},
    {'-', "Permuta-~tionen"_cp, "TSP: Permutationen"_cp, false},
    {'-', "Roulette~(Zufalls-~methode)"_cp, "TSP: Roulette(Zufallsmethode)"_cp, false},
    {'+', "Nearest~Neighbour"_cp, "TSP: Nearest Neighbour"_cp, false},
    {'+', "Start-~Nachbar-~Verfahren"_cp, "TSP: Start-Nachbar-Verfahren"_cp, false},
    {'+', "Optimiertes~Start-~Nachbar-~Verfahren"_cp, "TSP: Optimiertes Start-Nachbar-Verfahren"_cp, false},
    {'+', "Nearest~Addition"_cp, "TSP: Nearest Addition"_cp, false},
    {'-', "Insertion"_cp, "TSP: Insertion nach Nummern"_cp, false},
    {'+', "Cheapest~Insertion"_cp, "TSP: Cheapest Insertion"_cp, false},
    {'+', "Nearest~Insertion"_cp, "TSP: Nearest Insertion"_cp, false},
    {'+', "Farthest~Insertion"_cp, "TSP: Farthest Insertion"_cp, false},
    {'+', "Minimum-~SN-~Insertion"_cp, "TSP: Minimum-SN-Insertion"_cp, false},
    {'+', "Maximum-~SN-~Insertion"_cp, "TSP: Maximum-SN-Insertion"_cp, false},
    {'+', "Minimum-~OSN-~Insertion"_cp, "TSP: Minimum-OSN-Insertion"_cp, false},
    {'+', "Maximum-~OSN-~Insertion"_cp, "TSP: Maximum-OSN-Insertion"_cp, false},
    {'+', "Minimum-~Sum-~Insertion"_cp, "TSP: Minimum-Sum-Insertion"_cp, false},
    {'+', "Maximum-~Sum-~Insertion"_cp, "TSP: Maximum-Sum-Insertion"_cp, false},
    {'+', "Minimum-~Product-~Insertion"_cp, "TSP: Minimum-Product-Insertion"_cp, false},
    {'+', "Maximum-~Product-~Insertion"_cp, "TSP: Maximum-Product-Insertion"_cp, false},
    {'-', "Nearest~Merger"_cp, "TSP: Nearest Merger"_cp, false},
    {'+', "Kürzeste-~Wege-~Rundreise 1"_cp, "TSP: Kürzeste-Wege-Rundreise 1(max. Städtezahl)"_cp, false},
    {'+', "Kürzeste-~Wege-~Rundreise 2"_cp, "TSP: Kürzeste-Wege-Rundreise 2(min. mittlerer Stadtabstand)"_cp, false},
    {'+', "Kürzeste-~Wege-~Rundreise 3"_cp, "TSP: Kürzeste-Wege-Rundreise 3(Nähe zum Startpunkt)"_cp, false},
    {'+', "Kürzeste-~Wege-~Rundreise 4"_cp, "TSP: Kürzeste-Wege-Rundreise 4(Ferne zum Startpunkt)"_cp, false},
    {'+', "Kürzeste-~Wege-~Rundreise 5"_cp, "TSP: Kürzeste-Wege-Rundreise 5(Ferne zum Startpunkt*Stadtanzahl)"_cp, false},
    {'+', "Kürzeste-~Wege-~Rundreise 6"_cp, "TSP: Kürzeste-Wege-Rundreise 6(Abst. z. Start/mittl. Stadtabst. max.)"_cp, false},
    {'+', "Minimal-~Spanning-~Tree-~Rundreise"_cp, "TSP: Minimal-Spanning-Tree-Rundreise"_cp, false},
    {'-', "Branch~and~Bound"_cp, "TSP: Branch and Bound"_cp, false},
    {'-', "2-Städte-~tausch 1~(steilster~Abstieg)"_cp, "TSP: Zweistädtetausch 1(steilster Abstieg)"_cp, true},
    {'-', "2-Städte-~tausch 2~(erster~Schritt)"_cp, "TSP: Zweistädtetausch 2(erster Schritt)"_cp, true},
    {'-', "2-Kanten-~tausch 1~(steilster~Abstieg)"_cp, "TSP: Zweikantentausch 1(steilster Abstieg)"_cp, true},
    {'-', "2-Kanten-~tausch 2~(erster~Schritt)"_cp, "TSP: Zweikantentausch 2(erster Schritt)"_cp, true},
    {'-', "Simulated~Annealing"_cp, "TSP: Simulated Annealing"_cp, true},
    {'-', "Threshold~Accepting"_cp, "TSP: Threshold Accepting"_cp, true},
    {'-', "3-Kanten-~tausch"_cp, "TSP: Dreikantentausch"_cp, true},
    {'-', "2+3-Kanten-~tausch 1~(steilster~Abstieg)"_cp, "TSP: 2+3-Kantentausch 1(steilster Abstieg)"_cp, true},
    {'-', "2+3-Kanten-~tausch 2~(erster~Schritt)"_cp, "TSP: 2+3-Kantentausch 2(erster Schritt)"_cp, true},
    {'+', "Externes~Programm"_cp, "TSP: Externes Programm"_cp, false},
}};

tsp::WEGTYPMENGE WEGTYPEN_VON(int k) {
  if (k < 1 || k > tsp::MAXVERFAHREN) return {};
  if (!VERFAHRENSTABELLE[k - 1].nur113) return tsp::AlleWegtypen();
  return tsp::WEGTYPMENGE().set(113);
}

void REGISTRIEREN() {
  tsp::VERFANZAHL = tsp::MAXVERFAHREN;
  tsp::VERFFORMAT = {5, 8};
  for (int k = 1; k <= tsp::MAXVERFAHREN; ++k) {
    const VERFAHREN_ZEILE& z = VERFAHRENSTABELLE[k - 1];
    std::string text(1, z.flag);
    text.append(z.label).append("|").append(z.titel);
    tsp::VERFTEXT[k] = text;
    tsp::VERFWEGTYPEN[k] = WEGTYPEN_VON(k);
  }
}

}  // namespace tsp_alg

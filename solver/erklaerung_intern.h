// What the two files of the explanations share (solver/erklaerung.cpp, the
// cards; solver/erklaerung_code.cpp, the families' code).
#pragma once

#include <string_view>
#include <vector>

namespace tsp_alg::erklaerung_intern {

// Appends the German texts of the code: the two words of its heading, then
// each family's name and code in FAMILIE's order (ERKLAERUNGSTEXTE).
void CODETEXTE(std::vector<std::string_view>& t);

}  // namespace tsp_alg::erklaerung_intern

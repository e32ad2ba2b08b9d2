// Text for the HTML pages the programs write (the comparison report, the
// worked solution of branch and bound): whatever a file name holds, the page
// stays valid.
#pragma once

#include <string>
#include <string_view>

namespace lauf {

// & < > " ' as references; bytes that are no UTF-8 and control characters
// other than tab and line feed as U+FFFD.
std::string HTML_TEXT(std::string_view utf8);

}  // namespace lauf

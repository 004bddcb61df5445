// Text form of the figures: the value first, so the name may hold blanks.
#include "figures.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace bench {

std::string serialize(const Figures& figures) {
  std::ostringstream out;
  out.precision(17);
  for (const auto& [name, value] : figures) out << value << ' ' << name << '\n';
  return out.str();
}

Figures parseFigures(const std::string& text) {
  Figures figures;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto blank = line.find(' ');
    if (blank == std::string::npos) continue;
    try {
      figures[line.substr(blank + 1)] = std::stod(line.substr(0, blank));
    } catch (const std::exception&) {
      // a line cut short by a crashing child: the figure is simply missing
    }
  }
  return figures;
}

double figureOr(const Figures& figures, const std::string& name) {
  const auto it = figures.find(name);
  return it == figures.end() ? std::nan("") : it->second;
}

}  // namespace bench

// The flowers the benchmark draws: a typical random flower and the panel's maxima, fully open.
// They are written straight into the application's public parameters.
#pragma once

#include <string>
#include <vector>

class testApp;

namespace bench {

struct FlowerCase {
  std::string key;    // short name used in figure names: "typical", "maxima"
  std::string title;  // what the table shows
  void (*apply)(testApp& app);
};

void typicalFlower(testApp& app);  // 4 layers x 7 petals x 2 copies = 56 shapes, 5 stamens
void maximaFlower(testApp& app);   // 10 x 20 x 10 = 2000 shapes, 20 stamens
const std::vector<FlowerCase>& flowerCases();
int petalShapes(const testApp& app);

}  // namespace bench

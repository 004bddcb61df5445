#include "soak_fixture.h"

#include "process_stats.h"

namespace soak {

double SoakTest::uptime() { return testing_support::uptimeSeconds(program().pid()).value_or(0); }

bool SoakTest::waitUptime(double seconds) {
  // Polls the program's clock; the interval is no wait for time.
  while (program().running() && uptime() < seconds) testing_support::pause(0.05);
  return program().running();
}

long SoakTest::heldKiB() { return testing_support::anonymousResidentKiB(program().pid()).value_or(0); }

}  // namespace soak

#include "of_events.h"

ofCoreEvents& ofEvents() {
  static ofCoreEvents events;
  return events;
}

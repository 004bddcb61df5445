#include "of_events.h"

ofCoreEvents& ofEvents() {
  // Never destroyed: the exit callback notifies these after static destructors have begun,
  // and listeners that are never freed stay registered to the end.
  static ofCoreEvents* events = new ofCoreEvents;
  return *events;
}

/*
 * Builds the file-name time stamp from the local clock at the moment of the call.
 */
#include "of_timestamp.h"

#include <Poco/DateTimeFormatter.h>
#include <Poco/LocalDateTime.h>

std::string ofGetTimestampString() {
  return Poco::DateTimeFormatter::format(Poco::LocalDateTime(), "%Y-%m-%d-%H-%M-%S-%i");
}

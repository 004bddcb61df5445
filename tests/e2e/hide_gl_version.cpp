// Preloaded into the program by the test of a failed start of the extension loader: whoever
// looks glGetString up by name (as GLEW does) gets one that knows no GL version, so glewInit
// fails as on a driver it cannot read. Everything else is looked up as usual.
#include <dlfcn.h>

#include <cstring>

namespace {
using Function = void (*)();
using LookUp = Function (*)(const unsigned char*);
using GetString = const unsigned char* (*)(unsigned);
constexpr unsigned kGlVersion = 0x1F02;

LookUp realLookUp() {
  static const auto fn = reinterpret_cast<LookUp>(dlsym(RTLD_NEXT, "glXGetProcAddressARB"));
  return fn;
}

const unsigned char* getStringWithoutVersion(unsigned name) {
  static const auto real = reinterpret_cast<GetString>(realLookUp()(reinterpret_cast<const unsigned char*>("glGetString")));
  return name == kGlVersion ? nullptr : real(name);
}

Function lookUp(const unsigned char* name) {
  if (std::strcmp(reinterpret_cast<const char*>(name), "glGetString") == 0)
    return reinterpret_cast<Function>(&getStringWithoutVersion);
  return realLookUp()(name);
}
}  // namespace

extern "C" Function glXGetProcAddressARB(const unsigned char* name) { return lookUp(name); }
extern "C" Function glXGetProcAddress(const unsigned char* name) { return lookUp(name); }

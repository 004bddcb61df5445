// Linked into every program of the sanitizer build only (scripts/build-sanitized.sh): shared
// libraries stay mapped until the process ends. The GL driver unloads itself in an exit handler
// that runs before the leak check, so the check would lose the driver's name from the stacks
// of what it still holds and could neither name nor suppress it.
extern "C" int dlclose(void*) { return 0; }

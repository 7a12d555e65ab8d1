// Linked into the tests of a sanitizer build only. The leak check runs at exit, after
// libraries closed with dlclose are gone; allocations made inside them would then be
// reported without their library, and lsan.supp could not name it. Libraries stay loaded
// until exit instead.
extern "C" int dlclose(void*) { return 0; }

// In a file of its own, so that a test program with a main of its own takes it too.

/// The font library keeps what it has found until the process ends. In the sanitizer build the leak check
/// would take that for a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

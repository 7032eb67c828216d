// Linked into every program that opens the SDL backend. Mesa's software driver keeps some
// start-up allocations until the process ends; they are not ours, so the leak checker of the
// sanitizer build is told to leave them alone. The backend keeps the driver libraries loaded
// to the end so the checker can still name them at exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libglapi.so\nleak:libGLdispatch.so\n";
}

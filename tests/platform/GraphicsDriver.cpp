/// Keeps the OpenGL driver loaded after a window closes. The leak checker would otherwise report the driver's tables.
extern "C" int dlclose(void*) {
  return 0;
}

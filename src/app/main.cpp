/*
 * Maps the run to an exit code: help or version succeeds, and an exception becomes a stderr line.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/App.h"

int main(int argc, char** argv) {
  try {
    const auto options = vorne::ReadOptions(argc, argv);
    return !options || vorne::RunGame(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vorne: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

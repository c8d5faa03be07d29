#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/App.h"

int main(int argc, char** argv) {
  try {
    if (const auto options = vorne::ReadOptions(argc, argv)) vorne::RunGame(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vorne: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Log.h"
#include "playtest/Commands.h"

namespace vorne::playtest {
namespace {

/// What every command shares while the command line is read and carried out.
struct Program {
  CLI::App app{"Plays Vorne without a window. See docs/playtest.md.", "vorne-playtest"};
  Overrides overrides;
  Tally tally;
};

void AddSettings(Program& program) {
  for (const Setting& setting : Settings()) {
    const auto remember = [&program, &setting](const std::vector<std::string>& values) {
      for (const std::string& value : values) program.overrides.given.emplace_back(&setting, value);
    };
    program.app
        .add_option_function<std::vector<std::string>>(std::string("--") + setting.name, remember,
                                                       setting.help)
        ->allow_extra_args(false);
  }
  program.app.add_flag_callback(
      "--verbose", [] { Log::SetVerbose(true); }, "Print the whole log");
}

void AddScript(Program& program) {
  CLI::App* command = program.app.add_subcommand("script", "Play a journey");
  const auto* file = command->add_option("FILE", "The journey, or - for the standard input")->required();
  const auto* out = command->add_option("--out", "Where screenshots go")->default_val(".");
  command->callback([=, &program] {
    program.tally = RunScript(program.overrides, file->as<std::string>(), out->as<std::string>());
  });
}

void AddGallery(Program& program) {
  CLI::App* command = program.app.add_subcommand("gallery", "Picture every screen, popup and rig");
  const auto* folder = command->add_option("DIR", "Where the pictures go")->required();
  command->callback([=, &program] {
    program.tally = RunGallery(program.overrides, VORNE_GALLERY_JOURNEYS, folder->as<std::string>());
  });
}

int Run(int argc, char** argv) {
  Program program;
  program.app.require_subcommand(1)->fallthrough();
  AddSettings(program);
  AddScript(program);
  AddGallery(program);
  CLI11_PARSE(program.app, argc, argv);
  return program.tally.Clean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vorne::playtest

int main(int argc, char** argv) {
  try {
    return vorne::playtest::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "vorne-playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

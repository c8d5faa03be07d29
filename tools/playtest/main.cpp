/*
 * Reads the command line and carries out the one command that it names. Run fills a Program, whose
 * app gets its options and subcommands from the Add functions, and then parses. The parse itself
 * runs the command: once all options are read, the callback of the chosen subcommand plays with
 * the collected overrides and stores its tally, from which Run derives the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Options.h"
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
    // The callback keeps the setting's address and runs only during the parse, so the elements of
    // Settings() must outlive this loop. An option that is given twice adds two entries, in order.
    const auto remember = [&program, &setting](const std::vector<std::string>& values) {
      for (const std::string& value : values) program.overrides.given.emplace_back(&setting, value);
    };
    // An option that fills a vector may otherwise also take the words after its value, such as a
    // FILE that follows.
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
  // Copies the option pointers, because these locals are gone when the parse calls back; the app
  // owns the options themselves. Their values are known only then, so as<> has to be called
  // inside.
  command->callback([=, &program] {
    program.tally = RunScript(program.overrides, file->as<std::string>(), out->as<std::string>());
  });
}

void AddGallery(Program& program) {
  CLI::App* command = program.app.add_subcommand("gallery", "Picture every screen, popup and rig");
  const auto* folder = command->add_option("DIR", "Where the pictures go")->required();
  command->callback([=, &program] {
    program.tally =
        RunGallery(program.overrides, VORNE_SOURCES "/tools/playtest/gallery", folder->as<std::string>());
  });
}

void AddBotCommands(Program& program) {
  constexpr const char* kBots = "idle, firer, novice, average or expert";
  CLI::App* runs = program.app.add_subcommand("runs", "Let a bot play some runs");
  const auto* runner = runs->add_option("--bot", kBots)->required();
  const auto* count = runs->add_option("--count", "How many runs")->default_val(1);
  const auto* limit =
      runs->add_option("--minutes", "The longest that a run may last")->default_val(kLongestRunMinutes);
  // A count that is no number fails here in as<int>, still within the parse, so CLI11_PARSE
  // reports it like other bad arguments.
  runs->callback([=, &program] {
    program.tally =
        RunRuns(program.overrides, runner->as<std::string>(), count->as<int>(), limit->as<double>());
  });

  CLI::App* career = program.app.add_subcommand("career", "Let a bot play from nothing to the ending");
  const auto* climber = career->add_option("--bot", kBots)->required();
  career->callback(
      [=, &program] { program.tally = RunCareer(program.overrides, climber->as<std::string>()); });

  CLI::App* monkey = program.app.add_subcommand("monkey", "Press things at random");
  const auto* minutes = monkey->add_option("--minutes", "For how many game minutes")->required();
  monkey->callback([=, &program] { program.tally = RunMonkey(program.overrides, minutes->as<double>()); });
}

void AddInspections(Program& program) {
  program.app.add_subcommand("check", "Hold the content against itself and the code")->callback([&program] {
    program.tally = RunCheck(program.overrides, VORNE_SOURCES "/src");
  });
  program.app.add_subcommand("bench", "Time the busiest fights")->callback([&program] {
    program.tally = RunBench(program.overrides);
  });
}

int Run(int argc, char** argv) {
  Program program;
  program.overrides.environment = GameOptionsOfEnvironment();
  // Subcommands inherit fallthrough when they are added, so this comes before the Add functions.
  // It lets settings and --verbose also stand after the command's name.
  program.app.require_subcommand(1)->fallthrough();
  AddSettings(program);
  AddScript(program);
  AddGallery(program);
  AddBotCommands(program);
  AddInspections(program);
  // Commands run in here, so the environment must be set by now. Bad arguments and --help return
  // from Run at this point.
  CLI11_PARSE(program.app, argc, argv);
  return program.tally.Clean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vorne::playtest

int main(int argc, char** argv) {
  // What a command throws passes through the parse, which handles only CLI11's own parse errors,
  // and ends here as a failing exit code.
  try {
    return vorne::playtest::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "vorne-playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

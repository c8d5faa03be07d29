/*
 * Reads the text format of the sound recipes into Recipe values, line by line. A line is split at
 * '|' into steps, and the keyword at its head decides what becomes of them: "sound" and "loop"
 * begin a new recipe, while "layer" and "master" add to the one begun last. Only the keywords and
 * the numbers at the head of a line are checked here; a source's or effect's arguments are checked
 * when Step's accessors read them.
 */
#include "bake/SoundsRecipe.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "bake/Support.h"
#include "engine/core/ParseExactly.h"
#include "engine/platform/Files.h"

namespace vorne::bake::sound {
namespace {

// Splits "a 1 2 | b 3" into its steps. A blank line has none.
std::vector<Step> ParseChain(const std::string& line) {
  std::vector<Step> chain;
  std::istringstream links(line);
  for (std::string link; std::getline(links, link, '|');) {
    std::istringstream words(link);
    Step step;
    // An empty link is passed over, so "a | | b" gives two steps.
    if (!(words >> step.name)) continue;
    for (std::string word; words >> word;) step.arguments.push_back(word);
    chain.push_back(std::move(step));
  }
  return chain;
}

// The step that is written after the first `skipped` arguments of `line`.
Step StepWithin(const Step& line, size_t skipped) {
  // Word throws if nothing stands at `skipped`, which keeps the iterator below in range. In "layer
  // 0.5 -3 noise 2", skipping 2 gives the step "noise" with the argument "2".
  const std::string& name = line.Word(skipped);
  return {name, {line.arguments.begin() + static_cast<std::ptrdiff_t>(skipped) + 1, line.arguments.end()}};
}

Recipe BeginRecipe(const Step& head) {
  Recipe recipe;
  recipe.name = head.Word(0);
  recipe.loops = head.name == "loop";
  recipe.length = head.Number(1);
  recipe.level = head.Number(2);
  if (recipe.length <= 0) throw std::runtime_error("the length must be above 0");
  return recipe;
}

void AddLine(std::vector<Step> chain, Recipe& recipe) {
  // A copy, because the front of the chain is erased or overwritten below while the head is still
  // being read.
  const Step head = chain.front();
  if (head.name == "layer") {
    if (head.Number(0) < 0) throw std::runtime_error("a layer cannot start before 0");
    chain.erase(chain.begin());
    recipe.layers.push_back({head.Number(0), head.Number(1), StepWithin(head, 2), std::move(chain)});
  } else if (head.name == "master") {
    // The first effect shares its link with the keyword: "master highpass 60 | reverb 20" gives
    // two steps. Further master lines are appended in order.
    chain.front() = StepWithin(head, 0);
    recipe.master.insert(recipe.master.end(), chain.begin(), chain.end());
  } else {
    throw std::runtime_error(fmt::format("unknown keyword '{}'", head.name));
  }
}

}  // namespace

const std::string& Step::Word(size_t index) const {
  if (index >= arguments.size()) throw std::runtime_error(fmt::format("'{}' needs more arguments", name));
  return arguments[index];
}

double Step::Number(size_t index) const {
  const std::string& word = Word(index);
  if (const auto value = ParseExactly<double>(word)) return *value;
  throw std::runtime_error(fmt::format("'{}' needs a number in place of '{}'", name, word));
}

std::vector<double> Step::NumbersFrom(size_t first) const {
  // The first number is required, so the result is never empty, as a Curve needs.
  std::vector<double> numbers = {Number(first)};
  for (size_t i = first + 1; i < arguments.size(); ++i) numbers.push_back(Number(i));
  return numbers;
}

std::string Step::TextFrom(size_t first) const {
  std::string text = Word(first);
  for (size_t i = first + 1; i < arguments.size(); ++i) text += ' ' + arguments[i];
  return text;
}

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
  std::vector<Recipe> recipes;
  std::istringstream lines(Files::ReadOrThrow(file));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string origin = fmt::format("{}:{}", file.string(), ++number);
    // Without a '#', find returns npos and the whole line stays.
    line = line.substr(0, line.find('#'));
    std::vector<Step> chain = ParseChain(line);
    if (chain.empty()) continue;
    try {
      if (chain.front().name == "sound" || chain.front().name == "loop") {
        recipes.push_back(BeginRecipe(chain.front()));
        recipes.back().origin = origin;
      } else if (recipes.empty()) {
        throw std::runtime_error("expected 'sound' or 'loop'");
      } else {
        AddLine(std::move(chain), recipes.back());
      }
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}: {}", origin, error.what()));
    }
    // A line before the first recipe has thrown by now, so there is a recipe to add to. Blank
    // lines and lines of comment alone were skipped above and do not affect the text.
    recipes.back().text += line + '\n';
  }
  return recipes;
}

}  // namespace vorne::bake::sound

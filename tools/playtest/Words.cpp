/*
 * Splits a line into words once, in the constructor, and then hands them out from the front of a
 * queue.
 */
#include "playtest/Words.h"

#include <iomanip>
#include <sstream>

namespace vorne::playtest {

bool ParseSwitch(std::string_view text) {
  if (text != "on" && text != "off") throw std::runtime_error(std::string(text) + " is neither on nor off");
  return text == "on";
}

Words::Words(const std::string& line) {
  std::istringstream stream(line);
  // Blanks are skipped before the peek, so # begins a comment only where a word would begin: a#b
  // is one word.
  while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
    // Extraction fails when the line ends inside a quote.
    if (!(stream >> std::quoted(_words.emplace_back()))) throw std::runtime_error("a quote is not closed");
  }
}

std::string Words::Take(std::string_view what) {
  if (Empty()) throw std::runtime_error(std::string(what) + " is missing");
  std::string word = std::move(_words.front());
  _words.pop_front();
  return word;
}

bool Words::Accept(std::string_view word) {
  if (Empty() || _words.front() != word) return false;
  _words.pop_front();
  return true;
}

}  // namespace vorne::playtest

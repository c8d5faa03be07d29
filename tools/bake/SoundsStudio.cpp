/*
 * Renders one recipe into an ogg file. Record mixes the layers, passes the mix through the master
 * chain, encodes it, and decodes the result again to check its peak. A layer's sound comes from
 * the functions of SoundsSignal, from sox, or from the fluidsynth and espeak-ng tools, and its
 * effects are split between sox and our own code by Apply. The tools exchange data through files
 * in the scratch folder, whose names are used again from layer to layer, so the steps of one
 * studio must run one after another.
 */
#include "bake/SoundsStudio.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>

#include "bake/Support.h"
#include "engine/platform/Files.h"

namespace vorne::bake::sound {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// Peaks in decibels. The ceilings leave room for the music and several effects to sound together.
constexpr double kEffectCeiling = -6;
constexpr double kMusicCeiling = -9;
constexpr double kSoxInputPeak = -24;  // sox works in integers, so its effects need room to add gain.
// Measured after encoding, which is lossy and can push peaks past the ceilings above; effects have
// 5 dB to spare.
constexpr double kClippedAbove = -1;
constexpr double kSilentBelow = -40;

constexpr double kMasterTailSeconds = 3;  // Silence for the master chain's reverb to ring into.

void Append(Arguments& to, const Arguments& more) { to.insert(to.end(), more.begin(), more.end()); }

// The file has no header, so sox must be told its format, and these options must stand before the
// file they describe.
Arguments RawFile(const std::string& file, int channels) {
  return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), file};
}

// Must name the same effects as ApplyOwnEffect, whose last branch takes whatever is left for
// "drive".
bool IsOwnEffect(const Step& step) {
  return step.name == "sweep" || step.name == "glide" || step.name == "shape" || step.name == "drive";
}

void ApplyOwnEffect(const Step& step, Signal& signal) {
  if (step.name == "sweep") {
    // The vector of numbers lives until the call returns, which is as long as the Curve that views
    // it is needed.
    Sweep(signal, step.Number(0), step.NumbersFrom(1));
  } else if (step.name == "glide") {
    Glide(signal, step.NumbersFrom(0));
  } else if (step.name == "shape") {
    Shape(signal, step.Number(0), step.arguments.size() > 1 ? step.Number(1) : 0);
  } else {
    Drive(signal, step.Number(0));
  }
}

}  // namespace

Studio::Studio(const Recipe& recipe, fs::path assets, fs::path scratch)
    : recipe_(recipe), assets_(std::move(assets)), scratch_(std::move(scratch)) {
  fs::create_directories(scratch_);
}

Studio::~Studio() {
  std::error_code ignored;
  // The error code keeps this from throwing, which would end the program if it happened while a
  // failed render unwinds.
  fs::remove_all(scratch_, ignored);
}

void Studio::Record(const fs::path& ogg) const {
  Arguments encode = {"sox", "-R"};
  Append(encode, AsSoxInput(Master(Mix())));
  Append(encode, {"-C", "5", "--comment", "", ogg.string()});
  RunTool(encode);

  const double peak = Peak(Sox({ogg.string()}, {}, recipe_.Channels()).samples);
  if (peak > FromDecibels(kClippedAbove)) throw std::runtime_error("it clips");
  if (peak < FromDecibels(kSilentBelow)) throw std::runtime_error("it is silent");
}

Signal Studio::Mix() const {
  // The seeds come from the recipe's name, so a clip comes out the same in every bake, whatever
  // other recipes there are.
  std::seed_seq name(recipe_.name.begin(), recipe_.name.end());
  std::mt19937 seeds(name);
  Signal mix{recipe_.Channels(), {}};
  for (size_t i = 0; i < recipe_.layers.size(); ++i) {
    const Layer& layer = recipe_.layers[i];
    try {
      // A seed is drawn even for sources that do not use one, so changing the kind of one layer
      // leaves the noise of the later ones as it was.
      Signal signal = Source(layer.source, static_cast<uint32_t>(seeds()));
      Apply(layer.effects, signal);
      // Done after the effects, so that the layer's peak holds however much gain they added.
      Normalize(signal, FromDecibels(layer.peak));
      MixInto(mix, signal, FramesIn(layer.start));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("layer {}: {}", i + 1, error.what()));
    }
  }
  return mix;
}

Signal Studio::Master(Signal mix) const {
  // The tail must be there before the chain runs. Afterwards it is either folded over the start of
  // a loop or cut off.
  mix.Resize(mix.Frames() + FramesIn(kMasterTailSeconds));
  Apply(recipe_.master, mix);
  Apply({{"highpass", {"28"}}}, mix);  // What lies below costs headroom and cannot be heard.
  if (recipe_.loops) {
    FoldTo(mix, FramesIn(recipe_.length));
  } else {
    CutTo(mix, FramesIn(recipe_.length));
  }
  // Throws on silence, whose loudness the next line could not use.
  Normalize(mix, 1);
  // A level of -20 and a measured loudness of -14 give -6 dB, a factor of about 0.5. The limiter
  // has to follow, since this gain may lift peaks above the ceiling.
  Amplify(mix, FromDecibels(recipe_.level - Loudness(mix)));
  Limit(mix, FromDecibels(recipe_.IsMusic() ? kMusicCeiling : kEffectCeiling), recipe_.loops);
  return mix;
}

Signal Studio::Source(const Step& source, uint32_t seed) const {
  if (source.name == "noise") return Noise(source.Number(0), seed);
  if (source.name == "crackle") return Crackle(source.Number(0), source.NumbersFrom(1), seed);
  if (source.name == "ring") return Ring(source.Number(0), source.NumbersFrom(1));
  if (source.name == "notes") return PlayPhrase(source);
  if (source.name == "score") return PlayScore(assets_ / source.Word(0));
  if (source.name == "speech") return Speak(source);
  if (source.name == "synth") {
    // The arguments go to sox's synth effect as they stand, with the null input in place of a
    // file.
    Arguments effect = {source.name};
    Append(effect, source.arguments);
    return Sox({"-r", std::to_string(kSampleRate), "-n"}, effect, 1);
  }
  throw std::runtime_error(fmt::format("unknown source '{}'", source.name));
}

Signal Studio::PlayPhrase(const Step& source) const {
  const std::string score = Scratch("phrase.abc");
  // At 150 quarter notes a minute the unit length, a sixteenth, lasts 0.1 seconds. The first
  // argument picks the instrument and the rest are the notes.
  WriteFile(score, fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n"
                               "%%MIDI program {}\n%%MIDI beat 110 110 110 1\n%%MIDI chordattack 0\n{}\n",
                               source.Number(0), source.TextFrom(1)));
  Signal signal = PlayScore(score);
  TrimLeadingSilence(signal);
  return signal;
}

Signal Studio::PlayScore(const fs::path& score) const {
  const std::string midi = Scratch("score.mid");
  const std::string commands = Scratch("synth.txt");
  const std::string played = Scratch("score.f32");
  if (!fs::exists(kSoundFont)) throw std::runtime_error(fmt::format("{} is not installed", kSoundFont));
  // An earlier layer may have left its notes here, and they must not be played if abc2midi writes
  // nothing.
  fs::remove(midi);
  RunTool({"abc2midi", score.string(), "-o", midi});
  // Loading the font by command, with no reset, spares unpacking its grand piano: a second for every run.
  WriteFile(commands, fmt::format("load {} 0\n", kSoundFont));
  Arguments play = {"fluidsynth", "-niq", "-R", "0", "-C", "0", "-g", "0.2", "-f", commands};
  Append(play, {"-o", "synth.default-soundfont=", "-o", "synth.dynamic-sample-loading=1"});
  Append(play, {"-o", "player.reset-synth=0", "-r", std::to_string(kSampleRate)});
  Append(play, {"-T", "raw", "-O", "float", "-F", played, midi});
  RunTool(play);
  // fluidsynth plays in stereo; sox brings that to the recipe's channels.
  return Sox(RawFile(played, 2), {}, recipe_.Channels());
}

Signal Studio::Speak(const Step& source) const {
  const std::string spoken = Scratch("speech.wav");
  RunTool({"espeak-ng", "-z", "-a", "70", "-v", source.Word(0), "-p", source.Word(1), "-s", source.Word(2),
           "-w", spoken, source.TextFrom(3)});
  Signal signal = Sox({spoken}, {}, 1);
  // The pause before the first sound would otherwise delay the layer's start.
  TrimLeadingSilence(signal);
  return signal;
}

void Studio::Apply(const std::vector<Step>& effects, Signal& signal) const {
  for (auto step = effects.begin(); step != effects.end();) {
    if (IsOwnEffect(*step)) {
      ApplyOwnEffect(*step++, signal);
      continue;
    }
    Arguments run;
    // Neighbouring sox effects share one run. "highpass 200 | reverb 30 | shape 0 | lowpass 900"
    // takes two runs of sox with Shape between them.
    for (; step != effects.end() && !IsOwnEffect(*step); ++step) {
      run.push_back(step->name);
      Append(run, step->arguments);
    }
    // The level the signal came with is lost here, so Mix and Master set it anew after applying
    // effects.
    Normalize(signal, FromDecibels(kSoxInputPeak));
    signal = Sox(AsSoxInput(signal), run, signal.channels);
  }
}

Signal Studio::Sox(Arguments input, const Arguments& effects, int channels) const {
  const std::string output = Scratch("out.f32");
  // With -R sox seeds its random numbers alike in every run, which keeps its dither repeatable.
  input.insert(input.begin(), {"sox", "-R"});
  Append(input, RawFile(output, channels));
  Append(input, effects);
  RunTool(input);

  const std::string bytes = Files::ReadOrThrow(output);
  Signal signal{channels, std::vector<float>(bytes.size() / sizeof(float))};
  if (signal.samples.empty()) throw std::runtime_error("it is empty");
  // Copied rather than cast, as the bytes of a string need not be aligned for floats.
  std::memcpy(signal.samples.data(), bytes.data(), signal.samples.size() * sizeof(float));
  return signal;
}

// The arguments name a file that the next call writes over, so they must be used before then.
Arguments Studio::AsSoxInput(const Signal& signal) const {
  const std::string file = Scratch("in.f32");
  WriteFile(file,
            {reinterpret_cast<const char*>(signal.samples.data()), signal.samples.size() * sizeof(float)});
  return RawFile(file, signal.channels);
}

}  // namespace vorne::bake::sound

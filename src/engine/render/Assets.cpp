#include "engine/render/Assets.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/AssetJson.h"

namespace vorne {
namespace {

namespace fs = std::filesystem;

/// The sources of one kind of asset, each turned into its object on first use.
template <class T>
struct Shelf {
  // `loaded` is null until the first successful read, after which `source` is emptied. Rigs leave
  // `source` empty from the start and keep their text in `Library::rigTexts`.
  struct Entry {
    std::string file;
    AssetJson source;
    std::unique_ptr<T> loaded;
  };

  const char* kind;
  std::map<std::string, Entry, std::less<>> entries = {};

  // Names are unique across all files of a kind. The error names both files, since two effect
  // files can define the same effect.
  void Add(const std::string& name, const std::string& file, AssetJson source) {
    const auto [entry, isNew] = entries.emplace(name, Entry{file, std::move(source), nullptr});
    if (!isNew) throw std::runtime_error(fmt::format("{}: {} is also in {}", file, name, entry->second.file));
  }

  Entry& At(std::string_view name) {
    const auto found = entries.find(name);
    if (found == entries.end()) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    return found->second;
  }

  template <class Read>
  const T& Get(std::string_view name, Read read) {
    Entry& entry = At(name);
    if (entry.loaded) return *entry.loaded;
    try {
      // The object is read aside and stored only when complete. If `read` throws, the entry keeps
      // its source and stays unloaded, so the next request tries again.
      auto loaded = std::make_unique<T>();
      read(entry, *loaded);
      // Set after reading, because `read` may assign a whole new object and wipe the name.
      loaded->name = name;
      entry.loaded = std::move(loaded);
      entry.source = {};
      return *entry.loaded;
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{} ({}): {}", entry.file, name, error.what()));
    }
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
  }
};

struct Library {
  fs::path folder;
  Shelf<Sheet> sheets{"sheet"};
  Shelf<Rig> rigs{"rig"};
  Shelf<Effect> effects{"effect"};
  /// A drawing's plain name, and the sheet of its first skin.
  std::map<std::string, std::string, std::less<>> firstSkins;
  /// Rigs are the bulk of the text, so they stay text until they are needed.
  std::map<std::string, std::string, std::less<>> rigTexts;
};

Library library;

// The last two arguments make errors throw and let the sources contain comments.
AssetJson Parse(const std::string& text) { return AssetJson::parse(text, nullptr, true, true); }

// Passes on the file's name without ".json", its path relative to the folder for use in messages,
// and its text. A file "guardian.forest.json" thus gets the name "guardian.forest".
template <class Visit>
void ForEachJson(const fs::path& folder, const char* part, Visit visit) {
  for (const fs::path& file : Files::Under(folder / part, ".json")) {
    const std::string shown = file.lexically_relative(folder).string();
    try {
      visit(file.stem().string(), shown, Files::ReadOrThrow(file));
    } catch (const AssetJson::exception& error) {
      // JSON errors do not know which file they come from, so the path is added here.
      throw std::runtime_error(fmt::format("{}: {}", shown, error.what()));
    }
  }
}

Rect ReadRect(const AssetJson& edges) {
  return {{edges.at(0).get<float>(), edges.at(1).get<float>()},
          {edges.at(2).get<float>(), edges.at(3).get<float>()}};
}

void ReadSheet(const AssetJson& source, Sheet& sheet) {
  sheet.resident = source.at("resident");
  for (const auto& [name, entry] : source.at("sprites").items()) {
    const Rect borders = ReadRect(entry.at("borders"));
    // Sprites point back at their sheet, so a sheet must not be copied or moved once filled. The
    // shelf moves only the pointer that owns it.
    Sprite& sprite = sheet.sprites[name] = {.name = name,
                                            .sheet = &sheet,
                                            .uv = ReadRect(entry.at("uv")),
                                            .size = ReadPair(entry.at("size")),
                                            .pivot = ReadPair(entry.at("pivot")),
                                            .drawnAt = ReadPair(entry.at("drawnAt")),
                                            .borderMin = borders.min,
                                            .borderMax = borders.max};
    for (const AssetJson& part : Member(entry, "inked")) sprite.inked.push_back(ReadRect(part));
  }
}

AssetJson RigText(std::string_view name) {
  // Called for its exception when the name is unknown. `Open` fills both maps together, so the
  // search below then succeeds.
  library.rigs.At(name);
  return Parse(library.rigTexts.find(name)->second);
}

/// A rig's source, with what it takes from its base filled in.
AssetJson RigSource(std::string_view name) {
  AssetJson source = RigText(name);
  if (!source.contains("base")) return source;

  AssetJson merged = RigText(source["base"].get<std::string>());
  // Inheritance goes one level deep, which also rules out circles, including a rig that names
  // itself as its base.
  if (merged.contains("base")) throw std::runtime_error("a base cannot have a base");
  source.erase("base");
  for (auto& [key, value] : source.items()) {
    // Poses and clips are merged by name, while any other key replaces the base's value whole. If
    // the base has the clips idle and walk, and the rig has walk and run, the result has the
    // base's idle and the rig's own walk and run.
    if ((key == "poses" || key == "clips") && merged.contains(key)) {
      merged[key].update(value);
    } else {
      merged[key] = std::move(value);
    }
  }
  return merged;
}

// Ignores the entry's source, which is empty for rigs, and parses the text instead. The text is
// kept after loading because another rig may use it as its base.
const Rig& RequireRig(std::string_view name) {
  return library.rigs.Get(name, [name](auto&, Rig& rig) { rig = ReadRig(RigSource(name)); });
}

/// One mistake should neither stop the game nor flood the console.
template <class T>
const T* OrStandIn(const T& (*require)(std::string_view), std::string_view name) {
  static const T standIn{};
  static std::set<std::string, std::less<>> reported;
  try {
    return &require(name);
  } catch (const std::exception& error) {
    if (reported.emplace(name).second) Log::Error(error.what());
    return &standIn;
  }
}

}  // namespace

void AllowKeys(const AssetJson& object, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : object.items()) {
    if (std::ranges::find(known, key) == known.end()) throw std::runtime_error("unknown key \"" + key + '"');
  }
}

const AssetJson& Member(const AssetJson& object, const char* key) {
  // The function returns a reference, so the empty value has to outlive the call. Looping over a
  // null JSON value runs zero times.
  static const AssetJson nothing;
  const auto found = object.find(key);
  return found == object.end() ? nothing : *found;
}

const Sheet& RequireSheet(std::string_view name) {
  // A plain name is swapped for the full one before the lookup, so "guardian" and
  // "guardian.forest" share one loaded sheet, whose name is the full one.
  if (const auto first = library.firstSkins.find(name); first != library.firstSkins.end())
    name = first->second;
  return library.sheets.Get(name, [](auto& entry, Sheet& sheet) { ReadSheet(entry.source, sheet); });
}

const Sprite& RequireSprite(std::string_view name) {
  // "guardian.forest/head" splits into the sheet "guardian.forest" and the sprite "head". A name
  // without a slash is reported as a missing sprite.
  const std::size_t slash = name.find('/');
  const Sprite* sprite =
      slash == name.npos ? nullptr : RequireSheet(name.substr(0, slash)).Find(name.substr(slash + 1));
  if (!sprite) throw std::runtime_error(fmt::format("there is no sprite \"{}\"", name));
  return *sprite;
}

const Effect& RequireEffect(std::string_view name) {
  return library.effects.Get(name, [](auto& entry, Effect& effect) { effect = ReadEffect(entry.source); });
}

namespace Assets {

void Open(const fs::path& folder) {
  // Opening the same folder again keeps everything loaded, and pointers already handed out stay
  // valid.
  if (folder == library.folder) return;
  // Filled aside and moved into place at the end, so a failure on the way leaves the current
  // library as it was.
  Library opened{.folder = folder};
  ForEachJson(folder, "art", [&](const std::string& name, const std::string& file, const std::string& text) {
    AssetJson source = Parse(text);
    if (source.value("firstSkin", false)) opened.firstSkins[name.substr(0, name.find('.'))] = name;
    opened.sheets.Add(name, file, std::move(source));
  });
  if (opened.sheets.entries.empty()) throw std::runtime_error("there is no baked art in " + folder.string());
  ForEachJson(folder, "rigs", [&](const std::string& name, const std::string& file, const std::string& text) {
    // The text is not parsed yet, so a mistake in a rig shows up on first use or in `LoadAll`, not
    // here.
    opened.rigs.Add(name, file, {});
    opened.rigTexts[name] = text;
  });
  ForEachJson(folder, "effects", [&](const std::string&, const std::string& file, const std::string& text) {
    const AssetJson effects = Parse(text);
    // One file holds many effects, named by their keys; the file's own name serves only for
    // messages.
    for (const auto& [name, source] : effects.items()) opened.effects.Add(name, file, source);
  });
  library = std::move(opened);
}

const fs::path& Folder() { return library.folder; }

void LoadAll() {
  for (const std::string& name : SheetNames()) RequireSheet(name);
  for (const std::string& name : EffectNames()) RequireEffect(name);
  for (const std::string& name : RigNames()) RequireRig(name);
}

const Sprite* GetSprite(std::string_view name) { return OrStandIn(RequireSprite, name); }
const Sheet* GetSheet(std::string_view name) { return OrStandIn(RequireSheet, name); }
const Rig* GetRig(std::string_view name) { return OrStandIn(RequireRig, name); }
const Effect* GetEffect(std::string_view name) { return OrStandIn(RequireEffect, name); }

std::vector<std::string> SheetNames() { return library.sheets.Names(); }
std::vector<std::string> RigNames() { return library.rigs.Names(); }
std::vector<std::string> EffectNames() { return library.effects.Names(); }

// The extension is appended, since replacing it would cut the skin off a name such as
// "guardian.forest".
fs::path TextureFile(const Sheet& sheet) { return library.folder / "art" / (sheet.name + ".png"); }

}  // namespace Assets

}  // namespace vorne

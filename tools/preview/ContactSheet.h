#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vorne::preview {

// Each of these draws offscreen in a world of its own, so no other world may exist. The assets must be open.

struct RigOptions {
  /// Empty for every clip, and for the first skin.
  std::string clip;
  std::string skin;
  /// 0 fits the frames to the page.
  float zoom = 0;
  /// One large frame at this time, in place of a row.
  std::optional<float> at;
};

/// A row of frames for each clip, with its events under the frames that they fall on.
void DrawRig(const std::string& rig, const RigOptions& options, const std::filesystem::path& png);
void DrawSheet(const std::string& sheet, const std::filesystem::path& png);
void DrawEffect(const std::string& effect, const std::filesystem::path& png);

}  // namespace vorne::preview

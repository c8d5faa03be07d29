#include <gtest/gtest.h>

#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/render/Assets.h"

namespace vorne {
namespace {

/// The game logs an error and carries on, but a test fails. One that expects errors takes them with
/// Log::TakeErrors.
class FailOnLoggedErrors : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "logged error: " << error;
    Log::TakeWarnings();
  }
};

class BakedAssets : public testing::Environment {
  void SetUp() override { Assets::Open(DefaultAssetFolder()); }
};

}  // namespace
}  // namespace vorne

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new vorne::BakedAssets);
  testing::UnitTest::GetInstance()->listeners().Append(new vorne::FailOnLoggedErrors);
  return RUN_ALL_TESTS();
}

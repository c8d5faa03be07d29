/*
 * Carries a rewarded video request from its start to its answer. An attempt either shows a video
 * or, if none is available, sets a countdown that the frame update runs down before the next
 * attempt. The video's result and the final failure both arrive in onAdvertResponse, which clears
 * the request before it calls back.
 */
#include "foundation/services/AdvertMgr.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace vorne {
namespace {

constexpr int kRetries = 2;
constexpr float kRetrySeconds = 1.5f;
constexpr float kSpinDegreesPerSecond = -360;

}  // namespace

void AdvertMgr::MakeIfMissing(const Template& recipe) {
  if (!Instance()) World::Get().root().Instantiate(recipe);
}

void AdvertMgr::OnCreate() {
  ReplaceInstance();
  waitUI->SetActive(false);
  World::Get().sceneEnding.Subscribe(this, &AdvertMgr::EndRequest);
}

void AdvertMgr::OnStart() {
  if (AdvertService* service = Platform::Get().Adverts()) {
    service->GiveConsent(true);
    service->Initialize();
  }
}

void AdvertMgr::OnUpdate() {
  if (waitUI->IsActive()) loading->rotation += kSpinDegreesPerSecond * Time::Delta();
  // A tryTime of 0 or less means that no retry is pending, so nothing is counted down.
  if (tryTime <= 0 || (tryTime -= Time::Delta()) > 0) return;
  ++tryCnt;
  Attempt();
}

void AdvertMgr::playRewardAdvert(CallbackDelegate completedCb, CallbackDelegate failedCb, std::string adTag) {
  isRun = true;
  completedCallback = std::move(completedCb);
  failedCallback = std::move(failedCb);
  advertTag = std::move(adTag);
  tryCnt = 0;
  Attempt();
}

void AdvertMgr::Attempt() {
  tryTime = kNoAttemptPending;
  waitUI->SetActive(true);
  AdvertService* service = Platform::Get().Adverts();
  if (service && service->IsRewardedVideoAvailable()) {
    service->ShowRewardedVideo([self = Handle(this)](bool completed, const std::string& advertiser) {
      // The video may close after this component is gone, which the handle then shows.
      if (self) self->onAdvertResponse(completed, advertiser);
    });
  } else if (tryCnt < kRetries) {
    // Set while tryCnt is 0 or 1: without a video, the attempts come at about 0, 1.5 and 3
    // seconds, and the third reports the failure.
    tryTime = kRetrySeconds;
  } else {
    onAdvertResponse(false, "");
  }
}

void AdvertMgr::onAdvertResponse(bool completed, const std::string&) {
  // A result that comes after the request was ended, as by a change of scene, is dropped here.
  if (!isRun) return;
  // Taken out first, since the callback may well make the next request.
  const CallbackDelegate answer = std::move(completed ? completedCallback : failedCallback);
  EndRequest();
  if (answer) answer();
}

void AdvertMgr::EndRequest() {
  isRun = false;
  tryTime = kNoAttemptPending;
  waitUI->SetActive(false);
  completedCallback = failedCallback = nullptr;
  advertTag.clear();
}

}  // namespace vorne

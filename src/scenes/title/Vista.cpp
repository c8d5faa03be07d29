/*
 * Builds the backdrop of the title: the sky with two lightning strikes, the distant castle, the
 * cliff with the gunner, then rain and a flash over the whole view. All of it hangs under one
 * node, which carries the storm's animator. Only the gunner's animator is handed to the title.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "progression/title/TitleManager.h"
#include "scenes/ShowGunner.h"
#include "scenes/Widgets.h"
#include "scenes/title/TitleScene.h"

namespace vorne {
namespace {

constexpr Color kLightning = Color::Hex(0x9ab0ff);

void AddWeather(Node& parent, std::string name, std::string_view effect, Vec2 at) {
  parent.AddChild(std::move(name), at).Add<ParticleSystem>(effect, ParticleSystem::Start::WhenShown);
}

void AddStrike(Node& sky, std::string name, Vec2 at, Vec2 scale) {
  Node& strike = sky.AddChild(std::move(name), at);
  // The scale is on the parent, so glare and bolt change together. At 0.6 the glare is 540 by 456,
  // and a negative x mirrors the strike.
  strike.scale = scale;
  AddGlow(strike, "Glare", {0, 80}, {900, 760}, kLightning.WithAlpha(0.6f));
  AddImage(strike, "Bolt", "title/bolt");
}

void BuildSky(Node& vista) {
  Node& sky = AddImage(vista, "Sky", "title/sky").node();
  AddStrike(sky, "NearStrike", OnScreen(135, 280), {1, 1});
  AddStrike(sky, "FarStrike", OnScreen(690, 385), {-0.6f, 0.6f});
}

void BuildCastle(Node& vista) {
  Node& far = vista.AddChild("Far");
  AddImage(far, "Castle", "title/far", OnScreen(640, 440));
  AddGlow(far, "Furnace", OnScreen(1012, 470), {240, 300}, Color::Hex(0xff6a30, 0.35f));
  AddWeather(far, "Mist", "title_mist", OnScreen(760, 610));
}

}  // namespace

void BuildVista(Node& canvas, TitleManager& title) {
  Node& vista = canvas.AddChild("Vista");
  BuildSky(vista);
  BuildCastle(vista);
  Node& near = vista.AddChild("Near");
  AddImage(near, "Cliff", "title/cliff", OnScreen(280, 535));
  title._gunnerAnimator = &AddShowGunner(near, "Gunner", OnScreen(300, 600), 1.5f);
  AddWeather(vista, "Rain", "title_rain", {0, 0});
  // Additive blending can only brighten, so the flash lights up the scene instead of painting over
  // it.
  AddVeil(vista, "Flash", kLightning).blend = Blend::Additive;
  vista.Add<Animator>("title_storm");
}

}  // namespace vorne

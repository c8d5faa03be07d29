#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Assets.h"

namespace vorne {
namespace {

constexpr std::size_t kMostParticles = 600;
constexpr float kPrewarmStep = 0.05f;
/// Radians a second of a wandering particle's weaving.
constexpr float kWanderRate = 2.2f;

float Pick(Emitter::Range range) { return CosmeticRandom().Float(range.min, range.max); }

/// Passes evenly through the list as `t` goes from 0 to 1.
template <class T>
T Along(const std::vector<T>& values, float t) {
  const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return index + 1 < values.size() ? Lerp(values[index], values[index + 1], place - index) : values.back();
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view effectName, Start start)
    : ParticleSystem(Assets::GetEffect(effectName), start) {}

void ParticleSystem::OnShow() {
  if (_start == Start::WhenShown) Play();
}

void ParticleSystem::OnHide() {
  _playing = false;
  _particles.clear();
}

void ParticleSystem::OnAnimate() {
  if (advancesItself) Simulate(Time::Delta());
}

void ParticleSystem::Play() {
  if (!node().IsShown()) return;
  _playing = true;
  _time = 0;
  if (!_particles.empty()) return;
  for (float left = _effect->prewarm; left > 0; left -= kPrewarmStep) Simulate(kPrewarmStep);
}

void ParticleSystem::Emit(int times) {
  if (!node().IsShown()) return;
  for (int i = 0; i < std::ssize(_effect->emitters); ++i)
    Spawn(i, times * std::max(1, _effect->emitters[i].burst));
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  for (Particle& particle : _particles) {
    const Emitter& emitter = _effect->emitters[particle.emitter];
    particle.age += seconds;
    particle.velocity = (particle.velocity + emitter.gravity * seconds) / (1 + emitter.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    if (emitter.wander != 0) {
      particle.position.x += emitter.wander * seconds * std::sin(particle.age * kWanderRate + particle.phase);
    }
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!_playing) return;
  RunEmitters(_time, _time + seconds);
  _time += seconds;
}

void ParticleSystem::RunEmitters(double from, double to) {
  const double duration = _effect->duration;
  bool finished = !_effect->loop;
  for (int i = 0; i < std::ssize(_effect->emitters); ++i) {
    const Emitter& emitter = _effect->emitters[i];
    // How many particles the emitter has given by a moment: a burst at the start of each round, and its
    // stream.
    const auto givenBy = [&](double moment) {
      const double time = moment - emitter.delay;
      if (time <= 0) return 0.0;
      if (!_effect->loop) return emitter.burst + std::ceil(emitter.rate * std::min(time, duration));
      return emitter.burst * std::ceil(time / duration) + std::ceil(emitter.rate * time);
    };
    Spawn(i, static_cast<int>(givenBy(to) - givenBy(from)));
    if (to < emitter.delay + duration) finished = false;
  }
  if (finished) _playing = false;
}

Transform ParticleSystem::ToSpace() const {
  return space ? space->WorldTransform().Inverse() * node().WorldTransform() : node().WorldTransform();
}

void ParticleSystem::Spawn(int emitterIndex, int count) {
  if (count <= 0) return;
  const Emitter& emitter = _effect->emitters[emitterIndex];
  const Transform frame = ToSpace() * Transform::Of({0, 0}, 0, Vec2(node().pixel()));
  RandomStream& random = CosmeticRandom();
  for (; count > 0 && _particles.size() < kMostParticles; --count) {
    const Vec2 heading = Direction(Pick(emitter.angle));
    const Vec2 scatter{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
    _particles.push_back({.emitter = emitterIndex,
                          .sprite = emitter.sprites[random.Int(0, static_cast<int>(emitter.sprites.size()))],
                          .frame = frame,
                          .position = emitter.at + scatter * emitter.box + heading * Pick(emitter.radius),
                          .velocity = heading * Pick(emitter.speed),
                          .age = 0,
                          .life = Pick(emitter.life),
                          .size = Pick(emitter.size),
                          .rotation = Pick(emitter.rotation),
                          .spin = Pick(emitter.spin),
                          .phase = Radians(random.Float(0, 360)),
                          .tint = startColor});
  }
}

void ParticleSystem::Draw(Painter& painter) const {
  if (_particles.empty()) return;
  const Transform local = painter.transform * Transform::Of({0, 0}, 0, Vec2(node().pixel()));
  const Transform world = painter.transform * ToSpace().Inverse();

  // Emitter by emitter, so that the source's order is the order of the layers.
  for (int i = 0; i < std::ssize(_effect->emitters); ++i) {
    const Emitter& emitter = _effect->emitters[i];
    for (const Particle& particle : _particles) {
      if (particle.emitter != i || particle.sprite->size.x <= 0) continue;
      const float t = particle.age / particle.life;
      const float scale = particle.size * Along(emitter.grow, t) / particle.sprite->size.x;
      const float stretch = emitter.stretch * Length(particle.velocity) / particle.sprite->size.x;
      const float rotation = particle.rotation + (emitter.align ? AngleOf(particle.velocity) : 0);
      painter.transform =
          (_effect->local ? local : world * particle.frame) *
          Transform::Of(particle.position, rotation, {scale + stretch, scale * emitter.aspect});
      const Color color = Along(emitter.color, t) * particle.tint * kWhite.WithAlpha(Along(emitter.alpha, t));
      painter.DrawSprite(*particle.sprite, particle.sprite->Bounds(), color, emitter.blend);
    }
  }
}

}  // namespace vorne

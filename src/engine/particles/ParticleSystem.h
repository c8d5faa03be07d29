#pragma once

#include <string_view>
#include <vector>

#include "engine/particles/Effect.h"

namespace vorne {

/// Plays an effect at its node, at the node's scale. Hiding the node stops it and clears its particles.
class ParticleSystem : public Visual {
 public:
  enum class Start { OnDemand, WhenShown };

  explicit ParticleSystem(std::string_view effectName, Start start = Start::OnDemand);
  ParticleSystem(const Effect* effect, Start start) : _effect(effect), _start(start) {}

  /// Tints the particles that are born from now on.
  Color startColor;
  /// Off for a system that its owner advances with `Simulate`.
  bool advancesItself = true;
  /// Particles stay where they were born within this node, which must be above the system. Null means the
  /// world.
  const Node* space = nullptr;

  /// Starts the effect afresh; particles already flying fly on. Does nothing while the node is hidden.
  void Play();
  /// Emits no more; particles already flying fly on.
  void Stop() { _playing = false; }
  /// Fires each emitter's burst, or one particle if it has none, `times` times.
  void Emit(int times);
  void Simulate(float seconds);

  bool IsPlaying() const { return _playing; }
  std::size_t ParticleCount() const { return _particles.size(); }
  float duration() const { return _effect->duration; }
  /// The first emitter's particles a second.
  float emissionRate() const { return _effect->emitters.empty() ? 0 : _effect->emitters.front().rate; }

  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    int emitter;
    const Sprite* sprite;
    /// From the effect's pixels to `space`, as it was at birth.
    Transform frame;
    Vec2 position, velocity;
    float age, life, size, rotation, spin, phase;
    Color tint;
  };

  void OnShow() override;
  void OnHide() override;
  void OnAnimate() override;
  void RunEmitters(double from, double to);
  void Spawn(int emitter, int count);
  Transform ToSpace() const;

  const Effect* _effect;
  Start _start;
  bool _playing = false;
  double _time = 0;
  std::vector<Particle> _particles;
};

}  // namespace vorne

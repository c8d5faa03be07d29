#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"

namespace vorne {

class Animator;
class ParticleSystem;

/// A named group of a figure's pieces that share a material.
struct Renderer {
  std::string name;
  /// Held, like a weapon, rather than part of the body.
  bool rigid = false;
  bool visible = true;
  /// Where it is: its bone, or the figure's own node.
  Node* node = nullptr;
  /// The heart of its pieces at rest, measured from `node` in that node's units.
  Rect localBounds;
  Material material;
  /// From 0 to 1: how much of the drawing's own colours, and of its solidity, a strongly coloured tint
  /// leaves.
  float tintResistance = 0;
  /// When set, the texture comes from here, so that one change dresses every figure that wears it.
  std::shared_ptr<const Material> sharedMaterial;
};

/// A cut-out figure. Its bones and effects are nodes below its own, under their names in the rig.
class Figure : public Visual {
 public:
  explicit Figure(std::string_view rigName);

  const Rig& rig() const { return *_rig; }
  std::vector<Renderer>& renderers() { return _renderers; }
  /// Dresses every renderer in a sheet, such as "guardian.forest".
  void SetSkin(const Sheet* skin);
  /// Shares each material with the renderers whose own material has its name.
  void Wear(std::initializer_list<std::shared_ptr<const Material>> materials);

  const std::vector<Node*>& bones() const { return _bones; }
  const std::vector<ParticleSystem*>& effects() const { return _effects; }

  void Draw(Painter& painter) const override;

 private:
  void OnAttach() override;
  Rect RestBounds(const Sprite& sprite) const;
  void DrawBent(Painter& painter, const Rig::Piece& piece, const Sprite& sprite,
                const std::vector<Transform>& moves, Color color) const;

  const Rig* _rig;
  std::vector<Renderer> _renderers;
  std::vector<Node*> _bones;
  std::vector<ParticleSystem*> _effects;
};

/// Puts a figure and its animator on a node. In a canvas it comes out the same size as in the world.
Animator& AddFigure(Node& node, std::string_view rigName);

}  // namespace vorne

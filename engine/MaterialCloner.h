#pragma once
// Gives the renderer on its object its own copy of one slot's material, so what is changed on it (a paintable
// texture bound into it) shows on this renderer only. A copy of a doll shares its original's materials until its
// own cloners activate; then it paints on its own textures. Paintable textures add a cloner for their slot when
// their object has none.
#include "engine/Component.h"

#include <vector>

namespace Engine {

class GameObject;
class Material;

class MaterialCloner : public Component {
public:
    MaterialCloner() = default;
    explicit MaterialCloner(int clonedSlot) : slot(clonedSlot) {}
    /// A copy makes its own clone when it activates; it never takes over the original's.
    MaterialCloner(const MaterialCloner& other);

    int slot = 0;  // 0-based material slot of the renderer

    /// The slot holds this cloner's clone.
    bool Activated() const;
    /// Puts a clone of the slot's material into the slot unless it holds this cloner's clone already (a slot
    /// given another material since is cloned anew). The clone, or null without a renderer or a material there.
    Material* Activate();
    /// The latest clone, or null.
    Material* Clone() const { return clones.empty() ? nullptr : clones.back().Get(); }

    /// The cloner of `clonedSlot` on `object`, or null.
    static MaterialCloner* Find(const GameObject& object, int clonedSlot);

    void OnEnable() override { Activate(); }
    /// The clones are destroyed; a slot still holding one gets back the material it was made from.
    void OnDestroy() override;

private:
    std::vector<Ref<Material>> clones;  // every clone made, the latest last (a copy renderer may still show older)
    Ref<Material> source;               // what the latest clone was made from
};

}  // namespace Engine

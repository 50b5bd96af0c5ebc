#pragma once
// The base of everything drawn: an enabled flag, one material per sub-mesh slot and the drawn mesh. Slots hold
// shared materials; Materials()/GetMaterial() give this renderer its own copies (named "<name> (Instance)"),
// made once per slot and destroyed with the renderer.
#include "engine/Component.h"
#include "engine/Mesh.h"

#include <span>
#include <vector>

namespace Engine {

class Material;

class Renderer : public Component {
public:
    Renderer() = default;
    /// A copy shares the materials in the slots; the original keeps ownership of its instances.
    Renderer(const Renderer& other);

    /// The materials in the slots, shared with every other user (null for an empty slot).
    std::vector<Material*> SharedMaterials() const;
    void SetSharedMaterials(std::span<Material* const> values);
    /// Slot 0's material, or null.
    Material* SharedMaterial() const;
    void SetSharedMaterial(Material* material);
    /// This renderer's own copy in every slot, made on first ask; changing them changes only this renderer.
    std::vector<Material*> Materials();
    /// Puts materials into the slots as they are (the renderer's own copies stay its own).
    void SetMaterials(std::span<Material* const> values) { SetSharedMaterials(values); }
    /// This renderer's own copy of slot 0 (made on first ask), or null when the slot is empty.
    Material* GetMaterial();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    int MaterialCount() const { return static_cast<int>(materials.size()); }

    /// Whether the engine may hide this renderer behind others while it moves; kept for the game to set.
    bool allowOcclusionWhenDynamic = true;

    /// The mesh drawn, or null.
    virtual Mesh* DrawnMesh() const = 0;
    /// The drawn mesh's positions as posed now (blend shapes applied), in its local space.
    virtual const std::vector<Vector3>& PosedVertices() const;
    /// The drawn mesh's normals as posed now; may be empty.
    virtual const std::vector<Vector3>& PosedNormals() const;
    /// Changes whenever the posed vertices may have changed (the drawn mesh edited, its pose set).
    virtual uint64_t PoseVersion() const;
    /// The drawn mesh's box in world space.
    Bounds GetBounds() const;

    /// Every enabled renderer on an active object, in the order they were enabled.
    static const std::vector<Renderer*>& EnabledRenderers();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Material* OwnCopy(size_t slot);

    std::vector<Ref<Material>> materials;
    std::vector<Ref<Material>> ownCopies;
};

}  // namespace Engine

#pragma once
// Position, rotation and scale of an object and its place in the hierarchy (parent, ordered children).
#include "engine/Component.h"
#include "engine/Math.h"

#include <string_view>
#include <vector>

namespace Engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);  // copies the local pose; the hierarchy is rebuilt by Instantiate

    // Local pose.
    const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value);
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value);
    Vector3 LocalEulerAngles() const { return Rotations::ToEuler(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Rotations::Euler(degrees)); }

    // World pose.
    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 EulerAngles() const { return Rotations::ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Rotations::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// World scale, ignoring any skew from rotated parents.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vectors::Right; }
    Vector3 Up() const { return Rotation() * Vectors::Up; }
    Vector3 Forward() const { return Rotation() * Vectors::Forward; }
    void SetForward(const Vector3& direction) { SetRotation(Rotations::LookRotation(direction, Vectors::Up)); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    /// Rotation and scale.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vectors::Up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vectors::Up) { LookAt(target.Position(), worldUp); }
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void Translate(const Vector3& offset, Space space = Space::Self);

    // Hierarchy.
    Transform* Parent() const { return parent; }
    /// Re-parents; with `worldPositionStays` the world pose is kept, else the local pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* Root() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Child by position, or null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    /// Moves this among its siblings; out-of-range values clamp to first or last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    /// Bumped on every change of this transform or any parent; readers cache world data against it.
    uint64_t Version() const;
    /// True for a UI rectangle (RectTransform::Of casts without a type search).
    bool IsRect() const { return isRect; }

    /// Marks a transform whose position a layout group owns: from now on its changes bump PlacedMoves().
    void MarkPlacedByLayout() const { placedByLayout = true; }
    /// Bumped whenever a transform marked by MarkPlacedByLayout changes.
    static uint64_t PlacedMoves() { return placedMoves; }

protected:
    bool isRect = false;

private:
    friend class GameObject;
    friend class Runtime;
    void MarkChanged();
    void RemoveChild(Transform* child);

    Vector3 localPosition{0.0f, 0.0f, 0.0f};
    Quaternion localRotation = Rotations::Identity();
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    Transform* parent = nullptr;        // owned by the runtime; kept valid by the destroy flush
    std::vector<Transform*> children;   // in sibling order
    uint64_t localVersion = 0;
    // The world matrix is asked for far more often than transforms move: kept with the Version it was made at.
    mutable Matrix4x4 keptWorld{1.0f};
    mutable uint64_t keptWorldVersion = 0;
    // So are the world rotation (every direction query) and the inverse (every screen-to-rectangle hit test).
    mutable Quaternion keptRotation = Rotations::Identity();
    mutable uint64_t keptRotationVersion = 0;
    mutable Matrix4x4 keptInverse{1.0f};
    mutable uint64_t keptInverseVersion = 0;
    mutable bool placedByLayout = false;  // not copied: a copy is marked by the first pass that places it
    static inline uint64_t placedMoves = 0;
};

}  // namespace Engine

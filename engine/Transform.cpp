/*
 * Stores each object's local pose and derives world poses by combining it with the parents' poses.
 * Setters finish with MarkChanged, which stamps the transform with a new number from one shared
 * counter; Version takes the highest stamp up the parent chain, and kept matrices and rotations
 * are reused while it is unchanged. Code that writes the pose or parent fields directly must
 * therefore call MarkChanged afterwards. Parent links and child lists mirror each other, and
 * SetParent and RemoveChild update both sides.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {
// Shared by all transforms so that stamps can be compared. With separate counters, a parent going
// from 2 to 3 above a child at 7 would leave the maximum at 7 and the child's kept matrix stale.
uint64_t transformVersionCounter = 1;
}

Transform::Transform(const Transform& other)
    : Component(other), isRect(other.isRect), localPosition(other.localPosition), localRotation(other.localRotation),
      localScale(other.localScale) {
    // The kept matrices are not copied and start as identity at version 0. A new stamp forces them
    // to be computed for the copied pose.
    localVersion = ++transformVersionCounter;
}

void Transform::MarkChanged() {
    localVersion = ++transformVersionCounter;
    if (placedByLayout) ++placedMoves;
}

uint64_t Transform::Version() const {
    uint64_t version = 0;
    // Walks to the root on every call, so even a kept result costs one step per ancestor.
    for (const Transform* t = this; t; t = t->parent) version = std::max(version, t->localVersion);
    return version;
}

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition = value;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // Kept at unit length so that products and inverses further on remain pure rotations.
    localRotation = glm::normalize(value);
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale = value;
    MarkChanged();
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    // Every change here or in a parent, re-parenting included, bumps the version past any kept one.
    const uint64_t version = Version();
    // Version 0 means nothing in the chain was ever changed; the identity kept from the start is
    // then already right for the default pose.
    if (keptWorldVersion != version) {
        const Matrix4x4 local = TRS(localPosition, localRotation, localScale);
        // The local matrix applies first, then the parent's, which may come from its own kept
        // copy.
        keptWorld = parent ? parent->LocalToWorldMatrix() * local : local;
        keptWorldVersion = version;
    }
    return keptWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    const uint64_t version = Version();
    if (keptInverseVersion != version) {
        keptInverse = glm::inverse(LocalToWorldMatrix());
        keptInverseVersion = version;
    }
    return keptInverse;
}

Vector3 Transform::Position() const {
    // Only the parents matter here: under an unrotated parent at (10, 0, 0) with scale 2, local
    // (1, 0, 0) is at (12, 0, 0).
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& value) {
    localPosition = parent ? parent->InverseTransformPoint(value) : value;
    MarkChanged();
}

Quaternion Transform::Rotation() const {
    if (!parent) return localRotation;
    const uint64_t version = Version();
    if (keptRotationVersion != version) {
        // Multiplies rotations only, so scale in the chain cannot distort the result.
        keptRotation = parent->Rotation() * localRotation;
        keptRotationVersion = version;
    }
    return keptRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    // World rotation is parent * local, so the local one is the parent's inverse times the wanted
    // value.
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * value : value);
    MarkChanged();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    // Multiplies axis by axis. A child turned 90 degrees about Z under a parent scaled (2, 1, 1)
    // still reports (2, 1, 1).
    return parent ? parent->LossyScale() * localScale : localScale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // The Engine:: qualifier is needed: inside the class, the member of the same name hides the
    // free function.
    return Engine::TransformPoint(LocalToWorldMatrix(), point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Engine::TransformPoint(WorldToLocalMatrix(), point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return Engine::TransformDirection(LocalToWorldMatrix(), vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Engine::TransformDirection(WorldToLocalMatrix(), vector);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 direction = worldPoint - Position();
    // A target at nearly the same position gives no direction to face, so the rotation is left
    // alone.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(Rotations::LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion delta = Rotations::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Order decides the axes: a delta on the right turns about the object's own axes, one on
        // the left, as below, about the world's.
        SetLocalRotation(localRotation * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation * Rotations::AngleAxis(degrees, axis));
    } else {
        SetRotation(Rotations::AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Rotations::AngleAxis(degrees, axis);
    // Swings the offset from the pivot: half a turn about Z around the origin takes (1, 0, 0) to
    // (-1, 0, 0). The object then turns by the same amount.
    Vector3 position = point + q * (Position() - point);
    SetPositionAndRotation(position, q * Rotation());
}

void Transform::Translate(const Vector3& offset, Space space) {
    if (space == Space::Self) {
        // The offset follows the object's rotation but not its scale, so its length is in world
        // units.
        SetPosition(Position() + TransformDirection(offset));
    } else {
        SetPosition(Position() + offset);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // A loop in the parent chain would make Version, Root and the other upward walks run forever.
    for (const Transform* t = newParent; t; t = t->parent) {
        if (t == this) {
            Log::Error("Cannot make '" + GetName() + "' a child of itself or of its own children");
            return;
        }
    }
    // Must be read before the parent changes; afterwards these calls would answer for the new
    // chain.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();
    if (parent) parent->RemoveChild(this);
    parent = newParent;
    // The transform becomes the last sibling under its new parent.
    if (parent) parent->children.push_back(this);
    RectTransform::HierarchyChanged();
    if (worldPositionStays) {
        if (parent) {
            localPosition = parent->InverseTransformPoint(worldPosition);
            localRotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
            Vector3 parentScale = parent->LossyScale();
            // Divides out the parent's scale: world 4 under a parent of 2 gives local 2. An axis
            // the parent flattens to 0 cannot be recovered and becomes 0.
            localScale = Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                                 parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                                 parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f);
        } else {
            localPosition = worldPosition;
            localRotation = worldRotation;
            localScale = worldScale;
        }
    }
    // Needed even when the local pose is kept, because the new chain gives a different world pose.
    MarkChanged();
    GameObject* object = GetGameObject();
    // Read before the loop below rewrites the scene, then compared with a second read to tell
    // ActivateChanged whether this move ended the prefab state.
    const bool leavesTemplates = object->IsPrefab();
    // The whole subtree takes the parent's scene. Moving to the root leaves the scene as it was.
    if (parent) {
        int scene = parent->GetGameObject()->SceneHandle();
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->GetGameObject()->scene = scene;
            for (Transform* c : t->children) stack.push_back(c);
        }
    }
    Runtime::Current().ActivateChanged(object, leavesTemplates && !object->IsPrefab());
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->parent) t = t->parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    // Relies on this being in its parent's list, since erasing the end iterator is not allowed.
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts positions after removal: moving A to 2 in A, B, C, D inserts into B, C, D
    // and gives B, C, A, D.
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
    Structure::Changed();
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children) {
            // Takes the first match in sibling order and never goes back: with two children named
            // A, "A/B" looks only in the first. An empty path returns this transform itself.
            if (child->GetGameObject()->GetName() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as its own child here; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes each child from the list being walked, so the loop runs over a copy.
    auto copy = children;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
    std::erase(children, child);
    child->parent = nullptr;
    // The child has lost its ancestors' stamps and its local pose is now its world pose, so its
    // kept results must be made anew.
    child->MarkChanged();
    RectTransform::HierarchyChanged();
}

}  // namespace Engine

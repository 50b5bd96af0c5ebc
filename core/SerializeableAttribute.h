#pragma once
// Marks a type as saved with the scene; it carries nothing.
namespace Glimmora {

struct SerializeableAttribute {};

}  // namespace Glimmora

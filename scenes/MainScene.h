#pragma once
// The scene "Main": one main level, rebuilt for every level from the level template.
namespace Glimmora::Scenes {
void BuildMainScene();
}

#pragma once
// The start scene "Loading": the loading screen's cover, the loader that opens "Main", and the long-lived
// services that survive every later scene change.
namespace Glimmora::Scenes {
void BuildLoadingScene();
}

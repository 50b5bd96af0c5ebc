#pragma once
// The playbooks of each area of the game, added to the scripted player in AddGamePlaybooks.
namespace Glimmora {

class ScriptedPlayer;

void AddEndingPlaybooks(ScriptedPlayer& player);

}  // namespace Glimmora

#pragma once
// The scripted player's playbooks, one adder per area; AddGamePlaybooks calls each.
namespace Glimmora {

class ScriptedPlayer;

void AddEndingPlaybooks(ScriptedPlayer& player);
void AddClosingPlaybooks(ScriptedPlayer& player);
void AddLimbsPlaybooks(ScriptedPlayer& player);

}  // namespace Glimmora

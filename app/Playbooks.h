#pragma once
// The scripted player's playbooks, one adder per area; AddGamePlaybooks calls each.
namespace Glimmora {

class ScriptedPlayer;

void AddEndingPlaybooks(ScriptedPlayer& player);
void AddClosingPlaybooks(ScriptedPlayer& player);
void AddWashingPlaybooks(ScriptedPlayer& player);
void AddHairPlaybooks(ScriptedPlayer& player);
void AddPaintPlaybooks(ScriptedPlayer& player);
void AddCustomizePlaybooks(ScriptedPlayer& player);
void AddMakeUpPlaybooks(ScriptedPlayer& player);
void AddFramePlaybooks(ScriptedPlayer& player);
void AddLimbsPlaybooks(ScriptedPlayer& player);

}  // namespace Glimmora

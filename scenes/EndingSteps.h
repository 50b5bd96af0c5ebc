#pragma once
// Building blocks of the closing screens of a main level: the auction's bidders, spawn points and compliments,
// the ending card with its stars and commenters, the money screen with its coin template, the unlock-progress
// panel, the hub's unlock bar and the unlock calendar with its cells, and the balance display.
namespace Engine {
class GameObject;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Glimmora {
class AuctionStep;
class Ending;
}  // namespace Glimmora

namespace Glimmora::Scenes {

/// The auction's bidders on `stage` and its screen on `ui` (the step's UI object).
void BuildAuction(AuctionStep& auction, Engine::GameObject* ui, Engine::GameObject* stage);
/// The ending card, the money screen and the unlock-progress panel on `ui` (the step's UI object).
void BuildEnding(Ending& ending, Engine::GameObject* ui);
/// The unlock progress bar of the hub on `ui` (the hub step's UI object).
void BuildUnlockProgress(Engine::GameObject* ui);
/// The unlock calendar on a canvas of its own, opened by `openButton`.
void BuildUnlockMenu(Engine::UI::Button* openButton);
/// A text under `panel` that shows the balance and follows it.
void AddBalanceDisplay(Engine::GameObject* panel);

}  // namespace Glimmora::Scenes

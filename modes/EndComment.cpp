/*
 * Decides by a random roll whether a panel's comment box appears, and fills it from one randomly
 * picked entry before showing it. A disable flag is checked ahead of the roll and stops it
 * altogether.
 */
#include "modes/EndComment.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "shop/UnlockCustomize.h"

namespace Glimmora {

namespace {

void ShowBox(const UnlockCustomize& panel, bool shown) {
    if (Engine::GameObject* box = panel.commentObj.Get()) box->SetActive(shown);
}

}  // namespace

void EndComment::TrySpawnEndComment(UnlockCustomize* scriptRef) {
    if (disableComment || !scriptRef) return;
    // A chance of 0.45 shows the box about half the time: a roll of 0.3 passes, 0.6 hides it. An
    // empty list also ends here, before an entry is indexed.
    if (Engine::Random::Range(0.0f, 0.9f) > chanceSpawn || commentorData.empty()) {
        ShowBox(*scriptRef, false);
        return;
    }
    const CommentorData& pick =
        commentorData[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(commentorData.size())))];
    if (Engine::UI::Image* avatar = scriptRef->avatarImage.Get()) avatar->sprite = pick.avatarIcon;
    if (Engine::UI::Text* name = scriptRef->commentorNameText.Get()) name->SetText(pick.commentorName);
    if (Engine::UI::Text* text = scriptRef->commentText.Get()) text->SetText(pick.commentText);
    ShowBox(*scriptRef, true);
}

void EndComment::DisableComment(UnlockCustomize* scriptRef) {
    // Set even without a panel, so later attempts are blocked either way.
    disableComment = true;
    if (scriptRef) ShowBox(*scriptRef, false);
    Engine::Log::Info("DisableComment");
}

void EndComment::EnableComment() { disableComment = false; }

}  // namespace Glimmora

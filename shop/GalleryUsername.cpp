/*
 * Restores the player's chosen avatar each time the component is enabled, then copies the name and
 * avatar to up to two other displays. The main icon is set first because the copies read their
 * sprite from it.
 */
#include "shop/GalleryUsername.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "shop/GalleryManager.h"

#include <fmt/format.h>

namespace Glimmora {

namespace {

void CopyName(const Engine::UI::Text* from, Engine::UI::Text* to) {
    if (from && to) to->SetText(from->GetText());
}

void CopyAvatar(const Engine::UI::Image* from, Engine::UI::Image* to) {
    if (from && to) to->sprite = from->sprite;
}

}  // namespace

void GalleryUsername::OnEnable() {
    const int chosen = Engine::PlayerPrefs::GetInt(kIconKey, 0);
    if (Engine::UI::Image* avatar = icon.Get()) {
        // A stored index must be in 0..size-1. With 4 icons, 3 shows the last one, while 4 or -1
        // logs the warning and shows the first; with no icons the sprite stays as it was.
        if (chosen >= 0 && chosen < static_cast<int>(icons.size())) {
            avatar->sprite = icons[static_cast<size_t>(chosen)];
        } else if (!icons.empty()) {
            Engine::Log::Warning(fmt::format("Stored \"{}\" {} names no avatar; the first is shown", kIconKey, chosen));
            avatar->sprite = icons.front();
        }
    }
    // Both targets must be set, otherwise neither the name nor the avatar is copied.
    if (recapUsernameText && recapAvatarIcon) {
        CopyName(tmp.Get(), recapUsernameText.Get());
        CopyAvatar(icon.Get(), recapAvatarIcon.Get());
    }
    if (galleryViewUsernameText && galleryViewAvatarIcon) {
        CopyName(tmp.Get(), galleryViewUsernameText.Get());
        CopyAvatar(icon.Get(), galleryViewAvatarIcon.Get());
    }
}

void GalleryUsername::CloseGalleryButton() {
    if (GalleryManager* gallery = GalleryManager::instance.Get()) gallery->CloseGalleryWithButton();
}

}  // namespace Glimmora

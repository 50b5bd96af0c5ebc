#pragma once
// The picture of a finished doll in the data folder. One function names it, so the writers (the doll box, the
// posing step) and the readers (the intro, the stored-look icons, the gallery) always agree; the capture and
// file helpers are shared by every writer of a picture.
#include "engine/Texture2D.h"

#include <string>
#include <string_view>

namespace Engine {
class RenderTexture;
class Texture;
}  // namespace Engine

namespace Engine {
class Texture2D;
}

namespace Glimmora {

/// "Doll_L{n}.png", or "Doll_L{n}_Fantasy.png" for a level's fantasy variant; `levelNumber` as the game counts it.
std::string DollPictureFileName(int levelNumber, bool fantasy);
/// The picture of the level being played: its level number and whether its fantasy variant is played, as the
/// game manager says (level 1, regular, without one).
std::string CurrentDollPictureFileName();
/// The picture of the level played before the one at `currentLevelIndex` (0-based) begins: the fantasy variant of
/// a level follows the regular play of its own level number; any other level follows the level before it, whose
/// fantasy variant it was when `previousWasFantasy`.
std::string PreviousDollPictureFileName(int currentLevelIndex, bool playingFantasyVariant, bool previousWasFantasy);

/// The whole of `source` (drawn first when stale) read into a new picture of its size in `format`, owned by the
/// current runtime until its holder destroys it.
Engine::Texture2D* ReadPicture(Engine::RenderTexture& source, Engine::TextureFormat format);
/// Any picture (a texture, a render texture drawn first when stale) copied into a new picture of its size, owned
/// by the current runtime until its holder destroys it; null without a source. A texture's copy shares its pixels
/// until either changes one.
Engine::Texture2D* CopyPicture(Engine::Texture* source, Engine::TextureFormat format);
/// Encodes `picture` as PNG into `fileName` in the data folder, replacing a file of that name, behind the frame:
/// the picture may change or go at once, and every later read of the file sees the new picture. False with a log
/// line when the name is refused; a write that fails later is logged then and reported at quit.
bool WritePicture(const Engine::Texture2D& picture, std::string_view fileName);
/// The PNG file `fileName` in the data folder decoded into a new picture (its size and `format`), owned by the
/// current runtime; null with a warning when it is missing or no picture. A picture this run wrote there whose
/// write is still on its way is taken as written, without waiting for the disk; a file decoded before and
/// unchanged since is not read again, its picture sharing the pixels decoded then until either changes.
Engine::Texture2D* LoadPicture(std::string_view fileName, Engine::TextureFormat format);
/// True when `fileName` is a file in the data folder or a picture this run wrote there is on its way; never waits.
bool HasPicture(std::string_view fileName);
/// Destroys a picture made by the functions above (null is fine).
void DestroyPicture(Engine::Texture2D* picture);

/// That picture read from the data folder into a texture the runtime owns; null when there is none or it is no
/// picture (the texture is not kept then).
Engine::Texture2D* LoadDollPicture(int levelNumber, bool fantasy);

}  // namespace Glimmora

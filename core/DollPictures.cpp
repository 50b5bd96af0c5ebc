#include "core/DollPictures.h"

#include "core/GameManager.h"
#include "engine/Files.h"
#include "engine/ImageConversion.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/Texture2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <span>

namespace Glimmora {

namespace {

// A decoded file takes the size of its picture; this is only the size it starts from, kept small because the
// start is filled and then thrown away.
constexpr int kLoadStartSize = 1;

/// The pixels decoded from each file this run, by file name and format, while the file stays as stamped then.
class DecodedPictures : public Engine::EngineService {
public:
    explicit DecodedPictures(Engine::Runtime&) {}

    /// A new picture sharing the pixels decoded from `fileName` as `format`, or null when they were not, or the
    /// file changed since.
    Engine::Texture2D* Take(std::string_view fileName, Engine::TextureFormat format, const Engine::FileStamp& stamp) {
        auto it = entries.find(Key{std::string(fileName), format});
        if (it == entries.end() || !(it->second.stamp == stamp)) it = KeepReadAs(fileName, format, stamp);
        if (it == entries.end()) return nullptr;
        Entry& entry = it->second;
        entry.lastUse = ++uses;
        auto* picture = Engine::Runtime::Current().CreateOwned<Engine::Texture2D>(entry.width, entry.height, format,
                                                                                  entry.pixels, true);
        picture->SetName(std::string(fileName));
        return picture;
    }

    void Keep(std::string_view fileName, const Engine::FileStamp& stamp, const Engine::Texture2D& picture) {
        Entry& entry = entries[Key{std::string(fileName), picture.Format()}];
        keptBytes -= entry.Bytes();
        entry = Entry{stamp, picture.Width(), picture.Height(), picture.PixelSnapshot(), ++uses};
        keptBytes += entry.Bytes();
        Bound();
    }

    /// Drops what was decoded from `fileName`, in every format: the file is being replaced.
    void Forget(std::string_view fileName) {
        std::erase_if(entries, [&](const auto& entry) {
            if (entry.first.fileName != fileName) return false;
            keptBytes -= entry.second.Bytes();
            return true;
        });
    }

private:
    struct Key {
        std::string fileName;
        Engine::TextureFormat format = Engine::TextureFormat::RGBA32;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        Engine::FileStamp stamp;
        int width = 1;
        int height = 1;
        std::shared_ptr<const std::vector<Engine::Color32>> pixels;  // never changed: pictures copy before writing
        uint64_t lastUse = 0;
        size_t Bytes() const { return pixels ? pixels->size() * sizeof(Engine::Color32) : 0; }
    };

    /// The file as decoded in the other format (the game writes its pictures in one and reads them in another):
    /// one of the two formats keeps no alpha, so the file decodes opaque either way. Kept; the end when none is.
    std::map<Key, Entry>::iterator KeepReadAs(std::string_view fileName, Engine::TextureFormat format,
                                              const Engine::FileStamp& stamp) {
        auto other = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.first.fileName == fileName && entry.second.stamp == stamp;
        });
        if (other == entries.end()) return entries.end();
        const Key key{std::string(fileName), format};
        Entry read = other->second;
        read.pixels = Engine::Texture2D::Opaque(std::move(read.pixels));
        read.lastUse = ++uses;
        Entry& entry = entries[key];
        keptBytes -= entry.Bytes();
        keptBytes += read.Bytes();
        entry = std::move(read);
        Bound();
        return entries.find(key);
    }

    // Every level writes pictures of its own that are seldom read again: without a bound they pile up.
    void Bound() {
        while (keptBytes > kMaxKeptBytes && entries.size() > 1) {
            auto oldest = std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            keptBytes -= oldest->second.Bytes();
            entries.erase(oldest);
        }
    }
    // The pictures a level reads again several times over; what was read least lately goes first.
    static constexpr size_t kMaxKeptBytes = size_t{16} << 20;
    std::map<Key, Entry> entries;
    size_t keptBytes = 0;
    uint64_t uses = 0;
};

/// The pictures this run handed to the writer, by file name, kept (sharing their pixels) while their writes are
/// on the way: a reader in that time takes the picture as written instead of waiting for the disk.
class WrittenPictures : public Engine::EngineService {
public:
    explicit WrittenPictures(Engine::Runtime&) {}

    void Keep(const Engine::Texture2D& picture, std::string_view fileName) {
        Prune();
        auto* kept = Engine::Runtime::Current().CreateOwned<Engine::Texture2D>(1, 1, picture.Format(), false, true);
        kept->SharePixels(picture);
        Engine::Ref<Engine::Texture2D>& slot = pictures[std::string(fileName)];
        DestroyPicture(slot.Get());
        slot = kept;
    }

    /// The picture on its way to `fileName`, or null when none is.
    const Engine::Texture2D* OnItsWay(std::string_view fileName) {
        auto it = pictures.find(fileName);
        if (it == pictures.end()) return nullptr;
        if (!it->second || !Engine::Files::IsWritePending(fileName)) {
            Landed(it->first, it->second.Get());
            pictures.erase(it);
            return nullptr;
        }
        return it->second.Get();
    }

private:
    void Prune() {
        for (auto it = pictures.begin(); it != pictures.end();) {
            if (it->second && Engine::Files::IsWritePending(it->first)) {
                ++it;
                continue;
            }
            Landed(it->first, it->second.Get());
            it = pictures.erase(it);
        }
    }

    /// A picture whose write ended: the file holds exactly its pixels while it stays as that write left it, so
    /// they are what decoding it would give.
    static void Landed(const std::string& fileName, Engine::Texture2D* picture) {
        if (!picture) return;
        if (std::optional<Engine::FileStamp> stamp = Engine::Files::LandedStamp(fileName))
            Engine::Runtime::Current().Service<DecodedPictures>().Keep(fileName, *stamp, *picture);
        DestroyPicture(picture);
    }

    std::map<std::string, Engine::Ref<Engine::Texture2D>, std::less<>> pictures;
};

/// A new picture in `format` with the pixels of one on its way to `fileName`, as decoding the file would give.
Engine::Texture2D* TakeOnItsWay(std::string_view fileName, Engine::TextureFormat format) {
    const Engine::Texture2D* written =
        Engine::Runtime::Current().Service<WrittenPictures>().OnItsWay(fileName);
    if (!written) return nullptr;
    // Shared when the pixels read the same in `format`; an RGB24 reading of an RGBA32 picture is made opaque, as
    // the file, which keeps alpha only for RGBA32 pictures, would decode.
    auto* picture = Engine::Runtime::Current().CreateOwned<Engine::Texture2D>(*written, format, true);
    picture->SetName(std::string(fileName));
    return picture;
}

}  // namespace

std::string DollPictureFileName(int levelNumber, bool fantasy) {
    return fantasy ? fmt::format("Doll_L{0}_Fantasy.png", levelNumber) : fmt::format("Doll_L{0}.png", levelNumber);
}

std::string CurrentDollPictureFileName() {
    const GameManager* game = GameManager::instance.Get();
    return game ? DollPictureFileName(game->currentLevelIndex + 1, game->GetFantasyLevelState())
                : DollPictureFileName(1, false);
}

std::string PreviousDollPictureFileName(int currentLevelIndex, bool playingFantasyVariant, bool previousWasFantasy) {
    if (playingFantasyVariant && !previousWasFantasy) return DollPictureFileName(currentLevelIndex + 1, false);
    return DollPictureFileName(currentLevelIndex, previousWasFantasy);
}

Engine::Texture2D* ReadPicture(Engine::RenderTexture& source, Engine::TextureFormat format) {
    // The pixels go straight into the new picture: one copy, nothing filled first.
    std::vector<Engine::Color32> texels = source.ColorPixels();
    auto* picture = Engine::Runtime::Current().CreateOwned<Engine::Texture2D>(source.Width(), source.Height(), format,
                                                                              std::move(texels), true);
    picture->SetName(source.GetName());
    picture->Apply();
    return picture;
}

Engine::Texture2D* CopyPicture(Engine::Texture* source, Engine::TextureFormat format) {
    if (!source) return nullptr;
    Engine::Texture2D* picture = nullptr;
    if (auto* texture = dynamic_cast<Engine::Texture2D*>(source)) {
        // A copy of its own size is the same pixels: shared until either side changes one.
        picture = Engine::Runtime::Current().CreateOwned<Engine::Texture2D>(*texture, format, true);
    } else if (auto* rendered = dynamic_cast<Engine::RenderTexture*>(source)) {
        picture = ReadPicture(*rendered, format);
    } else {
        // A kind of picture whose pixels cannot be read copies as transparent black.
        picture = Engine::Runtime::Current().CreateOwned<Engine::Texture2D>(source->Width(), source->Height(), format,
                                                                            false, true);
    }
    picture->SetName(source->GetName());
    return picture;
}

bool WritePicture(const Engine::Texture2D& picture, std::string_view fileName) {
    // Encoding and the disk take longer than a frame: the engine's writer does both on a snapshot of the pixels.
    if (!Engine::ImageConversion::WritePNGLater(picture, fileName)) return false;
    // Kept first: keeping lets earlier written pictures go, and one of this name must not outlive the forgetting.
    Engine::Runtime::Current().Service<WrittenPictures>().Keep(picture, fileName);
    Engine::Runtime::Current().Service<DecodedPictures>().Forget(fileName);
    return true;
}

Engine::Texture2D* LoadPicture(std::string_view fileName, Engine::TextureFormat format) {
    if (Engine::Texture2D* written = TakeOnItsWay(fileName, format)) return written;
    // Stamped before it is read: a file replaced in between is only decoded once more next time.
    const std::optional<Engine::FileStamp> stamp = Engine::Files::Stamp(fileName);
    if (!stamp) {
        Engine::Log::Warning(fmt::format("Picture {} not loaded: there is no such file", fileName));
        return nullptr;
    }
    auto& decoded = Engine::Runtime::Current().Service<DecodedPictures>();
    if (Engine::Texture2D* known = decoded.Take(fileName, format, *stamp)) return known;
    std::optional<std::string> bytes = Engine::Files::Read(fileName);
    if (!bytes) return nullptr;
    auto* picture =
        Engine::Runtime::Current().CreateOwned<Engine::Texture2D>(kLoadStartSize, kLoadStartSize, format, false, true);
    picture->SetName(std::string(fileName));
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    if (!Engine::ImageConversion::LoadImage(picture, std::span<const uint8_t>(data, bytes->size()))) {
        DestroyPicture(picture);
        return nullptr;
    }
    decoded.Keep(fileName, *stamp, *picture);
    return picture;
}


bool HasPicture(std::string_view fileName) {
    return Engine::Files::IsWritePending(fileName) || Engine::Files::FileExists(fileName);
}

void DestroyPicture(Engine::Texture2D* picture) {
    if (picture) Engine::Runtime::Current().DestroyObjectAsset(picture);
}

Engine::Texture2D* LoadDollPicture(int levelNumber, bool fantasy) {
    const std::string fileName = DollPictureFileName(levelNumber, fantasy);
    if (!HasPicture(fileName)) return nullptr;
    return LoadPicture(fileName, Engine::TextureFormat::RGB24);
}

}  // namespace Glimmora

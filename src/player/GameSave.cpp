#include "player/GameSave.h"

#include "player/PlayerData.h"
#include "player/store/Cryp.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <mutex>

namespace vx::GameSave {

namespace {

/// What a saved value holds once deciphered. A flag is stored as a whole number of the smaller kind.
enum class Kind { eWhole, eLongWhole, eReal, eText };

template <class T> constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, float>) {
        return Kind::eReal;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Kind::eText;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return Kind::eLongWhole;
    } else {
        return Kind::eWhole;
    }
}

/// The text is a number as the game writes one of that kind: digits after an optional minus, that the kind can hold
/// (more, and the game would read the key's default in its place), and for a real number the shortest text that reads
/// back as it, which may also be "inf" or "nan".
bool IsWrittenAs(Kind kind, const std::string& text) {
    if (kind == Kind::eText) {
        return true;
    }
    const char* end = text.data() + text.size();
    if (kind == Kind::eReal) {
        float number = 0;
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        return error == std::errc() && stop == end;
    }
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    const auto fits = [&text, end](auto number) {
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        return error == std::errc() && stop == end;
    };
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }) &&
           (kind == Kind::eLongWhole ? fits(int64_t{}) : fits(int{}));
}

/// The keys that the player's records keep enciphered, with the kind of each: those of the player and the statistics,
/// and those of a car or a stage, which hold its number between a beginning and an end.
class EncipheredKeys {
public:
    EncipheredKeys() {
        PlayerData player;
        GameStats statistics;
        VehicleInfo car(Sample);
        CarrierInfo stage(Sample);
        for (const std::vector<SavedField>& fields :
             {player.CloudFields(), player.LocalFields(), statistics.CloudFields(), car.CloudFields(),
              stage.CloudFields()}) {
            for (const SavedField& field : fields) {
                std::visit([this](const auto* saved) { Add(*saved); }, field.Value);
            }
        }
    }

    /// None for a key that is not enciphered.
    std::optional<Kind> Find(std::string_view key) const {
        if (const auto found = mKeys.find(key); found != mKeys.end()) {
            return found->second;
        }
        for (const auto& [around, kind] : mRecordKeys) {
            const auto& [beginning, end] = around;
            if (key.size() <= beginning.size() + end.size() || !key.starts_with(beginning) || !key.ends_with(end)) {
                continue;
            }
            const std::string_view number = key.substr(beginning.size(), key.size() - beginning.size() - end.size());
            if (std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
                return kind;
            }
        }
        return std::nullopt;
    }

private:
    /// A record's number that no key holds otherwise.
    static constexpr int Sample = 987654321;

    template <class T> void Add(const Saved<T>& saved) {
        if (saved.IsPlain()) {
            return;
        }
        const std::string& key = saved.Key();
        if (const size_t at = key.find(std::to_string(Sample)); at != std::string::npos) {
            mRecordKeys.emplace(std::pair(key.substr(0, at), key.substr(at + std::to_string(Sample).size())),
                                KindOf<T>());
        } else {
            mKeys.emplace(key, KindOf<T>());
        }
    }

    std::map<std::string, Kind, std::less<>> mKeys;
    std::map<std::pair<std::string, std::string>, Kind> mRecordKeys;
};

/// The save's key, read from the settings at the first check, on whichever thread: they hold still while the engine
/// runs, and a look-up for every value of a large save would cost more than its deciphering.
class SaveKey {
public:
    const std::string& Get() {
        std::call_once(mIsRead, [this] { mKey = Cryp::SettingKey(); });
        return mKey;
    }

private:
    std::once_flag mIsRead;
    std::string mKey;
};

} // namespace

SaveCheck Check() {
    auto enciphered = std::make_shared<const EncipheredKeys>();
    auto password = std::make_shared<SaveKey>();
    return {
        .Marks = {std::string(PlayerData::PortraitModeKey)},
        .IsAsWritten =
            [enciphered, password](std::string_view key, std::optional<std::string_view> text) {
                // A flag is stored as the number 0 or 1.
                if (key == PlayerData::PortraitModeKey) {
                    return text && (Cryp::IsEncryptionOf(*text, "0") || Cryp::IsEncryptionOf(*text, "1"));
                }
                // A number must decipher to one: the cipher's form alone is any text under the key.
                const std::optional<Kind> kind = enciphered->Find(key);
                if (!kind) {
                    return true;
                }
                if (!text || !XOREncryptionDecryption::IsEncoded(*text)) {
                    return false;
                }
                return *kind == Kind::eText || IsWrittenAs(*kind, Cryp::DecipherEncoded(*text, password->Get()));
            },
        // Under any key, each value that the records encipher is the cipher's text, and the flag is one character.
        .HasWrittenForm =
            [enciphered](std::string_view key, std::optional<std::string_view> text) {
                if (key == PlayerData::PortraitModeKey) {
                    return text && text->size() == 2 && XOREncryptionDecryption::IsEncoded(*text);
                }
                return !enciphered->Find(key) || (text && XOREncryptionDecryption::IsEncoded(*text));
            },
    };
}

} // namespace vx::GameSave

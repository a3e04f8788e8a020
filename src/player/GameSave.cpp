#include "player/GameSave.h"

#include "player/PlayerData.h"
#include "player/store/Cryp.h"

#include <algorithm>
#include <memory>
#include <set>

namespace vx::GameSave {

namespace {

/// The keys that the player's records keep enciphered: those of the player and the statistics, and those of a car
/// or a stage, which hold its number between a beginning and an end.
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

    bool Contains(std::string_view key) const {
        return mKeys.contains(key) || std::ranges::any_of(mRecordKeys, [key](const auto& around) {
                   const auto& [beginning, end] = around;
                   if (key.size() <= beginning.size() + end.size() || !key.starts_with(beginning) ||
                       !key.ends_with(end)) {
                       return false;
                   }
                   const std::string_view number =
                       key.substr(beginning.size(), key.size() - beginning.size() - end.size());
                   return std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
               });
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
            mRecordKeys.emplace(key.substr(0, at), key.substr(at + std::to_string(Sample).size()));
        } else {
            mKeys.insert(key);
        }
    }

    std::set<std::string, std::less<>> mKeys;
    std::set<std::pair<std::string, std::string>> mRecordKeys;
};

} // namespace

SaveCheck Check() {
    auto enciphered = std::make_shared<const EncipheredKeys>();
    return {
        .Marks = {std::string(PlayerData::PortraitModeKey)},
        .IsAsWritten =
            [enciphered](std::string_view key, std::optional<std::string_view> text) {
                // A flag is stored as the number 0 or 1.
                if (key == PlayerData::PortraitModeKey) {
                    return text && (Cryp::IsEncryptionOf(*text, "0") || Cryp::IsEncryptionOf(*text, "1"));
                }
                return !enciphered->Contains(key) || (text && XOREncryptionDecryption::IsEncoded(*text));
            },
    };
}

} // namespace vx::GameSave

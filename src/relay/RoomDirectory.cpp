/*
 * Keeps the rooms in mRooms by id and indexes in mFindable the ones that a search may return.
 * Create fills only the first; Changed brings the index into line with the room's members and
 * openness.
 */
#include "relay/RoomDirectory.h"

namespace vx::relay {

RoomKey RoomKey::For(const std::string& gameVersion, const std::string& appVersion, const wire::Join& join) {
    if (join.Mode == wire::JoinMode::eJoinRandomOrCreate) {
        return {gameVersion, appVersion, std::nullopt, join.Properties, join.MaxPlayers};
    }
    return {gameVersion, appVersion, join.RoomName, {}, 0};
}

Room* RoomDirectory::Find(const RoomKey& key) {
    const auto found = mFindable.find(key);
    // Changed removes a key whose set is empty, so a key that is found has a first id.
    return found == mFindable.end() ? nullptr : &At(*found->second.begin());
}

Room& RoomDirectory::Create(const RoomKey& key, std::size_t maxPlayers) {
    Room& room = mRooms[++mLastId];
    room.Id = mLastId;
    room.Key = key;
    room.MaxPlayers = maxPlayers;
    return room;
}

void RoomDirectory::Changed(Room& room) {
    const bool empty = room.Members.empty();
    std::set<RoomId>& equals = mFindable[room.Key];
    // A named room keeps its name while it lives, so that a latecomer is refused and starts no twin.
    if (!empty && (room.Key.Name || room.HasSeat())) {
        equals.insert(room.Id);
    } else {
        equals.erase(room.Id);
    }
    if (equals.empty()) {
        mFindable.erase(room.Key);
    }
    if (empty) {
        // Erases by a copy of the id, since the original lies inside the room being destroyed.
        mRooms.erase(RoomId{room.Id});
    }
}

} // namespace vx::relay

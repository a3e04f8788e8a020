/*
 * Lays pieces end to end along z, drawing them in sequence order from one queue per id and
 * returning them once they are too far from the player. Offline, OnUpdate extends and trims both
 * ends; online, Init lays the course ahead in one go and OnUpdate tends only the rear. mSceneRoads
 * runs from rear to front, so its two ends give the joints that the next piece is fitted to. Gates
 * are planned as forward pieces are laid, from the running length in mLastIncrementlDistance. Init
 * must come first, as it fills the pool and lays the first piece.
 */
#include "world/road/RoadManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "foundation/ObviousRandom.h"
#include "foundation/config/Game.h"
#include "foundation/config/Multiplayer.h"
#include "world/ColliderTable.h"
#include "world/RaceRules.h"
#include "world/road/GateFit.h"
#include "world/road/RoadLayout.h"

#include <algorithm>
#include <stdexcept>

namespace vx {
namespace {

// The height doubles as a mark: a gate whose y still equals it has not been placed. ShiftRoads
// moves things along the road only, so the mark survives a world shift.
constexpr Vec3 PoolPosition{0, 100000, 0};
constexpr float BackwardShare = 0.4f; // Of PlaceDistance, kept built behind the player.
// With 200 m pieces and a distance of 1100 m, a piece laid at just under 1100 m brings the road to
// at most 1300 m, and taking away starts only beyond 1340 m.
constexpr float ForwardDeleteSlack =
    1.2f; // In piece lengths; above 1, so that a piece is not placed and taken in turn.
constexpr float BackwardDeleteSlack = 1.1f;
constexpr float OnlineCourseShare = 1.6f; // Of the race's distance: the cars roll on after the finish.
constexpr float DummyStartZ = -100;
constexpr float OnlineBuildSpeedMs = 33.333332f; // 120 km/h.
constexpr float OnlineBuildLeadSeconds = 0.2f;
constexpr float GateClearance = 50;  // Metres past a gate at which every camera has left it behind.
constexpr float PortalClearance = 3; // Metres outside a mouth within which a gate's towers would meet the portal.

ColliderTable<RoadInfo> RoadsByColliders;

RoadInfo& FindPiece(std::string_view name) {
    const Object* object = Scenes::Find(name);
    RoadInfo* piece = object ? object->Get<RoadInfo>() : nullptr;
    if (!piece) {
        throw std::runtime_error(fmt::format("The scene has no road piece \"{}\"", name));
    }
    return *piece;
}

void ShiftObject(Object* object, float distance) {
    if (object) {
        object->SetPosition(object->Position() + Axis::Forward * distance);
    }
}

} // namespace

RoadInfo* RoadManager::RoadByCollider(const BoxCollider* collider) { return RoadsByColliders.Find(collider); }

void RoadManager::Init(std::string_view levelName, Object& playerVehicle) {
    // Tested here as well as in the other overload, so that a repeated call draws no random
    // number.
    if (!mInitiated) {
        Init(levelName, playerVehicle,
             RaceRules::IsOnline() ? ObviousRandomRoadSequence::Range(0, StartIndexCount)
                                   : Random::Range(0, StartIndexCount));
    }
}

void RoadManager::Init(std::string_view levelName, Object& playerVehicle, int startIndex) {
    if (mInitiated) {
        return;
    }
    mMultiplayerRoadCreationTimer = 0;
    mPlayerVehicle = playerVehicle;
    mCheckPointPlacedCount = 0;
    // Must be set before RetreiveDependicies, which chooses the number of copies by it.
    mIsMultiplayer = RaceRules::IsOnline();
    RetreiveDependicies(RoadLayout::Load(levelName));
    mRoadSequenceIndex = size_t(startIndex) % mRoadSequence.size();

    if (mIsMultiplayer) {
        // Puts the dummy's near end at DummyStartZ: one of 3000 m gets its centre at 1400 and
        // covers -100 to 2900. It stays there just while the event's listeners run, and is parked
        // straight after.
        Put(*mDummyMultiplayer, {0, 0, mDummyMultiplayer->Length * 0.5f + DummyStartZ});
        OnRoadCreatedEvent.Fire(*mDummyMultiplayer);
    }
    PushToPool(*mDummyMultiplayer);

    RoadInfo& first = *PopFromPool();
    Put(first, Vec3{0});
    // The first piece is centred on the origin, so the count starts at its far end and not at its
    // full length. Gate distances are therefore measured from z = 0.
    mLastIncrementlDistance = first.FarEnd().z;
    mSceneRoads.emplace_back(first);
    if (mIsMultiplayer) {
        BuildOnlineCourse();
    } else {
        OnRoadCreatedEvent.Fire(first);
    }
    mInitiated = true;
}

void RoadManager::RetreiveDependicies(const RoadLayout& layout) {
    mRoadSequence = layout.Sequence;
    mRoadsInPool.resize(layout.Pieces.size());
    for (int id = 0; const RoadLayout::Piece& entry : layout.Pieces) {
        RoadInfo& original = FindPiece(entry.Name);
        // Starts at 1 because the original counts as a copy: an entry with 3 copies gives two
        // clones and the original. The clones are made before the original is parked and switched
        // off.
        for (int copy = 1; copy < (mIsMultiplayer ? entry.OnlineCopies : entry.Copies); ++copy) {
            AddToPool(*original.Owner().Clone().Get<RoadInfo>(), id);
        }
        AddToPool(original, id++);
    }
    PrepareDummy();
    mCheckPoint = Templates::Instantiate("CheckPoint", PoolPosition);
    mFinishCheckpoint = Templates::Instantiate("FinishCheckPoint", PoolPosition);
}

void RoadManager::AddToPool(RoadInfo& piece, int id) {
    piece.SetID(id);
    RoadsByColliders.Add(*piece.BaseCollider, piece);
    PushToPool(piece);
}

// The dummy's colliders are one metre long as built.
void RoadManager::PrepareDummy() {
    mDummyMultiplayer = FindPiece(RoadLayout::DummyName);
    for (const BoxCollider* collider : mDummyMultiplayer->Owner().GetAllInChildren<BoxCollider>()) {
        Object& box = collider->Owner();
        box.SetLocalScale({box.Scale().x, box.LocalScale().y, mDummyMultiplayer->Length});
    }
}

void RoadManager::BuildOnlineCourse() {
    // A race of 5000 m gets 8000 m of road.
    const float length = float(Config::Game::Multiplayer::RaceDistance) * OnlineCourseShare;
    // Every pass also adds the frame's delta to the build timer, so this can ask for a piece
    // although the length is already reached.
    while (NeedToPlaceForward(length, true).Place) {
        // A piece that the build timer adds past the course's end is not missed when none is left.
        if (!PlaceForward() && NeedToPlace(*mPlayerVehicle, length)) {
            Log::Error("The online course ends after {} m: no copy of road piece {} is left", mLastIncrementlDistance,
                       mRoadSequence[mRoadSequenceIndex]);
            return;
        }
    }
}

void RoadManager::OnUpdate() {
    if (!mInitiated || Config::Game::ExternalPause) {
        return;
    }
    // Both needs are measured before the road changes. At one end Place and Delete exclude each
    // other, since deleting needs a longer road than placing does.
    const Need forward = mIsMultiplayer ? Need{} : NeedToPlaceForward(PlaceDistance);
    const Need backward = NeedToPlaceBackward(PlaceDistance * BackwardShare);
    if (forward.Place) {
        PlaceForward();
    }
    if (backward.Place) {
        PlaceBackward();
    }
    if (forward.Delete) {
        DeleteForward();
    }
    if (backward.Delete) {
        DeleteBackward();
    }
    MoveWaitingCheckPoint();
    // Comes last, because the pieces laid or taken and the gate moved above decide whether a gate
    // now stands under a roof.
    FitGates();
}

bool RoadManager::CanMeasure(std::string_view test) const {
    if (!mPlayerVehicle) {
        Log::Warning("{} called with null aReference!", test);
    } else if (mSceneRoads.empty()) {
        Log::Warning("{} called but mSceneRoads is empty!", test);
    } else {
        return true;
    }
    return false;
}

RoadManager::Need RoadManager::NeedToPlaceForward(float distance, bool online) {
    if (!CanMeasure("NeedToPlaceForward")) {
        return {};
    }
    const RoadInfo* last = mSceneRoads.back().Get();
    if (!last) {
        Log::Warning("Last road is null!");
        return {};
    }
    const float built = glm::distance(mPlayerVehicle->Position(), last->FarEnd());
    Need need{.Place = built < distance, .Delete = last->Length * ForwardDeleteSlack + distance < built};
    if (online) {
        // Online the road ahead is laid at once, and never taken away; besides, the timer asks for one more piece
        // as often as a car at the online build speed would cross the last one.
        need.Delete = false;
        mMultiplayerRoadCreationTimer += Time::Delta();
        // For a piece of 200 m this is 6 s less the lead, so 5.8 s.
        if (mMultiplayerRoadCreationTimer > last->Length / OnlineBuildSpeedMs - OnlineBuildLeadSeconds) {
            need.Place = true;
            mMultiplayerRoadCreationTimer = 0;
        }
    }
    return need;
}

RoadManager::Need RoadManager::NeedToPlaceBackward(float distance) const {
    if (!CanMeasure("NeedToPlaceBackward")) {
        return {};
    }
    const RoadInfo* first = mSceneRoads.front().Get();
    if (!first) {
        Log::Warning("First road is null!");
        return {};
    }
    const float built = glm::distance(mPlayerVehicle->Position(), first->NearEnd());
    // With 200 m pieces and the default 440 m, a piece is added below 440 m and taken away above
    // 660 m. One added piece reaches 640 m at most, so it is not removed at once.
    return {.Place = built < distance, .Delete = first->Length * BackwardDeleteSlack + distance < built};
}

bool RoadManager::NeedToPlace(const Object& reference, float distance) const {
    return !mSceneRoads.empty() && glm::distance(reference.Position(), mSceneRoads.back()->FarEnd()) < distance;
}

// Half a metre above the far joint of the rearmost piece. at() throws if no piece has been laid.
Vec3 RoadManager::GetStartPosition() const { return mSceneRoads.at(0)->FarEnd() + Axis::Up * 0.5f; }

// The road waits for a copy to come free rather than skip a piece: a tunnel must keep its exit.
RoadInfo* RoadManager::PopFromPool() {
    std::deque<Ref<RoadInfo>>& parked = mRoadsInPool[size_t(mRoadSequence[mRoadSequenceIndex])];
    if (parked.empty()) {
        return nullptr;
    }
    RoadInfo& piece = *parked.front();
    parked.pop_front();
    piece.Owner().SetActive(true);
    // The index moves on only after a successful pop, so a failed call leaves the same piece due
    // next time. Both ends of the road draw from this one index.
    mRoadSequenceIndex = (mRoadSequenceIndex + 1) % mRoadSequence.size();
    return &piece;
}

void RoadManager::PushToPool(RoadInfo& piece) {
    if (!piece.IsDummy) {
        mRoadsInPool[size_t(piece.ID())].emplace_back(piece);
    }
    Object& object = piece.Owner();
    object.SetActive(false);
    // The parent is set before the local values, which are relative to it.
    object.SetParent(PoolObjects.Get());
    object.SetLocalPosition(Vec3{0});
    object.SetLocalRotation(NoRotation);
}

void RoadManager::Put(RoadInfo& piece, Vec3 position) {
    piece.Owner().SetParent(SceneObjects.Get());
    piece.Owner().SetPosition(position);
}

bool RoadManager::PlaceForward() {
    RoadInfo* piece = PopFromPool();
    if (!piece) {
        return false;
    }
    // The far end is a joint, while an object's position is its centre, so the onset is added.
    // With the joint at z = 1000 and an onset of 100, the piece is centred on 1100.
    Put(*piece, mSceneRoads.back()->FarEnd() + piece->OnsetPose().position);
    // Must precede PlanNextGate, which takes this length to end at the new piece's far end.
    mLastIncrementlDistance += piece->Length;
    mSceneRoads.emplace_back(piece);
    PlanNextGate(*piece);
    if (!mIsMultiplayer) {
        OnRoadCreatedEvent.Fire(*piece);
    }
    return true;
}

void RoadManager::PlaceBackward() {
    if (RoadInfo* piece = PopFromPool()) {
        // The mirror image of PlaceForward: the centre lies one offset before the old near end.
        // The running length stays as it is and no gate is planned, for this road lies behind the
        // player.
        Put(*piece, mSceneRoads.front()->NearEnd() - piece->OffsetPose().position);
        mSceneRoads.emplace_front(piece);
        OnRoadCreatedEvent.Fire(*piece);
    }
}

void RoadManager::DeleteForward() {
    // Refers to the piece itself and not to the deque's entry, so it outlives the pop.
    RoadInfo& piece = *mSceneRoads.back();
    mSceneRoads.pop_back();
    TakeAway(piece);
}

void RoadManager::DeleteBackward() {
    if (!mSceneRoads.empty()) {
        RoadInfo& piece = *mSceneRoads.front();
        mSceneRoads.pop_front();
        TakeAway(piece);
    }
}

void RoadManager::TakeAway(RoadInfo& piece) {
    OnRoadWillDeleteEvent.Fire(piece);
    PushToPool(piece);
}

void RoadManager::ShiftRoads(float distance) {
    for (const Ref<RoadInfo>& piece : mSceneRoads) {
        ShiftObject(&piece->Owner(), distance);
    }
    for (Object* object : {Terrain.Get(), CheckPoint(), FinishCheckPoint()}) {
        ShiftObject(object, distance);
    }
    // Planned places are world coordinates that no object holds yet, so they have to be moved
    // along with the pieces.
    for (float& z : mWaitingCheckPoints) {
        z += distance;
    }
}

Object* RoadManager::CheckPoint() const { return mCheckPoint.Get(); }

Object* RoadManager::FinishCheckPoint() const { return mFinishCheckpoint.Get(); }

bool RoadManager::IsRoofed(float z) const {
    return std::ranges::any_of(mSceneRoads, [z](const Ref<RoadInfo>& piece) {
        const float along = z - piece->Owner().Position().z;
        // The first test matters because the clearance alone would give a piece without a roof a 6
        // m roofed zone. For a roof from -50 to 50 on a piece at z = 1000, a gate at 1052 counts
        // as roofed and one at 1053 does not.
        return piece->RoofFrom < piece->RoofTo && along > piece->RoofFrom - PortalClearance &&
               along < piece->RoofTo + PortalClearance;
    });
}

void RoadManager::FitGates() {
    for (Object* gate : {CheckPoint(), FinishCheckPoint()}) {
        GateFit* fit = gate ? gate->Get<GateFit>() : nullptr;
        if (fit && gate->Position().y != PoolPosition.y) {
            fit->Fit(IsRoofed(gate->Position().z));
        }
    }
}

void RoadManager::SetCheckPointData(int count, int distance, float offset) {
    // A distance of 0 means that nothing has been set, so a call that passes 0 leaves the way open
    // for a later one.
    if (mCheckPointDistance == 0) {
        mCheckPointCount = count;
        mCheckPointDistance = distance;
        mCheckPointOffset = offset;
    }
}

void RoadManager::PlaceFinish(float z) {
    if (!std::exchange(mCheckPointPlaced, true)) {
        mFinishCheckpoint->SetPosition({0, 0, z});
    }
}

void RoadManager::PlaceCheckPointAndFinish(float checkPointZ, float finishZ) {
    if (!mCheckPointPlaced) {
        mCheckPoint->SetPosition({0, 0, checkPointZ});
    }
    // PlaceFinish sets the flag that both methods share, so the checkpoint has to be placed before
    // this.
    PlaceFinish(finishZ);
}

void RoadManager::PlanNextGate(const RoadInfo& newest) {
    const float distance = float(mCheckPointDistance * (mCheckPointPlacedCount + 1));
    if (mCheckPointCount <= 0 || mLastIncrementlDistance < distance) {
        return;
    }
    // Turns a distance along the course into a present world z, whatever shifts came before. With
    // 1150 m built, the far end now at z = 650 and a gate due at 1000 m, it stands at 500 plus the
    // offset.
    const float z = newest.FarEnd().z - mLastIncrementlDistance + distance + mCheckPointOffset;
    // The last gate of the count is the finish, which has its own object and goes straight to its
    // place; the others share one object and must queue for it.
    if (++mCheckPointPlacedCount == mCheckPointCount) {
        mFinishCheckpoint->SetPosition({0, 0, z});
    } else {
        mWaitingCheckPoints.push_back(z);
    }
}

// The road is built further ahead than gates may be apart, so the next place is often known before the player is
// through.
void RoadManager::MoveWaitingCheckPoint() {
    if (mWaitingCheckPoints.empty() || !mPlayerVehicle) {
        return;
    }
    const Vec3 gate = mCheckPoint->Position();
    const bool isUnused = gate.y == PoolPosition.y;
    // A gate at z = 1000 is moved on once the player is past 1050, so that it does not vanish from
    // a camera still looking at it.
    if (isUnused || mPlayerVehicle->Position().z > gate.z + GateClearance) {
        mCheckPoint->SetPosition({0, 0, mWaitingCheckPoints.front()});
        mWaitingCheckPoints.pop_front();
    }
}

} // namespace vx

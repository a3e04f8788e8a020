// Ad boards in the 3D world: a pool of them, and the mount on a traffic car that borrows one.
#pragma once

#include "foundation/Singletons.h"
#include "foundation/collections/StackQueue.h"

#include <map>

namespace vx {

class AIVehicle;

class QIVAdvertyItem final : public Component {
public:
    int Type = 0;
    bool HasAd = false;
};

/// First in, first out for each type.
class QIVAdvertyItemCollection final : public QIVSingleManager<QIVAdvertyItemCollection> {
public:
    bool HasItem(int type) const;
    /// Null when the type has none.
    QIVAdvertyItem* GetItem(int type);
    /// Takes a board in: at once at the start, otherwise a moment later.
    void SetItem(Ref<QIVAdvertyItem> item, bool start);

    std::map<int, StackQueue<Ref<QIVAdvertyItem>>> ItemCollectionByType;
};

class QIVAdvertyInPlayUnitSpawner final : public Component {
public:
    int Type = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Borrow();

    Ref<QIVAdvertyItem> mItem;
    Ref<AIVehicle> mAIVehicle;
};

/// Switches its object off.
class QIVAnzuDisable final : public Component {
public:
    void OnCreate() override { Owner().SetActive(false); }
};

/// Switches its object's mesh off.
class QIVAdvertyMeshDisable final : public Component {
public:
    void OnFirstFrame() override;
};

} // namespace vx

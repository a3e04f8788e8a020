// The base of the components that the renderer reads: each kind keeps a list of those that are running.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vx {

template <class T> class Listed : public Component {
public:
    Listed() = default;
    Listed(const Listed& original) : Component(original) {}
    Listed& operator=(const Listed&) = delete;
    ~Listed() override { Leave(); }

    /// In no particular order.
    static const std::vector<T*>& Running() { return List(); }

    void OnEnable() override {
        if (mPlace < 0) {
            mPlace = int(List().size());
            List().push_back(static_cast<T*>(this));
        }
    }
    void OnDisable() override { Leave(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }

    void Leave() {
        if (mPlace >= 0) {
            List()[size_t(mPlace)] = List().back();
            static_cast<Listed*>(List().back())->mPlace = mPlace;
            List().pop_back();
            mPlace = -1;
        }
    }

    int mPlace = -1;
};

} // namespace vx

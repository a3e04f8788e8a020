// The one component of its kind, for services whose instance is of a derived type or outlives its scene.
#pragma once

#include "engine/scene/Scenes.h"

namespace vx {

/// The stored component while it lives, else the first T on an active object, else a Made on a new object of that name.
template <class Made, class T> T& FindOrCreate(Ref<T>& stored, std::string_view name) {
    if (!stored) {
        stored = Scenes::FindComponent<T>();
    }
    if (!stored) {
        stored = Object::Create(std::string(name)).template Add<Made>();
    }
    return *stored;
}

/// The same, stored for each T and kept across scenes.
template <class T, class Made = T> T& Lasting(std::string_view name) {
    static Ref<T> instance;
    if (!instance) {
        FindOrCreate<Made>(instance, name).Owner().KeepAcrossScenes();
    }
    return *instance;
}

} // namespace vx

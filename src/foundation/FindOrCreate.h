// The one component of its kind, for services whose instance is of a derived type or outlives its scene.
#pragma once

#include "engine/scene/Scenes.h"

namespace vx {

/// Whether there is a T: the stored one while it lives, else the first on an active object, which is then stored.
template <class T> bool FindStored(Ref<T>& stored) {
    if (!stored) {
        stored = Scenes::FindComponent<T>();
    }
    return bool(stored);
}

/// The T that FindStored finds, else a Made on a new object of that name. It is stored before the new object's hooks
/// run, so that they may ask for it.
template <class Made, class T> T& FindOrCreate(Ref<T>& stored, std::string_view name) {
    if (!FindStored(stored)) {
        const BuildScope storedBeforeItsHooksRun;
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

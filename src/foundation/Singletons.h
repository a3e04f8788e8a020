// The three bases that give a type one shared instance: a plain object, a component, or a component from a template.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "foundation/FindOrCreate.h"
#include "foundation/PerRun.h"

namespace vx {

/// The root of a new instance of the template named after the type. Throws if there is no such template.
Object& InstantiateTemplateOf(const std::type_info& type);

/// A component: the stored one while it lives, else the first on an active object, else a new one.
/// It neither outlives a scene change by itself nor removes its doubles.
template <class T> class QIVSingleManager : public Component {
public:
    static T& Instance() { return FindOrCreate<T>(sInstance, TypeName(typeid(T))); }
    /// Never searches and never creates: for code that runs while a scene is torn down.
    static bool IsDestroyed() { return !sInstance; }

private:
    static inline Ref<T> sInstance;
};

/// As QIVSingleManager, but a missing instance comes from the template named after the type.
template <class T> class QIVSinglePrefab : public Component {
public:
    /// Throws when the template is missing, or has no T on its root.
    static T& Instance() {
        if (!FindStored(sInstance)) {
            sInstance = InstantiateTemplateOf(typeid(T)).template Get<T>();
        }
        return *sInstance;
    }
    static bool IsDestroyed() { return !sInstance; }

private:
    static inline Ref<T> sInstance;
};

} // namespace vx

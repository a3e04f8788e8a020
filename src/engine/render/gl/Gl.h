// OpenGL ES, and ownership of its objects.
#pragma once

#include "engine/render/GpuCopy.h"

#include <GLES3/gl3.h>

namespace vx::Gl {

/// Changes whenever a renderer begins or ends. Meshes and textures outlive renderers, and what they hold from an
/// earlier one is gone already.
inline int Era = 0;

/// One object of the kind that Create makes and Delete frees.
template <auto Create, auto Delete> class Name {
public:
    Name() { Create(1, &mName); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() {
        if (mEra == Era) {
            Delete(1, &mName);
        }
    }

    operator GLuint() const { return mName; }

private:
    GLuint mName = 0;
    int mEra = Era;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using QueryName = Name<glGenQueries, glDeleteQueries>;

struct Copy : GpuCopy {
    bool Holds(int version) const override { return MadeIn == Era && Version == version; }

    int MadeIn = Era;
    int Version = -1; ///< The owner's, when this was last brought up to date.
};

/// Whether the slot holds this renderer's copy of that version of its owner.
inline bool IsCurrent(const GpuSlot& slot, int version) { return slot.Copy && slot.Copy->Holds(version); }

/// The slot's copy, made anew if it has none from this renderer.
template <class T> T& CopyIn(GpuSlot& slot) {
    if (!slot.Copy || static_cast<Copy&>(*slot.Copy).MadeIn != Era) {
        slot.Copy = std::make_unique<T>();
    }
    return static_cast<T&>(*slot.Copy);
}

} // namespace vx::Gl

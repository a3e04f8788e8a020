// A mesh's triangles, packed for the GPU.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace vx::Gl {

/// One showing of a mesh in a draw call.
struct Instance {
    glm::mat3x4 Rows{1}; ///< The top three rows of the matrix from the mesh to the world.
    Vec4 Tint{1};
    Vec4 LightmapScaleOffset{0};
};

struct GpuMesh : Copy {
    /// Uploads the mesh if it has changed, and binds it together with the buffer of instances.
    static const GpuMesh& Bind(Mesh& mesh, GLuint instanceBuffer);

    VertexArrayName Layout;
    BufferName Vertices;
    BufferName Indices;
    int IndexCount = 0;
    GLenum IndexType = GL_UNSIGNED_INT;
};

} // namespace vx::Gl

/*
 * Turns a Mesh into a vertex buffer and an index buffer, and keeps them in step with the mesh's
 * version. Bind is the way in: it looks up the copy held in mesh.Gpu, binds its vertex array, and
 * uploads only when the versions differ. The layout is described once for each copy, because the
 * vertex array remembers it, along with the buffer of instances and the index buffer.
 */
#include "engine/render/gl/GpuMesh.h"

#include <cstddef>
#include <glm/gtc/packing.hpp>

namespace vx::Gl {
namespace {

// VertexAttributes repeats the types and offsets of these members for the GPU, so the two must
// change together.
struct PackedVertex {
    Vec3 Position;
    Vec2 Uv;
    uint32_t Normal; ///< Ten bits an axis: eight would make the reflections on a bonnet wobble.
    std::array<uint8_t, 4> Colour;
    std::array<uint8_t, 4> Finish;
};

struct Attribute {
    GLint Count;
    GLenum Type;
    size_t Offset;
};

/// In the order of the locations in common.glsl, where the instance's vectors follow.
constexpr std::array<Attribute, 5> VertexAttributes{{{3, GL_FLOAT, offsetof(PackedVertex, Position)},
                                                     {4, GL_INT_2_10_10_10_REV, offsetof(PackedVertex, Normal)},
                                                     {2, GL_FLOAT, offsetof(PackedVertex, Uv)},
                                                     {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, Colour)},
                                                     {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, Finish)}}};

uint8_t Byte(float value) {
    // Clamping comes first, since 1.2 would become 306 and wrap round to 50. Half is added to
    // round: 0.5 gives 128.
    return uint8_t(int(Math::Clamp01(value) * 255 + 0.5f)); // NOLINT(bugprone-incorrect-roundings)
}

PackedVertex Pack(const Vertex& vertex) {
    const auto& [position, normal, uv, colour, finish] = vertex;
    return {position,
            uv,
            glm::packSnorm3x10_1x2(Vec4{normal, 0}),
            {Byte(colour.R), Byte(colour.G), Byte(colour.B), Byte(colour.A)},
            {Byte(finish.Gloss), Byte(finish.Metal), Byte(finish.Emission), Byte(finish.Tint)}};
}

void Describe(GLuint location, const Attribute& attribute, GLsizei stride) {
    glEnableVertexAttribArray(location);
    // Whatever is not a float is normalised: a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT, stride,
                          reinterpret_cast<const void*>(attribute.Offset)); // NOLINT(performance-no-int-to-ptr)
}

void DescribeLayout(const GpuMesh& gpu, GLuint instanceBuffer) {
    GLuint location = 0;
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vertices);
    for (const Attribute& attribute : VertexAttributes) {
        Describe(location++, attribute, sizeof(PackedVertex));
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // An Instance is 80 bytes, so this makes five vectors at locations 5 to 9. It works while
    // every member is made of whole Vec4s. The divisor moves them on once an instance, not once a
    // vertex.
    for (size_t offset = 0; offset < sizeof(Instance); offset += sizeof(Vec4)) {
        glVertexAttribDivisor(location, 1);
        Describe(location++, {4, GL_FLOAT, offset}, sizeof(Instance));
    }
    // The vertex array records this binding, which is why Bind can fill the index buffer without
    // binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Indices);
}

} // namespace

const GpuMesh& GpuMesh::Bind(Mesh& mesh, GLuint instanceBuffer) {
    auto& gpu = CopyIn<GpuMesh>(mesh.Gpu);
    glBindVertexArray(gpu.Layout);
    if (gpu.Version == mesh.Version()) {
        return gpu;
    }
    const bool isNew = gpu.Version < 0;
    if (isNew) {
        DescribeLayout(gpu, instanceBuffer);
    }
    const MeshData& data = mesh.Data();
    std::vector<PackedVertex> packed(data.Vertices.size());
    std::ranges::transform(data.Vertices, packed.begin(), Pack);
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.size() * sizeof(PackedVertex)), packed.data(), usage);
    // With 65535 vertices the highest index is 65534, which still fits in 16 bits.
    if (data.Vertices.size() <= UINT16_MAX) {
        const std::vector<uint16_t> narrow(data.Indices.begin(), data.Indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span{narrow}.size_bytes()), narrow.data(), usage);
        gpu.IndexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span{data.Indices}.size_bytes()), data.Indices.data(),
                     usage);
        gpu.IndexType = GL_UNSIGNED_INT;
    }
    gpu.IndexCount = int(data.Indices.size());
    gpu.Version = mesh.Version();
    mesh.Trim();
    return gpu;
}

} // namespace vx::Gl

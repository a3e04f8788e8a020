/*
 * Keeps a mesh's triangles as a value that can be dropped and made again. Data fills a gap: from
 * the job that SendAhead handed out, else from the generator, else with an empty mesh. Replacing
 * the content drops a pending job, the triangles and the bounds together, so nothing stale
 * outlives the change.
 */
#include "engine/render/Mesh.h"

#include <utility>

namespace vx {

MeshPtr Mesh::Lazy(Generator generator, Making making) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetLazily(std::move(generator), making);
    return mesh;
}

MeshPtr Mesh::From(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Set(std::move(data));
    return mesh;
}

MeshPtr Mesh::Merged(std::vector<Part> parts) {
    std::erase_if(parts, [](const Part& part) { return !part.Source; });
    return Lazy([parts = std::move(parts)] {
        MeshData whole;
        for (const Part& part : parts) {
            whole.Append(part.Source->Data(), part.Matrix);
        }
        // Trimmed only after every part is joined: a source used by several parts would otherwise
        // be built again for each.
        for (const Part& part : parts) {
            part.Source->Trim();
        }
        return whole;
    });
}

const MeshData& Mesh::Data() {
    if (!mData) {
        // The exchange forgets the job as it is taken, so triangles trimmed later are made afresh.
        if (const std::shared_ptr<MeshAhead> ahead = std::exchange(mAhead, nullptr)) {
            mData = ahead->Take();
        } else {
            mData = mGenerator ? mGenerator() : MeshData{};
        }
    }
    return *mData;
}

const Bounds& Mesh::GetBounds() {
    if (!mBounds) {
        mBounds = Data().ComputeBounds();
    }
    return *mBounds;
}

void Mesh::Set(MeshData data) {
    SetLazily(nullptr);
    mData = std::move(data);
}

void Mesh::SetLazily(Generator generator, Making making) {
    if (mAhead) {
        mAhead->Drop();
        mAhead.reset();
    }
    mGenerator = std::move(generator);
    mMaking = making;
    mData.reset();
    mBounds.reset();
    ++mVersion;
}

bool Mesh::IsMissing(Making where) const {
    return !mData && mGenerator && (where == Making::eOnMainThread || mMaking == Making::eOnAnyThread);
}

std::shared_ptr<MeshAhead> Mesh::SendAhead() {
    if (!IsMissing(Making::eOnAnyThread) || mAhead) {
        return nullptr;
    }
    mAhead = std::make_shared<MeshAhead>(mGenerator);
    return mAhead;
}

void Mesh::Trim() {
    if (mGenerator && mData) {
        // The bounds are stored first, so asking for them later does not rebuild the triangles.
        GetBounds();
        mData.reset();
    }
}

} // namespace vx

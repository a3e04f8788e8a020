// The order of a frame: stills, cameras with a target, the screen's cameras, anti-aliasing, the overlay.
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Quality.h"
#include "engine/render/Still.h"
#include "engine/render/gl/FlarePass.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/OffScreenContext.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/ParticlePass.h"
#include "engine/render/gl/Rehearsal.h"

#include <malloc.h>

namespace vx::Gl {
namespace {

/// A software rasteriser keeps every texture, buffer and framebuffer in our own heap. Each time a large block is
/// freed, the allocator raises the size from which blocks get pages of their own, until a scene's textures and meshes
/// sit in the heap among small blocks that outlive them, and leave holes that keep their pages. Held at a fixed size,
/// the largest pictures and meshes give their pages back when they go. Below it, the many passing buffers of a load
/// (a piece's vertices as they grow, a picture's smaller levels, the rasteriser's bins) use the heap's pages again
/// instead of asking for fresh ones, which cost the system a fault for every 4 KiB. What a load has let go of is handed
/// back at its end (see TrimHeap).
void KeepLargeBlocksApart() {
    constexpr int LargeBlock = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

/// Gives the pages of the heap's free blocks back to the system, which takes up to a few milliseconds.
void TrimHeap() { malloc_trim(0); }

/// A new scene's programs are those that it draws with while its loading page hides the last one and in this many
/// frames in view, in which its first cars and effects come in. The rest are let go.
constexpr int FramesNoted = 120;

/// Every OpenGL ES 3 driver has at least this many.
constexpr int Samples = 4;

struct EraScope {
    EraScope() { ++Era; }
    EraScope(const EraScope&) = delete;
    EraScope& operator=(const EraScope&) = delete;
    ~EraScope() { ++Era; }
};

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(std::unique_ptr<OffScreenContext> context) : mContext(std::move(context)) {
        if (IsSoftware()) {
            KeepLargeBlocksApart();
        }
    }

    DrawStats Draw() override;
    void Finish() override { glFinish(); }
    Image Capture() override;
    bool IsSoftware() const override { return mPainter.IsSoftware(); }

private:
    GLuint Output() const { return mOutput ? mOutput->Id() : 0; }
    void Resize(glm::ivec2 size);
    void DrawCameras();
    void DrawCamera(const Camera& camera, bool isFirst);
    void AddSky(View& view);
    void BeginScreen();
    void EndScreen();
    /// For a rehearsal before the views, while the scene is hidden: see Rehearsal::Aim.
    std::optional<View> AimAtScreen();
    /// False when none was missing.
    bool DrawMissingStills();

    std::unique_ptr<OffScreenContext> mContext; ///< Null in a window.
    EraScope mEra;
    Painter mPainter;
    ParticlePass mParticles;
    FlarePass mFlares;
    OverlayPass mOverlay;
    Rehearsal mRehearsal;
    /// Since a page last hid the scene, or -1 once the programs that the scene has not drawn with are let go.
    int mFramesInView = -1;
    bool mIsNewScene = false; ///< Whether anything appeared under that page, as when a scene loads, not a pause.
    glm::ivec2 mSize{0};
    std::optional<Framebuffer> mOutput;  ///< Stands in for the window.
    std::optional<Framebuffer> mAliased; ///< The scene before anti-aliasing.
    std::optional<Framebuffer> mForTarget;
    std::weak_ptr<Texture> mTarget; ///< What mForTarget draws into.
    MaterialPtr mSmoothing = Material::Make("SmoothEdges");
};

DrawStats GlRenderer::Draw() {
    Resize({Screen::Width(), Screen::Height()});
    mOverlay.Prepare(mPainter);
    const bool isHidden = mOverlay.HidesScene();
    if (isHidden && mFramesInView != 0) {
        mPainter.Shaders().StartNoting();
        mFramesInView = 0;
        mIsNewScene = false;
    }
    Rehearsal::UploadMadeAhead(mPainter);
    const bool hasMade = mRehearsal.Make(mPainter, Lighting::Current(), [this] { return AimAtScreen(); });
    mIsNewScene = mIsNewScene || (isHidden && hasMade);
    if (hasMade && IsSoftware()) {
        TrimHeap();
    }
    glDisable(GL_SCISSOR_TEST);
    DrawMissingStills();
    do {
        mPainter.TakeStats();
        DrawCameras();
        mOverlay.Draw(mPainter);
    } while (DrawMissingStills());
    if (!isHidden && mFramesInView >= 0) {
        ++mFramesInView;
    }
    if (mFramesInView == FramesNoted) {
        mFramesInView = -1;
        if (mIsNewScene && mPainter.Shaders().ForgetUnnoted() > 0 && IsSoftware()) {
            TrimHeap();
        }
    }
    return mPainter.TakeStats();
}

void GlRenderer::Resize(glm::ivec2 size) {
    if (size != mSize) {
        mAliased.reset();
        if (mContext) {
            mOutput.emplace(size, 0);
        }
        mSize = size;
    }
}

void GlRenderer::DrawCameras() {
    std::vector<Camera*> cameras = Camera::Running();
    std::ranges::sort(cameras, {}, [](const Camera* camera) {
        return std::tuple{!camera->Target, camera->Depth, camera->Id()};
    });
    auto camera = cameras.begin();
    for (; camera != cameras.end() && (*camera)->Target; ++camera) {
        const TexturePtr& target = (*camera)->Target;
        if (mTarget.lock() != target) {
            mForTarget.emplace(mPainter.Use(target).Id, target->Size());
            mTarget = target;
        }
        mPainter.Target(mForTarget->Id(), target->Size());
        DrawCamera(**camera, true);
    }
    // Under an overlay that hides it, as while a scene loads, the scene is drawn only when something has appeared in
    // it, and then into a single pixel: all that it needs is made ready for when it shows, and little is shaded.
    const bool isHidden = mOverlay.HidesScene();
    if (camera == cameras.end() || (isHidden && !mRehearsal.IsDue())) {
        mPainter.Target(Output(), mSize);
        Painter::Clear(Colors::Black);
        return;
    }
    if (isHidden) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
    }
    BeginScreen();
    for (const auto first = camera; camera != cameras.end(); ++camera) {
        DrawCamera(**camera, camera == first);
    }
    EndScreen();
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawCamera(const Camera& camera, bool isFirst) {
    View view = View::Of(camera);
    if (!camera.Target) {
        mRehearsal.Run(mPainter, view);
    }
    mParticles.AddTo(view, camera.CullingMask);
    if (isFirst && camera.ShowsSky) {
        AddSky(view);
    }
    Painter::Clear(isFirst ? std::optional{camera.Background} : std::nullopt);
    mPainter.DrawScene(view);
    if (camera.ShowsFlares) {
        mFlares.Draw(mPainter, view, camera.CullingMask);
    }
}

void GlRenderer::AddSky(View& view) {
    if (view.Air->Sky) {
        view.Items.push_back({.Key = {.Look = view.Air->Sky.get(), .Shape = &mPainter.Screenful()}});
    }
}

// A GPU multisamples almost for nothing. A software rasteriser is faster smoothing the edges of the finished picture.
void GlRenderer::BeginScreen() {
    if (Quality::IsLow()) {
        mAliased.reset();
    } else if (!mAliased && IsSoftware()) {
        const TexturePtr scene = Texture::Target(mSize.x, mSize.y);
        mSmoothing->Set("_MainTex", scene);
        mSmoothing->Set("_PixelSize", Vec4{1.0f / Vec2{mSize}, 0, 0});
        mAliased.emplace(mPainter.Use(scene).Id, mSize);
    } else if (!mAliased) {
        mAliased.emplace(mSize, Samples);
    }
    mPainter.Target(mAliased ? mAliased->Id() : Output(), mSize);
}

std::optional<View> GlRenderer::AimAtScreen() {
    // In view, what is made is handed on at once: it is little, and the heap holds less while the frame is drawn.
    if (!mOverlay.HidesScene()) {
        return std::nullopt;
    }
    const std::vector<Camera*> cameras = Camera::Running();
    const auto first = std::ranges::min_element(cameras, {}, [](const Camera* camera) {
        return std::tuple{camera->Target != nullptr, camera->Depth, camera->Id()};
    });
    if (first == cameras.end() || (*first)->Target) {
        return std::nullopt;
    }
    BeginScreen();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    return View{.Air = &Lighting::Current(), .ReplacementShader = (*first)->ReplacementShader};
}

void GlRenderer::EndScreen() {
    if (mAliased && IsSoftware()) {
        mPainter.Target(Output(), mSize);
        mPainter.DrawFlat(mPainter.Screenful(), *mSmoothing);
    } else if (mAliased) {
        mAliased->ResolveInto(Output());
    }
}

bool GlRenderer::DrawMissingStills() {
    const std::vector<TexturePtr> textures = mPainter.TakeMissingStills();
    for (const TexturePtr& texture : textures) {
        const Still still = texture->Arrange();
        const glm::ivec2 size = texture->Size();
        const Framebuffer result(mPainter.Use(texture).Id, size);
        const Framebuffer sampled(size, Samples);
        View view = View::Of(still, float(size.x) / float(size.y));
        AddSky(view);
        mPainter.Target(sampled.Id(), size);
        Painter::Clear(still.Background);
        mPainter.DrawScene(view);
        sampled.ResolveInto(result.Id());
        mPainter.Use(texture);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return !textures.empty();
}

Image GlRenderer::Capture() {
    Image image(mSize.x, mSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, Output());
    glReadPixels(0, 0, mSize.x, mSize.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    const ptrdiff_t stride = ptrdiff_t(mSize.x) * Image::Channels;
    for (int y = 0; y < mSize.y / 2; ++y) {
        const auto top = image.Pixels.begin() + y * stride;
        std::swap_ranges(top, top + stride, image.Pixels.end() - (y + 1) * stride);
    }
    for (size_t alpha = 3; alpha < image.Pixels.size(); alpha += Image::Channels) {
        image.Pixels[alpha] = 255;
    }
    return image;
}

} // namespace
} // namespace vx::Gl

namespace vx {

std::unique_ptr<Renderer> Renderer::OffScreen() {
    return std::make_unique<Gl::GlRenderer>(std::make_unique<Gl::OffScreenContext>());
}

std::unique_ptr<Renderer> Renderer::OnScreen() { return std::make_unique<Gl::GlRenderer>(nullptr); }

} // namespace vx

// What the picture and the animation are made from, with nothing drawn.
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Making.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Png.h"
#include "engine/render/Quality.h"
#include "engine/render/VisibilityWatcher.h"
#include "engine/window/EventTranslator.h"
#include "support/EngineTest.h"

#include <SDL_events.h>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace vx {
namespace {

using RenderDataTest = EngineTest;

/// A square, counting how often it is made.
Mesh::Generator CountedPanel(std::atomic<int>& builds, std::chrono::milliseconds takes = {}) {
    // The counter is captured by reference, so it must outlive every mesh that holds this
    // generator. It is atomic because helper threads may run the generator while the test's own
    // thread does the same.
    return [&builds, takes] {
        std::this_thread::sleep_for(takes);
        ++builds;
        MeshData data;
        // The two axes reach from the middle to the sides, so the panel has four vertices and
        // measures 2 by 2 by 0, the figures that later tests compare with.
        data.AddPanel({0, 0, 0}, Axis::Right, Axis::Up);
        return data;
    };
}

/// A mesh that may be made on any thread, one that only the main thread may make, and one whose generator fails.
struct SomeMeshes {
    // Members are made in the order they are declared: the counter must come before the generator
    // that refers to it, and the generator before the meshes that take it.
    std::atomic<int> Builds = 0;
    Mesh::Generator Panel = CountedPanel(Builds);
    MeshPtr Anywhere = Mesh::Lazy(Panel, Making::eOnAnyThread);
    MeshPtr MainOnly = Mesh::Lazy(Panel);
    // It throws before anything is counted, so this mesh never adds to Builds.
    MeshPtr Failing = Mesh::Lazy([]() -> MeshData { throw std::runtime_error("no"); }, Making::eOnAnyThread);
};

TEST(MeshTest, MakingTogetherBuildsEachThatMayOnceAndHandsItOverHere) {
    SomeMeshes some;
    std::atomic<int>& builds = some.Builds;
    const MeshPtr& anywhere = some.Anywhere;
    const MeshPtr& mainOnly = some.MainOnly;
    const MeshPtr& failing = some.Failing;
    // The picture counts into the same counter as the meshes, so one number covers both kinds of
    // work.
    const TexturePtr picture = Texture::Lazy(
        [&builds] {
            ++builds;
            return Image(4, 2, Colors::White);
        },
        {}, Making::eOnAnyThread);
    std::vector<std::pair<MeshPtr, TexturePtr>> handed;
    const std::thread::id here = std::this_thread::get_id();
    bool allHere = true;
    // The mesh and the picture are each listed twice, to show that a duplicate is neither built
    // nor handed over a second time.
    MakeTogether(std::vector{anywhere, mainOnly, failing, anywhere}, std::vector{picture, picture},
                 [&](const MeshPtr& mesh, const TexturePtr& texture) {
                     // The callback changes a plain vector and a plain bool without a lock, which
                     // holds only if it runs on the thread that called MakeTogether.
                     allHere = allHere && std::this_thread::get_id() == here;
                     handed.emplace_back(mesh, texture);
                 });
    // One build for the panel and one for the picture. The main-thread mesh is passed over, and
    // the failing one throws without counting.
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(allHere);
    ASSERT_EQ(handed.size(), 2U);
    // A hand-over bears either a mesh or a texture, with the other side null. The order in which
    // they finish is open, so the pairs are counted and not compared by place.
    EXPECT_TRUE(std::ranges::count(handed, std::pair{anywhere, TexturePtr{}}) == 1);
    EXPECT_TRUE(std::ranges::count(handed, std::pair{MeshPtr{}, picture}) == 1);
    EXPECT_FALSE(anywhere->IsMissing(Making::eOnMainThread));
    EXPECT_EQ(picture->Size(), glm::ivec2(4, 2));
    // The rest are left to be made where they are needed, and a failure shows there.
    EXPECT_TRUE(mainOnly->IsMissing(Making::eOnMainThread));
    EXPECT_TRUE(failing->IsMissing(Making::eOnAnyThread));
    EXPECT_THROW(failing->Data(), std::runtime_error);
    // What has been made is not made again.
    MakeTogether(std::vector{anywhere}, std::vector{picture});
    EXPECT_EQ(builds, 2);
}

TEST(MeshTest, MakingTogetherDoesTheAskersOwnWorkWhileItWaitsAndAsksAgainAfterEachHandOver) {
    std::atomic<int> builds = 0;
    // Two milliseconds for each build keep the caller waiting long enough to be offered work of
    // its own.
    const Mesh::Generator panel = CountedPanel(builds, std::chrono::milliseconds(2));
    std::vector<MeshPtr> meshes;
    for (int i = 0; i < 6; ++i) {
        meshes.push_back(Mesh::Lazy(panel, Making::eOnAnyThread));
    }
    const std::thread::id here = std::this_thread::get_id();
    int handed = 0;
    int chores = 3;
    // The number of hand-overs at the last refusal. It starts at -1, which `handed` can never
    // equal, so the first question does not count as too soon.
    int refusedAt = -1;
    bool allHere = true;
    bool isAskedTooSoon = false;
    MakeTogether(
        meshes, {}, [&](const MeshPtr& /*mesh*/, const TexturePtr& /*texture*/) { ++handed; },
        [&] {
            allHere = allHere && std::this_thread::get_id() == here;
            // If nothing was handed over since the callback last returned false, `handed` still
            // equals `refusedAt`. A refusal at 2, for example, may be followed by another question
            // once `handed` is 3, but not before.
            isAskedTooSoon = isAskedTooSoon || handed == refusedAt;
            if (chores > 0) {
                --chores;
                // True says that a piece of work was done and there may be more; false says that
                // there is nothing left to do for now.
                return true;
            }
            refusedAt = handed;
            return false;
        });
    EXPECT_EQ(handed, 6);
    EXPECT_EQ(builds, 6);
    EXPECT_EQ(chores, 0);
    EXPECT_TRUE(allHere);
    // Once it has nothing to do, it waits for the next hand-over before it is asked again.
    EXPECT_FALSE(isAskedTooSoon);
    // With nothing to make it is not asked at all.
    bool asked = false;
    MakeTogether(meshes, {}, {}, [&asked] { return asked = true; });
    EXPECT_FALSE(asked);
}

TEST(MeshTest, AMeshMadeAheadIsMadeOnceAndTakenWhereverItIsFirstNeeded) {
    SomeMeshes some;
    std::atomic<int>& builds = some.Builds;
    const Mesh::Generator& panel = some.Panel;
    const MeshPtr& ahead = some.Anywhere;
    const MeshPtr& mainOnly = some.MainOnly;
    const MeshPtr& failing = some.Failing;
    // The list holds a duplicate, a mesh for the main thread alone, a failing one and a null
    // pointer, and all of them must be taken without trouble.
    MakeAhead(std::vector{ahead, ahead, mainOnly, failing, MeshPtr{}});
    // Needed at once it is taken from the helper, or made here if the helper has not begun; either way, once.
    EXPECT_EQ(ahead->Data().Vertices.size(), 4U);
    EXPECT_EQ(ahead->GetBounds().Size(), Vec3(2, 2, 0));
    // A failure on a helper thread does not surface there. It is thrown to whoever asks for the
    // data.
    EXPECT_THROW(failing->Data(), std::runtime_error);
    EXPECT_THROW(failing->Data(), std::runtime_error); // And again, as any failing generator does.
    EXPECT_TRUE(mainOnly->IsMissing(Making::eOnMainThread));
    // Helpers are stopped before the count is read, so that no build can still be under way when
    // it is compared.
    StopMakingAhead();
    // The mesh listed twice was built once, the main-thread one was left alone, and the failing
    // one threw before it could count.
    EXPECT_EQ(builds, 1);

    // A mesh given a new generator, or stopped before a helper begins it, forgets the old making.
    const MeshPtr replaced = Mesh::Lazy(panel, Making::eOnAnyThread);
    const MeshPtr stopped = Mesh::Lazy(panel, Making::eOnAnyThread);
    MakeAhead(std::vector{replaced, stopped});
    // A helper may already be running the old generator at this moment. Its square must not
    // replace the empty mesh asked for here.
    replaced->SetLazily([] { return MeshData{}; });
    StopMakingAhead();
    EXPECT_TRUE(replaced->Data().Vertices.empty());
    EXPECT_EQ(stopped->Data().Vertices.size(), 4U);
    // One build from before, one for `stopped`, and at most one more if a helper ran the old
    // generator of `replaced` before it was exchanged: 3 at the most.
    EXPECT_LE(builds, 3);

    // What the GPU holds as it is, or what is made already, is not made again.
    struct Held : GpuCopy {
        // Answering yes for any version makes the mesh look uploaded, without a graphics device.
        bool Holds(int /*version*/) const override { return true; }
    };
    const MeshPtr uploaded = Mesh::Lazy(panel, Making::eOnAnyThread);
    uploaded->Gpu.Copy = std::make_unique<Held>();
    // The count so far depends on how far the helpers got above, so it is noted here and not
    // written as a fixed number.
    const int before = builds;
    MakeAhead(std::vector{uploaded, ahead});
    StopMakingAhead();
    EXPECT_EQ(builds, before);
}

TEST(MeshTest, MergingIsLazyAndKeepsMirroredPartsFacingOutwards) {
    int builds = 0;
    const MeshPtr panel = Mesh::Lazy([&builds] {
        ++builds;
        MeshData data;
        data.AddPanel({0, 0, -1}, Axis::Right, Axis::Up);
        return data;
    });
    // The same panel is used as it is and mirrored by a scale of -2 along z. Its z of -1 becomes 2
    // in the second part, so together they reach from -1 to 2, a depth of 3.
    const MeshPtr both = Mesh::Merged({{panel}, {panel, glm::scale(Mat4{1}, {1, 1, -2})}});
    EXPECT_EQ(builds, 0);
    // The data is copied, because ComputeNormals below changes it and the mesh must keep its own.
    MeshData data = both->Data();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(both->GetBounds().Size(), Vec3(2, 2, 3));
    EXPECT_EQ(data.Vertices.back().Normal, Axis::Forward);
    // This takes the normals from the winding of the triangles. Had the merge turned only the
    // stored normals of the mirrored part and not its winding, its last normal would now point the
    // same way as the first part's.
    data.ComputeNormals();
    EXPECT_EQ(data.Vertices.front().Normal, -Axis::Forward);
    EXPECT_EQ(data.Vertices.back().Normal, Axis::Forward);
}

TEST(PngTest, KeepsEveryPixelAndRefusesTheOversizedAndTheDamaged) {
    Canvas canvas(40, 20);
    // An alpha of 0.5 becomes 128 of 255 in the stored pixel, which is what the first check below
    // reads at the middle of the circle.
    canvas.Circle({10, 10}, 8).Fill(Color{1, 0, 0, 0.5f}).Text("H", {30, 10}, {.Size = 20}).Fill(Colors::White);
    const Image image = canvas.ToImage();
    EXPECT_EQ(image.Get(10, 10), Color::Bytes(255, 0, 0, 128));
    EXPECT_GT(image.Get(30, 10).A, 0.5f);

    const std::string bytes = Png::Encode(image);
    // The second argument limits the size of the picture. The image is 40 wide, so a limit of 40
    // still takes it, while 39 refuses it with an empty result and no exception.
    EXPECT_EQ(Png::Decode(bytes, 40).value().Pixels, image.Pixels);
    EXPECT_FALSE(Png::Decode(bytes, 39));
    EXPECT_FALSE(Png::Decode(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(Png::Decode(""));
}

TEST(ImageTest, GeneratingAsksOnceForEachPixelWhateverTheSize) {
    // An empty image must ask nothing, 3 by 2 asks 6 times, and 301 by 257 asks 77357 times, with
    // odd sides that do not divide evenly into parts.
    for (const glm::ivec2& size : {glm::ivec2{0, 0}, glm::ivec2{3, 2}, glm::ivec2{301, 257}}) {
        std::atomic<int> asked = 0;
        const Image image = Image::Generate(size.x, size.y, [&asked](Vec2 uv) {
            ++asked;
            return Color{uv.x, uv.y, 0};
        });
        EXPECT_EQ(asked, size.x * size.y) << size.x;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // A pixel is asked for at its middle: the first of a 3 by 2 image has uv (0.5 / 3,
                // 0.5 / 2), about (0.167, 0.25).
                const Vec2 uv = (Vec2{x, y} + 0.5f) / Vec2{size};
                // The expected colour goes through an image of one pixel, so that it is rounded
                // for storage just as the generated one was. ASSERT ends the test at the first
                // wrong pixel instead of reporting thousands.
                ASSERT_EQ(image.Get(x, y), (Image(1, 1, Color{uv.x, uv.y, 0}).Get(0, 0))) << x << ", " << y;
            }
        }
    }
}

TEST_F(RenderDataTest, AClonedRendererGetsAMaterialOfItsOwn) {
    const MaterialPtr shared = Material::Make("Unlit");
    auto& first = Object::Create("First").Add<MeshRenderer>(Mesh::From(), shared);
    // OwnMaterial parts the renderer from the shared material before the change, which is why the
    // shared one still reads 0 below.
    first.OwnMaterial()->Set("_Intensity", 1.0f);
    // The clone comes after `first` already has a material of its own. If the clone went on using
    // that one, the 2 set here would show up in `first`.
    first.Owner().Clone().Get<MeshRenderer>()->OwnMaterial()->Set("_Intensity", 2.0f);
    EXPECT_EQ(first.OwnMaterial()->GetFloat("_Intensity"), 1);
    EXPECT_EQ(shared->GetFloat("_Intensity"), 0);
    EXPECT_EQ(MeshRenderer::Running().size(), 2U);
    first.Owner().DestroyNow();
    EXPECT_EQ(MeshRenderer::Running().size(), 1U);
}

TEST_F(RenderDataTest, LowQualityChangesToSimplerMeshesSooner) {
    const MeshPtr fine = Mesh::From();
    const MeshPtr coarse = Mesh::From();
    MeshRenderer renderer(fine, nullptr);
    renderer.Details = {{100, coarse}};
    renderer.DrawDistance = 300;
    EXPECT_EQ(renderer.MeshAt(90), fine.get());
    EXPECT_EQ(renderer.MeshAt(110), coarse.get());
    EXPECT_EQ(renderer.MeshAt(310), nullptr);
    Quality::SetLevel(Quality::Low);
    // The low level still holds after the -1: the coarse mesh, which began between 90 and 110
    // before, is now shown at 90.
    Quality::SetLevel(-1);
    EXPECT_EQ(renderer.MeshAt(90), coarse.get());
}

TEST_F(RenderDataTest, LowQualityHasItsOwnNearestMeshAndDissolvesWhereItCutsShort) {
    const MeshPtr mesh = Mesh::From();
    MeshRenderer renderer(mesh, nullptr);
    renderer.DrawDistance = 600;
    renderer.LowQualityDistance = 400;
    // Reads how much of the nearest shown mesh is kept: 1 is the whole of it, and less means that
    // it is dissolving.
    const auto keptTo = [&](float distance) { return renderer.ShowingAt(distance)[0].Keep.y; };
    Quality::Force(Quality::Full);
    EXPECT_FLOAT_EQ(keptTo(390), 1);
    // At full quality LowQualityDistance has no say: 450 is past its 400 but within the
    // DrawDistance of 600.
    EXPECT_EQ(renderer.ShowingAt(450)[0].Shape, mesh.get());
    Quality::Force(Quality::Low);
    EXPECT_FLOAT_EQ(keptTo(300), 1);
    // The mesh is whole at 300, half kept at 360 and gone at 400, so it fades out ahead of the
    // limit instead of vanishing at once.
    EXPECT_NEAR(keptTo(360), 0.5f, 1e-4f);
    EXPECT_EQ(renderer.ShowingAt(400)[0].Shape, nullptr);
    renderer.LowQualityMesh = Mesh::From();
    EXPECT_EQ(renderer.ShowingAt(300)[0].Shape, renderer.LowQualityMesh.get());
    EXPECT_EQ(renderer.MeshAt(300), renderer.LowQualityMesh.get());
    // An empty level ends the forcing, and the ordinary mesh is back at 300.
    Quality::Force(std::nullopt);
    EXPECT_EQ(renderer.MeshAt(300), mesh.get());
}

TEST_F(RenderDataTest, VisibilityIsNoticedWithoutDrawing) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    auto& watcher = Object::Create("Scenery").AddChild("Turbine", {3, 1, 20}).Add<VisibilityWatcher>();
    std::vector<bool> notices;
    watcher.OnVisibilityChanged.Subscribe([&](bool visible) { notices.push_back(visible); });
    Step(2);
    // The camera stands at the origin, so a ray sent back through the point's place on the screen
    // must run along the point's own direction.
    const Ray ray = camera.ScreenToRay(Vec2{camera.WorldToScreen({3, 1, 20})});
    EXPECT_LT(glm::distance(ray.Direction, glm::normalize(Vec3{3, 1, 20})), 1e-4f);
    camera.Owner().SetEuler({0, 180, 0});
    Step(2);
    // Two frames passed in each position, yet there are two notices in all: one is sent when
    // visibility changes, not for each frame.
    EXPECT_EQ(notices, (std::vector{true, false}));
}

TEST_F(RenderDataTest, AnEmitterBurstsAtEachStartAndKeepsItsRate) {
    auto& emitter =
        Object::Create("Fire").Add<ParticleEmitter>(ParticleDesc{.Rate = 30, .Burst = 10, .Life = Vec2{0.5f}});
    Wait(1);
    // After a second the burst of 10 has died, as particles live for 0.5 seconds. What is left is
    // 30 a second times 0.5 seconds, about 15.
    EXPECT_NEAR(double(emitter.Particles().size()), 15, 1);
    emitter.Owner().SetActive(false);
    emitter.Owner().SetActive(true);
    Step();
    // Switching off and on drops the old particles and bursts anew. One frame of 1/60 second at a
    // rate of 30 adds half a particle, so none yet comes on top of the 10.
    EXPECT_EQ(emitter.Particles().size(), 10U);
}

TEST_F(RenderDataTest, AnEmittersScatterFollowsItsPlaceInItsObjectAndNotWhatElseTheSceneHolds) {
    const auto scatter = [this] {
        Object& car = Object::Create("Car");
        const ParticleDesc desc{.Rate = 30, .Burst = 10, .Cone = 180, .Box = Vec3{1}};
        const ParticleEmitter& left = car.AddChild("Emitter").Add<ParticleEmitter>(desc);
        const ParticleEmitter& right = car.AddChild("Emitter").Add<ParticleEmitter>(desc);
        Step(5);
        std::vector<std::vector<Vec3>> scatter(2);
        for (size_t side = 0; side < 2; ++side) {
            for (const ParticleEmitter::Particle& particle : (side == 0 ? left : right).Particles()) {
                scatter[side].push_back(particle.Position);
            }
        }
        // The car must be gone before the next call, so that both calls begin with the same
        // objects of their own.
        car.DestroyNow();
        return scatter;
    };
    const auto first = scatter();
    // The burst gives 10, and five frames at 30 a second give 2.5, of which 2 are whole: 12
    // particles.
    ASSERT_EQ(first[0].size(), 12U);
    // Both emitters have the same name, settings and parent, so what tells their scatter apart is
    // their place among the children.
    EXPECT_NE(first[0], first[1]);
    // An empty object, as a widget added to the HUD would make, before the same car comes again.
    Object::Create("Widget");
    EXPECT_EQ(scatter(), first);
}

TEST(CurveTest, PassesThroughItsKeysAndHoldsBeyondThem) {
    // The keys are given out of order on purpose; the curve has to sort them by x.
    const std::vector<Vec2> points{{3, 10}, {0, 0}, {1, 10}};
    const Curve linear = Curve::Linear(points);
    // Before the first key and after the last the end values hold: 0 at -1 and 10 at 9. Between
    // (0, 0) and (1, 10) the value at 0.25 is 2.5.
    for (const Vec2& point : {Vec2{-1, 0}, {0.25f, 2.5f}, {1, 10}, {2, 10}, {9, 10}}) {
        EXPECT_FLOAT_EQ(linear.Evaluate(point.x), point.y);
    }
    // The straight line gives 7.5 at 0.75; the smooth curve eases into the key at 1 and so lies
    // above it.
    EXPECT_GT(Curve::Smooth(points).Evaluate(0.75f), 7.5f);
    // Between two keys of equal height the smooth curve must stay level and not swing past them.
    EXPECT_FLOAT_EQ(Curve::Smooth(points).Evaluate(1.5f), 10);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST_F(RenderDataTest, AStatePlaysOnFromANormalisedTime) {
    Object& object = Object::Create("Boat");
    auto& animator = object.Add<Animator>();
    animator.States = {{.Name = "Sail", .Seconds = 2, .Pose = [](Object& boat, float time) {
                            boat.SetPosition({time, 0, 0});
                        }}};
    // The 0.75 is a share of the state's length and not seconds, and the pose is applied at once,
    // before any frame.
    animator.Play("Sail", 0.75f);
    EXPECT_EQ(object.Position().x, 0.75f);
    Step(60);
    animator.Stop();
    Step(10);
    // Sixty frames are one second, half of the 2-second state: 0.75 + 0.5 = 1.25, which wraps
    // round to 0.25. The ten frames after Stop add nothing.
    EXPECT_NEAR(object.Position().x, 0.25f, 0.01f);
    animator.Play("Sink");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(RenderDataTest, AnArmReachesWithItsElbowTowardsTheHint) {
    Object& shoulder = Object::Create("Shoulder");
    Object& elbow = shoulder.AddChild("Elbow", {0, 0, 0.3f});
    Object& wrist = elbow.AddChild("Wrist", {0, 0, 0.4f});
    const TwoBoneIk arm{shoulder, elbow, wrist};
    // The bones are 0.3 and 0.4 long and the target is 0.5 away, which makes a right angle at the
    // elbow. The elbow lies 0.09 / 0.5 = 0.18 along the way and 0.3 * 0.4 / 0.5 = 0.24 to the
    // side, downwards as the hint asks.
    arm.Reach({.Position = {0.5f, 0, 0}, .Rotation = Math::FromEuler({0, 90, 0}), .Hint = Vec3{0, -1, 0}});
    EXPECT_LT(glm::distance(wrist.Position(), {0.5f, 0, 0}), 1e-3f);
    EXPECT_LT(glm::distance(elbow.Position(), {0.18f, -0.24f, 0}), 1e-3f);
    EXPECT_LT(glm::distance(wrist.Forward(), Axis::Right), 1e-3f);
    // The target is beyond reach, so the arm stretches straight towards it and the wrist ends at
    // 0.3 + 0.4 = 0.7.
    arm.Reach({.Position = {0, 5, 0}});
    EXPECT_LT(glm::distance(wrist.Position(), {0, 0.7f, 0}), 1e-3f);
}

TEST(EventTranslatorTest, GivesPixelsSmallFingerIdsAndLettersOnAnyKeyboard) {
    EventTranslator translator;
    // The picture has twice as many pixels as the window has units each way, so the mouse at (10,
    // 20) is reported at (20, 40).
    translator.SetSize({2000, 1000}, {1000, 500});
    const auto pointer = [&](const SDL_Event& event) {
        return std::get<PointerEvent>(translator.Translate(event).value());
    };
    const auto finger = [&](SDL_EventType type, SDL_FingerID id) {
        return pointer({.tfinger = {.type = type, .fingerId = id}}).Id;
    };
    EXPECT_EQ(pointer({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20}}).Position, Vec2(20, 40));
    EXPECT_EQ(finger(SDL_FINGERDOWN, 700), 0);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 701), 1);
    // The lift still bears the finger's small id and frees it afterwards. Finger 701 keeps its 1,
    // and the next new finger, 702, gets the free 0.
    EXPECT_EQ(finger(SDL_FINGERUP, 700), 0);
    EXPECT_EQ(finger(SDL_FINGERMOTION, 701), 1);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 702), 0);

    const auto key = [&](SDL_Scancode scancode, SDL_Keycode sym) {
        const SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = scancode, .sym = sym}}};
        const std::optional<InputEvent> translated = translator.Translate(event);
        return translated ? std::optional(std::get<KeyEvent>(*translated).Which) : std::nullopt;
    };
    // The letter goes by the key's place on the keyboard, as the symbol here is not a Latin one.
    EXPECT_EQ(key(SDL_SCANCODE_W, 0x446), Key::eW); // Cyrillic
    EXPECT_EQ(key(SDL_SCANCODE_KP_7, SDLK_KP_7), Key::e7);
    EXPECT_EQ(key(SDL_SCANCODE_KP_0, SDLK_KP_0), Key::e0);
    // The same keypad key that gave a 7 above gives nothing here, so for the keypad digits the
    // symbol counts as well as the place.
    EXPECT_EQ(key(SDL_SCANCODE_KP_7, SDLK_HOME), std::nullopt) << "moving, without Num Lock";
    EXPECT_EQ(key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), Key::eEnter);
}

} // namespace
} // namespace vx

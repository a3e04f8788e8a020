// Draws small scenes off screen, and looks at their pixels.
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Flare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Still.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ShaderLibrary.h"
#include "engine/storage/DataFile.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

MATCHER_P(Looks, wanted, "") {
    *result_listener << fmt::format("is {:.2f} {:.2f} {:.2f}", arg.R, arg.G, arg.B);
    // Alpha is left out. The limit is about 10 steps of 255 in a single channel, room enough for
    // rounding but not for a wrong blend.
    return glm::distance(arg.Rgb(), wanted.Rgb()) < 0.04f;
}

/// Two metres square, facing -z.
MeshPtr Square() {
    MeshData data;
    // The two axes run from the middle to the edges, a metre each way.
    data.AddPanel(Vec3{0}, Axis::Right, Axis::Up);
    return Mesh::From(data);
}

MaterialPtr Plain(Color colour, const char* shader = "Unlit") { return Material::Make(shader, {{"_Color", colour}}); }

/// The camera looks along +z, and at 5 m a metre is ten of the screen's 100 pixels.
class PictureTest : public EngineTest {
protected:
    PictureTest() {
        Screen::SetSize(100, 100);
        // Half of 90 degrees has a tangent of 1, so at 5 m the view reaches 5 m to each side: ten
        // metres over 100 pixels.
        mCamera.FieldOfView = 90;
    }
    // The source is shared by the whole program and may hold a pointer to this test or to a test's
    // locals, so it must not outlive them.
    ~PictureTest() override { Overlay::SetSource(nullptr); }

    static MeshRenderer& Place(Vec3 position, const MaterialPtr& material, const MeshPtr& mesh = Square()) {
        Object& object = Object::Create("Square");
        object.SetPosition(position);
        return object.Add<MeshRenderer>(mesh, material);
    }

    /// While mIsCovered, a blue page over the whole screen hides the scene, as a loading page does.
    void CoverWhenAsked() {
        Overlay::SetSource([this](OverlayList& list) {
            if (mIsCovered) {
                list.AddRect(nullptr, {0, 0, 100, 100}, Blue);
                list.HideScene();
            }
        });
    }

    DrawStats Draw() {
        const DrawStats stats = mRenderer->Draw();
        // At reads this copy, so a change to the scene shows in it only after another Draw.
        mPicture = mRenderer->Capture();
        return stats;
    }

    /// Pixels right of and above the middle.
    Color At(int right, int up) const { return mPicture.Get(50 + right, 50 - up); }

    std::unique_ptr<Renderer> mRenderer = Renderer::OffScreen();
    Camera& mCamera = Object::Create("Camera").Add<Camera>();
    Image mPicture;
    bool mIsCovered = false;
};

TEST_F(PictureTest, ShowsNearOverFarWithoutBacksOrOtherLayers) {
    Place({3, 3, 5}, Plain(Red));
    // Three times the size at twice the distance, it covers pixels 15 to 45 where the red square
    // covers 20 to 40. Both lie at 30, where the nearer must win, and only green at 43.
    Place({6, 6, 10}, Plain(Green)).Owner().SetLocalScale(Vec3{3});
    // A mirrored scale reverses the winding of the triangles, yet this is still the square's front
    // and must show. The next one is truly turned round and must not.
    Place({-3, 3, 5}, Plain(Blue)).Owner().SetLocalScale({-1, 1, 1});
    Place({-3, -3, 5}, Plain(Red)).Owner().SetEuler({0, 180, 0});
    Place({3, -3, 5}, Plain(Red)).Owner().SetLayer(9);
    // The nearer pane is placed first, so drawing in the order of placing would blend wrongly.
    // From the back, blue over black gives 0.5 blue, and red over that gives 0.5 red and 0.25
    // blue.
    Place({0, 0, 4}, Plain(Red.WithAlpha(0.5f), "Transparent"));
    Place({0, 0, 5}, Plain(Blue.WithAlpha(0.5f), "Transparent"));
    mCamera.CullingMask = ~Layers::Mask(9);
    for (const int level : {Quality::Full, Quality::Low}) {
        Quality::SetLevel(level);
        Draw();
        EXPECT_THAT(At(30, 30), Looks(Red));
        EXPECT_THAT(At(43, 30), Looks(Green));
        EXPECT_THAT(At(-30, 30), Looks(Blue));
        EXPECT_THAT(At(-30, -30), Looks(Colors::Black));
        EXPECT_THAT(At(30, -30), Looks(Colors::Black));
        EXPECT_THAT(At(0, 0), Looks(Color{0.5f, 0, 0.25f}));
    }
}

TEST_F(PictureTest, OnlyFullQualitySmoothsEdges) {
    // The tilt makes the edges cut through pixels; an upright square could fill whole pixels and
    // leave nothing to smooth.
    Place({0, 0, 2}, Plain(Colors::White)).Owner().SetEuler({0, 0, 12});
    const auto greys = [this] {
        Draw();
        // The count is of channels, and in a white and black picture the three of a pixel are
        // alike, so a third of it is the number of grey pixels.
        return std::ranges::count_if(mPicture.Pixels, [](uint8_t channel) { return channel > 30 && channel < 225; }) /
               3;
    };
    EXPECT_GT(greys(), 60);
    Quality::SetLevel(Quality::Low);
    EXPECT_EQ(greys(), 0);
}

TEST_F(PictureTest, LightsLightmapsAndFogColourASurface) {
    // The name refers to the current lighting itself, not to a copy, so each later change to it is
    // seen by the next Draw.
    Lighting& air = Lighting::Current() = {.Ambient = Colors::Black};
    MeshRenderer& wall = Place({0, 0, 5}, Plain(Colors::White, "Diffuse"));
    wall.Owner().SetLocalScale(Vec3{5});
    Light& sun = Object::Create("Sun").Add<Light>();
    sun.Colour = Red;
    Light& spot = Object::Create("Spot").Add<Light>(Light::Kind::eSpot);
    spot.Colour = Green;
    spot.Range = 100;
    spot.Intensity = 3;
    Draw();
    EXPECT_THAT(At(0, 0), Looks(Color{1, 1, 0}));
    // This pixel lies 3 m aside at 5 m, 31 degrees off the spot's axis and outside its cone, so
    // only the sun is left.
    EXPECT_THAT(At(30, 0), Looks(Red));

    // With no layer in its mask the spot lights nothing, which leaves the sun and the lightmap to
    // be told apart.
    spot.CullingMask = 0;
    air.Lightmaps = {Texture::From(Image(1, 1, {1, 0.5f, 0}))};
    air.LampLight = Blue;
    wall.LightmapIndex = 0;
    Draw();
    // The lightmap's red channel scales the lamp light and its green channel the sun: 1 gives all
    // of the blue, 0.5 half of the red.
    EXPECT_THAT(At(0, 0), Looks(Color{0.5f, 0, 1}));

    // A shadow mask tells the sun's shadow apart from the lightmap; a direction map turns the lamp light away
    // from a face that looks the other way; and a baked sun adds nothing of its own.
    air.ShadowMasks = {Texture::From(Image(1, 1, Colors::White))};
    // The white mask now stands in for the lightmap's 0.5, so the sun comes through whole.
    Draw();
    EXPECT_THAT(At(0, 0), Looks(Color{1, 0, 1}));
    air.LightmapsDir = {Texture::From(Image(1, 1, {0.5f, 0.5f, 1, 1}))}; // From behind the wall, which faces -z.
    Draw();
    EXPECT_THAT(At(0, 0), Looks(Red));
    // Channels run from 0 to 1 for -1 to 1, so a blue of 0 means -z, the side the wall faces, and
    // the lamp light returns.
    air.LightmapsDir = {Texture::From(Image(1, 1, {0.5f, 0.5f, 0, 1}))};
    Draw();
    EXPECT_THAT(At(0, 0), Looks(Color{1, 0, 1}));
    sun.LightmapBakeType = Light::BakeType::eBaked;
    Draw();
    EXPECT_THAT(At(0, 0), Looks(Blue));
    sun.LightmapBakeType = Light::BakeType::eMixed;
    // Without the mask the sun's shadow comes from the lightmap again, so its red is back at a
    // half.
    air.ShadowMasks.clear();
    air.LightmapsDir.clear();
    Draw();
    EXPECT_THAT(At(0, 0), Looks(Color{0.5f, 0, 1}));

    air.FogColor = Green;
    air.FogEnd = 10;
    Draw();
    // At 5 m of 10 the fog has taken half: 0.5, 0, 1 mixed evenly with green.
    EXPECT_THAT(At(0, 0), Looks(Color{0.25f, 0.5f, 0.5f}));
}

TEST_F(PictureTest, CopiesShareADrawCallAndTheUnseenCostNone) {
    const MeshPtr mesh = Square();
    const MaterialPtr material = Plain(Colors::White);
    // The tint belongs to the renderer and not to the material, so this copy can differ in colour
    // and still share the draw call.
    Place({-3, 0, 5}, material, mesh).Tint = Red;
    MeshRenderer& right = Place({3, 0, 5}, material, mesh);
    Place({0, 0, -5}, material, mesh);
    // At low quality this one is past its own limit of 40 m, and the one before it is behind the
    // camera, so neither may add a triangle. The two in view have two each.
    Place({0, 0, 50}, material, mesh).LowQualityDistance = 40;
    Quality::SetLevel(Quality::Low);
    const DrawStats stats = Draw();
    EXPECT_EQ(stats.DrawCalls, 1);
    EXPECT_EQ(stats.Triangles, 4);

    // This gives the right square a material apart from the shared one; set on the shared one, the
    // colour would reach the left square too.
    right.OwnMaterial()->SetColor(Green);
    Draw();
    EXPECT_THAT(At(-30, 0), Looks(Red));
    EXPECT_THAT(At(30, 0), Looks(Green));

    // A mesh emptied while renderers still use it must cost no draw call.
    mesh->Set({});
    EXPECT_EQ(Draw().DrawCalls, 0);
}

// Near a change of detail each mesh keeps pixels of its own, so that neither a pop nor a hole shows; a shader that
// cannot fade shows one or the other.
TEST_F(PictureTest, ADetailDissolvesIntoTheNextWithoutAHole) {
    struct Case {
        const char* Shader;
        float Distance;
        float Near, Far; // Shares of the screen.
    };
    // The change is at 10 m and the end at 20. At 10.5 m the near mesh keeps a quarter of the
    // pixels and the far one has the other three, so together they fill the screen. At the end
    // nothing takes over, so at 18 m half of the screen is already black. Unlit cannot fade and
    // switches whole between 9.8 and 10.2 m.
    constexpr Case Cases[] = {
        {"Diffuse", 8, 1, 0},  {"Diffuse", 10, 0.5f, 0.5f}, {"Diffuse", 10.5f, 0.25f, 0.75f},
        {"Diffuse", 12, 0, 1}, {"Diffuse", 18, 0, 0.5f},    {"Diffuse", 21, 0, 0},
        {"Unlit", 9.8f, 1, 0}, {"Unlit", 10.2f, 0, 1},      {"Unlit", 17, 0, 1},
    };
    const auto panel = [](Color colour) {
        MeshData data;
        data.AddPanel(Vec3{0}, Axis::Right, Axis::Up, colour);
        return Mesh::From(data);
    };
    // With no ambient light and one white sun straight on, the lit shader shows the panels' plain
    // colours, so one count serves both shaders.
    Lighting::Current() = {.Ambient = Colors::Black};
    Object::Create("Sun").Add<Light>();
    MeshRenderer& wall = Place({0, 0, 0}, nullptr, panel(Red));
    // The panel becomes 40 m wide, enough to fill the view up to 20 m, so black within that
    // distance means pixels that neither mesh drew.
    wall.Owner().SetLocalScale(Vec3{20});
    wall.Details = {{10, panel(Green)}};
    wall.DrawDistance = 20;
    wall.Dissolves = true;
    for (const Case& each : Cases) {
        wall.SetSharedMaterial(Material::Make(each.Shader));
        wall.Owner().SetPosition({0, 0, each.Distance});
        Draw();
        const auto share = [this](Color colour) {
            int count = 0;
            for (int y = 0; y < mPicture.Height; ++y) {
                for (int x = 0; x < mPicture.Width; ++x) {
                    count += glm::distance(mPicture.Get(x, y).Rgb(), colour.Rgb()) < 0.1f ? 1 : 0;
                }
            }
            return float(count) / float(mPicture.Width * mPicture.Height);
        };
        EXPECT_NEAR(share(Red), each.Near, 0.07f) << each.Shader << " at " << each.Distance;
        EXPECT_NEAR(share(Green), each.Far, 0.07f) << each.Shader << " at " << each.Distance;
        // A hole would show here even where the shares of red and green were each near enough.
        EXPECT_NEAR(share(Colors::Black), 1 - each.Near - each.Far, 0.07f) << each.Shader << " at " << each.Distance;
    }
}

TEST_F(PictureTest, TexturesFromImagesCamerasAndStillsAreUpright) {
    Image image(1, 2, Blue);
    // Row 0 is the top of an image, so upright means red above blue.
    image.Set(0, 0, Red);
    const MaterialPtr flag = Material::Make("Unlit", {{"_MainTex", Texture::From(image, {.Smooth = false})}});
    Place({-3, 0, 5}, flag);

    // This flag and the camera before it stand 100 m up, out of the main camera's sight, so that
    // the middle square can show them only by way of the texture.
    Place({0, 100, 1}, flag);
    Camera& mirror = Object::Create("Mirror").Add<Camera>();
    mirror.Owner().SetPosition({0, 100, 0});
    mirror.Target = Texture::Target(16, 16);
    Place({0, 0, 5}, Material::Make("Unlit", {{"_MainTex", mirror.Target}}));

    // The eye stands on the -z side because that is where the square faces; from the other side
    // its back would leave the still empty.
    const auto arrange = [flag] { return Still{.Parts = {{Square(), flag}}, .Eye = {0, 0, -2}, .LookAt = Vec3{0}}; };
    Place({3, 0, 5}, Material::Make("Unlit", {{"_MainTex", Texture::FromStill(16, 16, arrange)}}));
    Draw();
    for (const int right : {-30, 0, 30}) {
        EXPECT_THAT(At(right, 6), Looks(Red)) << right;
        EXPECT_THAT(At(right, -6), Looks(Blue)) << right;
    }
}

TEST_F(PictureTest, AMipmappedTextureSeenFromAfarShowsTheMeanOfItsPixels) {
    // Odd sides, so that each smaller level rounds down.
    const Image checks = Image::Generate(63, 65, [](Vec2 uv) {
        const glm::ivec2 pixel = uv * Vec2{63, 65};
        return (pixel.x + pixel.y) % 2 == 0 ? Red : Blue;
    });
    // Made by a generator, the picture is halved in its own memory; given, in a copy.
    Place({-3, 0, 20},
          Material::Make("Unlit", {{"_MainTex", Texture::Lazy([checks] { return checks; }, {.Mipmaps = true})}}));
    Place({3, 0, 20}, Material::Make("Unlit", {{"_MainTex", Texture::From(checks, {.Mipmaps = true})}}));
    Quality::SetLevel(Quality::Low);
    Draw();
    // At 20 m a metre is 2.5 pixels, so the square is 5 pixels wide and each covers some 12 checks
    // across. Without the smaller levels a pixel would pick out single checks, red or blue,
    // instead of their mean.
    EXPECT_THAT(At(-7, 0), Looks(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(7, 0), Looks(Color{0.5f, 0, 0.5f}));
}

TEST_F(PictureTest, FlaresShareADrawCallAndHideBehindThings) {
    FlareStyle style{.Elements = {{.Size = Vec2{0.1f}}}};
    // The lamps get a copy of the style, so the changes made to it below for the sun do not reach
    // them.
    const auto lamp = std::make_shared<const FlareStyle>(style);
    for (const float x : {-3.0f, 3.0f}) {
        Object::Create("Lamps").AddChild("Lamp", {x, 0, 5}).Add<Flare>(lamp, Red, 1.0f);
    }
    // At 3 m the line from the eye to the right lamp passes x = 1.8, the middle of this wall.
    Object& wall = Place({1.8f, 0, 3}, Plain(Blue)).Owner();
    Quality::SetLevel(Quality::Low);
    // One call for the wall and one for both lamps, though one of them is hidden.
    EXPECT_EQ(Draw().DrawCalls, 2);
    EXPECT_THAT(At(-30, 0), Looks(Red));
    EXPECT_THAT(At(30, 0), Looks(Blue));

    style.IsSun = true;
    // An element at 0 sits on the light itself; at 1 it is moved to the middle of the screen.
    style.Elements[0].Along = 1;
    Object::Create("Sky").AddChild("Sun", {3, 0, 5}).Add<Flare>(std::make_shared<const FlareStyle>(style), Green, 1.0f);
    Draw();
    // The wall covers the sun but not the middle of the screen. The element there must vanish all
    // the same, as what counts is whether the light is in sight and not the place where its
    // element is drawn.
    EXPECT_THAT(At(0, 0), Looks(Colors::Black));
    wall.SetActive(false);
    Draw();
    EXPECT_THAT(At(0, 0), Looks(Green));
}

TEST_F(PictureTest, TheOverlayKeepsItsOrderClipsAndTakesNewGlyphs) {
    // The texture starts out empty, so its rectangle is drawn and counted but lets the red below
    // show until something is written.
    const TexturePtr glyphs = Texture::Alpha(4, 4);
    Overlay::SetSource([&](OverlayList& list) {
        list.AddRect(nullptr, {0, 0, 50, 100}, Red);
        list.AddRect(glyphs, {0, 50, 50, 50}, Green);
        list.AddRect(nullptr, {60, 60, 40, 40}, Red); // Joins the first.
        list.AddRect(nullptr, {0, 90, 10, 10}, Blue); // Cannot, as it lies over the glyphs.
        list.SetClip(Rect{50, 0, 25, 50});
        list.AddRect(nullptr, {0, 0, 100, 100}, Blue);
    });
    Quality::SetLevel(Quality::Low);
    // The two red rectangles together, the glyphs, the blue one over them, and the clipped one,
    // which cannot join what was drawn without a clip.
    EXPECT_EQ(Draw().DrawCalls, 4);
    EXPECT_THAT(At(-20, 40), Looks(Red));

    // Two rows of four bytes fill the upper half only: the overlay's y runs upwards, so of the
    // rectangle from 50 to 100 the part above 75 turns green and the rest stays red.
    glyphs->WriteAlpha(0, 0, 4, 2, std::vector<uint8_t>(8, 255));
    Draw();
    EXPECT_THAT(At(-20, 40), Looks(Green));
    EXPECT_THAT(At(-20, 10), Looks(Red));
    EXPECT_THAT(At(-45, 45), Looks(Blue));
    EXPECT_THAT(At(10, -20), Looks(Blue));
    EXPECT_THAT(At(40, -20), Looks(Colors::Black));
}

// While a page covers the screen, as while a scene loads, the scene is drawn only to make ready what has just appeared
// in it; once the page goes, all of it shows.
TEST_F(PictureTest, ASceneUnderAPageThatHidesItIsDrawnOnlyWhenSomethingAppears) {
    CoverWhenAsked();
    mIsCovered = true;
    Quality::SetLevel(Quality::Low);
    Place({0, 0, 5}, Plain(Red));
    const int withScene = Draw().DrawCalls;
    // Nothing is new since the last frame, so the page is all that is drawn.
    EXPECT_EQ(Draw().DrawCalls, 1);
    EXPECT_THAT(At(0, 0), Looks(Blue));

    Place({0, 0, 4}, Plain(Green));
    // The one new square brings back a drawing of the whole scene, the old square with it, hence
    // one call more than the first time. The frame after that is down to the page again.
    EXPECT_EQ(Draw().DrawCalls, withScene + 1);
    EXPECT_EQ(Draw().DrawCalls, 1);

    mIsCovered = false;
    Draw();
    EXPECT_THAT(At(0, 0), Looks(Green));
}

TEST_F(PictureTest, AShaderThatALoadLetGoIsMadeAgainWhenItsMaterialComesBack) {
    CoverWhenAsked();
    Quality::SetLevel(Quality::Low);
    MeshRenderer& old = Place({0, 0, 5}, Plain(Red, "Transparent"));
    Draw();

    mIsCovered = true;
    // A disabled renderer keeps its material but no longer draws, so nothing asks for its shader
    // while the new scene is made ready under the page.
    old.SetEnabled(false);
    Place({0, 0, 6}, Plain(Green));
    Draw();
    mIsCovered = false;
    for (int frame = 0; frame < 200; ++frame) { // Past the new scene's first frames, whose shaders it keeps.
        Draw();
    }
    EXPECT_THAT(At(0, 0), Looks(Green));
    old.SetEnabled(true);
    Draw();
    EXPECT_THAT(At(0, 0), Looks(Red));
    // Drawing with a program that had been deleted would leave an error here, even if the pixel
    // happened to be right.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(PictureTest, ProgramsThatNothingDrewWithSinceTheNotingBeganAreLetGo) {
    Gl::ShaderLibrary library;
    const MaterialPtr kept = Plain(Red);
    const MaterialPtr dropped = Plain(Red, "Transparent");
    const GLuint droppedId = library.ProgramFor(*dropped, {}).Id();
    const GLuint keptId = library.ProgramFor(*kept, {}).Id(); // The newest is in use, and would not go at once.
    library.StartNoting();
    // Asking for a program is what notes it. The other one is not asked for after the noting
    // began, so it alone goes.
    library.ProgramFor(*kept, {});
    EXPECT_EQ(library.ForgetUnnoted(), 1);
    EXPECT_FALSE(glIsProgram(droppedId));
    EXPECT_EQ(library.ForgetUnnoted(), 0) << "what is left stays noted until the noting starts again";

    // The same number shows that the kept program was not made anew, while the dropped one is
    // built again on demand, which brings the count back to two.
    EXPECT_EQ(library.ProgramFor(*kept, {}).Id(), keptId);
    EXPECT_TRUE(glIsProgram(library.ProgramFor(*dropped, {}).Id()));
    EXPECT_EQ(library.ProgramCount(), 2);
}

TEST_F(PictureTest, ATextureThatIsAlwaysReadLooksWhereItIsMissingAsANeutralOne) {
    const auto cube = [](Color colour) { return Texture::Cubemap(1, [colour](Vec3) { return colour; }); };
    const auto flat = [](Color colour) { return Texture::From(Image(1, 1, colour)); };
    struct Case {
        const char* Shader;
        const char* Name;
        TexturePtr Neutral, Other;
    };
    Quality::SetLevel(Quality::Low);
    // What is neutral depends on the use: a reflection is added, so a clear one changes nothing,
    // while a surface's texture multiplies, so a white one does.
    for (const Case& each : {Case{"CarPaint", "_Cube", cube(Colors::Clear), cube(Colors::White)},
                             Case{"Diffuse", "_MainTex", flat(Colors::White), flat(Color{0.3f, 0.3f, 0.3f})}}) {
        const MaterialPtr material = Material::Make(each.Shader, {{"_Color", Red}});
        MeshRenderer& shown = Place({0, 0, 5}, material);
        Draw();
        const Color without = At(0, 0);
        material->Set(each.Name, each.Neutral);
        Draw();
        EXPECT_THAT(At(0, 0), Looks(without)) << each.Shader;
        material->Set(each.Name, each.Other);
        Draw();
        // This shows that the shader reads the texture at all; if it did not, the check of the
        // neutral one would pass for nothing.
        EXPECT_THAT(At(0, 0), testing::Not(Looks(without))) << each.Shader;
        // The next square goes to the same place, and this one would still be there to dispute its
        // pixels.
        shown.Owner().DestroyNow();
    }
}

TEST_F(PictureTest, EveryShaderDrawsWithAllItsOptions) {
    const TexturePtr white = Texture::From(Image(1, 1, Colors::White));
    Lighting::Current().Reflection = Texture::Cubemap(2, [](Vec3) { return Colors::White; });
    Lighting::Current().Lightmaps = {white};
    Object::Create("Spot").Add<Light>(Light::Kind::eSpot);
    Object::Create("Point").Add<Light>(Light::Kind::ePoint);
    MeshRenderer& square = Place({0, 0, 5}, nullptr);
    square.LightmapIndex = 0;
    Quality::SetLevel(Quality::Low);
    // The names come from the list of shaders itself, so one added there is tested without a
    // change here. The lights, lightmap and reflection set above bring in the code that depends on
    // them.
    for (const std::string& name : DataFile::Load("shaders/shaders.toml")["shaders"].Keys()) {
        square.SetSharedMaterial(Material::Make(name, {{"_MainTex", white}, {"_Illum", white}, {"_AlphaTex", white}}));
        EXPECT_EQ(Draw().DrawCalls, 1) << name;
        // Reading an error also clears it, so it is reported under the shader that caused it and
        // not under the next.
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << name;
    }
}

TEST_F(PictureTest, AShadersMistakeNamesItsFileAndLine) {
    const std::string file = ProfileFolder() / "broken.glsl";
    // The mistake is on the third line, after an include that brings in lines of its own; the
    // message must still count by this file.
    Files::Write(file, "#include \"common.glsl\"\n\nvoid main() { nonsense = 1; }\n");
    EXPECT_THAT([&] { Gl::Program(file, {}); }, ThrowsMessage<std::runtime_error>(HasSubstr("broken.glsl:3: ")));
    // An unknown shader is no error when the material is made, only once it is drawn.
    Place({0, 0, 5}, Material::Make("Velvet"));
    EXPECT_THAT([&] { Draw(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Velvet")));
}

TEST_F(PictureTest, MeshesOutliveARendererAndAnySizeWillDo) {
    Place({0, 0, 5}, Plain(Red));
    Draw();
    // The old renderer goes before the new one is made, and with it what it held for drawing. The
    // square's mesh and material live on in the scene, and the new renderer must make them ready
    // again.
    mRenderer.reset();
    mRenderer = Renderer::OffScreen();
    Screen::SetSize(1, 1);
    Draw();
    EXPECT_THAT(mPicture.Get(0, 0), Looks(Red));
}

} // namespace
} // namespace vx

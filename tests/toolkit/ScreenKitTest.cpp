// Screens built from outlines: their layout, what fingers do to them, and their picture.
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/NamedSetters.h"
#include "engine/widgets/Typewriter.h"
#include "engine/widgets/WidgetRoot.h"
#include "support/EngineTest.h"
#include "toolkit/screens/Kit.h"

namespace vx::screens {
namespace {

using enum PointerEvent::Kind;

class ScreenKitTest : public EngineTest {
protected:
    // The event is handled in the frame that Step runs, so its effect can be checked right after.
    void Do(InputEvent event) {
        Send(std::move(event));
        Step();
    }
    // Rounds to whole pixels, so that the places can be compared exactly.
    static Rect Place(const Ref<Widget>& widget) {
        const Rect rect = widget->ScreenRect();
        return {std::round(rect.X), std::round(rect.Y), std::round(rect.Width), std::round(rect.Height)};
    }

    Object& mRoot = CreateRoot("Root");
};

TEST_F(ScreenKitTest, LayoutFollowsTheWindowAndKeepsWhatWasSlidAway) {
    std::vector<Ref<Widget>> row;
    Ref<Widget> cell;
    Ref<Widget> corner;
    // clang-format off
    Build(mRoot, {
        Row({.Gap = 10, .Reflows = true}, {Group().Width(100).Bind(row), Group().Bind(row), Group().Grow(3).Bind(row)})
            .Fill(30, 0).Top(620),
        Grid({.Columns = 2, .Gap = {20, 40}}, {Group(), Group(), Group(), Group().Bind(cell)}),
        Group().Right(20).Top(20).Size(100).Bind(corner),
    });
    // clang-format on
    EXPECT_EQ(Place(row[1]), (Rect{140, 0, 275, 100}));
    // The row runs from 30 to 1250. Less the fixed 100 and two gaps of 10, that leaves 1100,
    // shared one to three: 275 and 825. Y counts from the bottom of the window.
    EXPECT_EQ(Place(row[2]), (Rect{425, 0, 825, 100}));
    // Two columns share 1280 less the gap of 20, and two rows share 720 less 40, so the fourth
    // cell is 630 by 340.
    EXPECT_EQ(Place(cell), (Rect{650, 0, 630, 340}));

    Vec3 shift{0};
    corner->OnShiftedEvent.Subscribe([&shift](Vec3 by) { shift += by; });
    // Moves the corner by hand beyond the right edge, as a slide-out would. The resize has to keep
    // this offset.
    corner->Owner().SetLocalPosition(corner->Owner().LocalPosition() + Vec3(200, 0, 0));
    corner->SetWidth(60);
    row[1]->Owner().SetActive(false);
    Do(ResizeEvent{1920, 1440});
    // The height stays at 720 units, so the window now has two pixels to a unit and is 960 units
    // wide. Its right edge lies 160 units nearer the centre, which is the shift reported to the
    // corner.
    EXPECT_EQ(mRoot.Get<WidgetRoot>()->Size(), Vec2(960, 720));
    EXPECT_EQ(shift, Vec3(-160, 0, 0));
    EXPECT_EQ(Place(corner), (Rect{2120, 1200, 120, 200}));
    // With its middle cell hidden the row closes up: 900 units less 100 and one gap leave 790, or
    // 1580 pixels, starting at 140 units.
    EXPECT_EQ(Place(row[2]), (Rect{280, 0, 1580, 200}));
    corner->UpdateAnchors();
    // Anchoring anew drops the 200 units of slide, which are 400 pixels: 2120 becomes 1720.
    EXPECT_EQ(Place(corner).X, 1720);
}

TEST_F(ScreenKitTest, EachFingerKeepsItsWidgetAndEveryPressIsReleased) {
    std::string log;
    std::vector<Ref<Button>> pedals;
    Build(mRoot, Row({}, Repeat(2, [&](int) { return BareButton({}).Bind(pedals); })));
    for (const char name : {'a', 'b'}) {
        Button& pedal = *pedals[size_t(name - 'a')];
        pedal.OnPressEvent.Subscribe([&log, name](bool down) { log += {name, down ? '+' : '-'}; });
        pedal.OnClickEvent.Subscribe([&log, name] { log += {name, '!'}; });
        pedal.OnDragEvent.Subscribe([&log, name](Vec2 pixels) { log += name + std::to_string(int(pixels.x)); });
    }
    Do(PointerEvent{ePress, {100, 100}, 0});
    Do(PointerEvent{ePress, {900, 100}, 1});
    // Both moves fall in one frame and are reported as a single drag of 900 pixels. It goes to the
    // first pedal although the finger is over the second by then.
    Send(PointerEvent{eMove, {500, 100}, 0});
    Do(PointerEvent{eMove, {1000, 100}, 0});
    Do(PointerEvent{eRelease, {1000, 100}, 0});
    Do(PointerEvent{eRelease, {900, 100}, 1});
    // The first finger lets go over the other pedal, so its own pedal is released without a click.
    // The second lets go where it pressed, and the click follows the release.
    EXPECT_EQ(std::exchange(log, {}), "a+b+a900a-b-b!");

    // Deactivating the pedal has to come last, since the loop makes it interactable again but not
    // active.
    const Action interruptions[] = {[&] { Send(FocusEvent{false}); }, [&] { pedals[0]->SetInteractable(false); },
                                    [&] { pedals[0]->Owner().SetActive(false); }};
    for (const Action& interrupt : interruptions) {
        pedals[0]->SetInteractable(true);
        Do(PointerEvent{ePress, {100, 100}, 0});
        interrupt();
        Step();
        Do(PointerEvent{eRelease, {100, 100}, 0});
        Do(FocusEvent{true});
        // The interruption itself releases the pedal; lifting the finger later adds neither a
        // second release nor a click.
        EXPECT_EQ(std::exchange(log, {}), "a+a-");
    }
}

TEST_F(ScreenKitTest, SettersFoundByNameRaiseNothing) {
    // The click handler fails the test, so a value set by name must not raise the event.
    Object& object = Build(mRoot, Switch().OnClick([] { ADD_FAILURE(); }));
    const auto set = std::get<std::function<void(bool)>>(NamedSetters::Find(object, "Toggle", "Value"));
    set(true);
    EXPECT_TRUE(object.Get<Toggle>()->Value());
    // Index 0 is the result for a setter that was not found.
    EXPECT_EQ(NamedSetters::Find(object, "Label", "Text").index(), 0U);
    // A setter may outlive its object, and calling it then has to do nothing.
    object.DestroyNow();
    set(false);
}

TEST_F(ScreenKitTest, MistakesInAnOutlineAreReported) {
    Build(mRoot, Icon("no-such-icon"));
    // The picture's absence is logged and the screen still built. Taking the error keeps the
    // fixture from failing the test.
    EXPECT_EQ(TakeErrors().size(), 1U);
    Ref<Label> label;
    EXPECT_THROW(Build(mRoot, Group().Bind(label)), std::logic_error);
}

TEST_F(ScreenKitTest, APageIsDrawnAsLaidOut) {
    constexpr Color Red{1, 0, 0};
    constexpr Color Green{0, 1, 0};
    constexpr Color Blue{0, 0, 1};
    // At 360 pixels for 720 units a pixel covers two units, which is why the samples below are
    // halved. They count from the top left corner.
    Do(ResizeEvent{480, 360});
    Ref<Typewriter> typing;
    // clang-format off
    Build(mRoot, {
        Block(Red).Left().Top().Size(100).Depth(1),
        Block(Colors::Black),
        Clip({Block(Green).Size(400)}).Left(200).Top().Size(100),
        Group({Block(Colors::White)}).Left(400).Top().Size(100).Alpha(0.5f),
        Art(Sprites::Disc, {.Tint = Blue, .Fill = FillMode::eClockwise, .Amount = 0.375f}).Left().Top(200).Size(200),
        Art(Sprites::Pill, {.Fill = FillMode::eRightwards, .Amount = 0.5f}).Left(400).Top(200).Size(400, 80),
        Text("[00ff00]I[-]\nI", {.Size = 160, .Tint = Red}).Right().Bottom().Size(100, 344).With<Typewriter>().Bind(typing),
    });
    // clang-format on
    std::unique_ptr<Renderer> renderer = Renderer::OffScreen();
    const auto expect = [&renderer](std::initializer_list<std::pair<Vec2, Color>> samples) {
        // One draw call for the whole page: shapes, clipped parts, sprites and text have to share
        // a batch.
        EXPECT_EQ(renderer->Draw().DrawCalls, 1);
        const Image picture = renderer->Capture();
        for (const auto& [units, wanted] : samples) {
            const Color found = picture.Get(int(units.x / 2), int(units.y / 2));
            EXPECT_LT(glm::distance(found.Rgb(), wanted.Rgb()), 0.04f) << "at " << units.x << ", " << units.y;
        }
    };
    Step(4);
    // The red block comes before the black one in the outline and shows because of its depth. The
    // clip ends at 300, so 310 is black, and white at half alpha over black gives grey.
    expect({{{50, 50}, Red}, {{250, 50}, Green}, {{310, 50}, Colors::Black}, {{450, 50}, {0.5f, 0.5f, 0.5f}}});
    // A clockwise fill of 0.375 covers 135 degrees from the top of a disc centred at 100, 300. The
    // first two points lie at about 45 and 106 degrees, the others at about 164 and 315.
    expect({{{150, 250}, Blue}, {{170, 320}, Blue}, {{120, 370}, Colors::Black}, {{50, 250}, Colors::Black}});
    // The pill is filled from 400 to 600. The point at 404, 204 is inside its box but outside the
    // rounded corner.
    expect({{{590, 204}, Colors::White}, {{610, 240}, Colors::Black}, {{404, 204}, Colors::Black}});
    expect({{{910, 456}, Green}, {{910, 640}, Colors::Black}});
    // So far the typewriter has shown the first letter alone. Switching it off shows the rest of
    // the text at once.
    typing->SetEnabled(false);
    expect({{{910, 640}, Red}, {{870, 640}, Colors::Black}});

    // The glyphs lived only in the first renderer's textures: they are made again for the next one.
    renderer.reset();
    renderer = Renderer::OffScreen();
    expect({{{910, 456}, Green}, {{910, 640}, Red}, {{870, 640}, Colors::Black}});
}

TEST_F(ScreenKitTest, OnlyAnOpaqueCoverOfTheWholeScreenHidesTheScene) {
    constexpr Color Red{1, 0, 0};
    Do(ResizeEvent{480, 360});
    Object::Create("Camera").Add<Camera>().FieldOfView = 90;
    MeshData square;
    square.AddPanel(Vec3{0}, Axis::Right * 20.0f, Axis::Up * 20.0f);
    Object& wall = Object::Create("Wall");
    wall.SetPosition({0, 0, 5});
    // The wall fills the view, so both sampled corners are red whenever the scene is drawn.
    wall.Add<MeshRenderer>(Mesh::From(square), Material::Make("Unlit", {{"_Color", Red}}));

    // A size of 12000 is far larger than the 960 by 720 units on screen. Even the disc covers all
    // of it, but being round it must not count as hiding the scene.
    const std::pair<const char*, Node> covers[] = {
        {"opaque", Block(Colors::Black).Size(12000)},
        {"faded", Block(Colors::Black).Size(12000).Alpha(0.5f)},
        {"see-through", Block(Colors::Black.WithAlpha(0.5f)).Size(12000)},
        {"small", Block(Colors::Black).Size(400)},
        {"round", Art(Sprites::Disc, {.Tint = Colors::Black}).Size(12000)},
    };
    const std::unique_ptr<Renderer> renderer = Renderer::OffScreen();
    for (const auto& [name, cover] : covers) {
        Object& shown = Build(mRoot, cover);
        Step();
        OverlayList list;
        Overlay::Collect(list);
        const bool isOpaque = name == std::string_view("opaque");
        EXPECT_EQ(list.HidesScene(), isOpaque) << name;

        // Once the cover is gone the whole scene shows again.
        renderer->Draw();
        shown.DestroyNow();
        Step();
        renderer->Draw();
        const Image picture = renderer->Capture();
        for (const glm::ivec2& pixel : {glm::ivec2{10, 10}, glm::ivec2{470, 350}}) {
            EXPECT_LT(glm::distance(picture.Get(pixel.x, pixel.y).Rgb(), Red.Rgb()), 0.04f) << name;
        }
    }
}

} // namespace
} // namespace vx::screens

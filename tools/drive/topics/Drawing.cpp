// The picture: `shot`, --draw and --quality. The renderer is made only when a frame has to be drawn.
#include "drive/OnScreen.h"
#include "drive/Session.h"
#include "engine/render/Mesh.h"
#include "engine/render/Png.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"

namespace vx::Drive {
namespace {

std::unique_ptr<Renderer> gRenderer;

void Draw(Session& session) {
    if (!gRenderer) {
        gRenderer = Renderer::OffScreen();
        Engine::AtShutdown([] { gRenderer.reset(); });
    }
    const DrawStats drawn = gRenderer->Draw();
    gRenderer->Finish();
    session.Stats.MostDrawCalls = std::max(session.Stats.MostDrawCalls, drawn.DrawCalls);
    session.Stats.MostTriangles = std::max(session.Stats.MostTriangles, drawn.Triangles);
}

void Shoot(Session& session, const Words& words) {
    session.Start();
    Draw(session);
    Files::Write(words[0], Png::Encode(gRenderer->Capture()));
    session.CheckErrors();
}

/// The hue of most of the strongly coloured pixels that the frontmost widget of that name covers, as the frame is
/// drawn: red, yellow, green, cyan, blue or magenta; grey when few have a colour, none when no such widget is in view.
std::string HueOf(Session& session, const std::string& name) {
    constexpr std::array Hues{"red", "yellow", "green", "cyan", "blue", "magenta"};
    constexpr float LeastChroma = 0.3f;
    constexpr int ColouredShare = 20; // One pixel in this many
    session.Start();
    const std::vector<VisibleWidget> shown = WidgetsInView();
    const auto found =
        std::ranges::find_if(shown, [&](const VisibleWidget& each) { return each.Shown->Owner().Name() == name; });
    if (found == shown.end()) {
        return "none";
    }
    Draw(session);
    const Image frame = gRenderer->Capture();
    const Rect rect = Intersection(found->InView(), {0, 0, float(frame.Width), float(frame.Height)});
    std::array<int, Hues.size()> counts{};
    int pixels = 0;
    for (int y = int(rect.Y); y < int(rect.Y + rect.Height); ++y) {
        for (int x = int(rect.X); x < int(rect.X + rect.Width); ++x, ++pixels) {
            const Vec3 rgb = frame.Get(x, frame.Height - 1 - y).Rgb();
            const float most = std::max({rgb.r, rgb.g, rgb.b});
            const float chroma = most - std::min({rgb.r, rgb.g, rgb.b});
            if (chroma < LeastChroma) {
                continue;
            }
            // Sixths of the colour wheel, red at 0.
            const float sixth = most == rgb.r   ? (rgb.g - rgb.b) / chroma
                                : most == rgb.g ? 2 + (rgb.b - rgb.r) / chroma
                                                : 4 + (rgb.r - rgb.g) / chroma;
            ++counts[size_t(Math::RoundToInt(sixth + 6)) % Hues.size()];
        }
    }
    const auto* most = std::ranges::max_element(counts);
    return *most * ColouredShare < pixels ? "grey" : Hues[size_t(most - counts.begin())];
}

const Topic Drawing([](Vocabulary& words) {
    words.KeyFamilies["hue."] = [](Session& session, const std::string& name) {
        return std::optional(HueOf(session, name));
    };
    words.Commands["shot"] = {1, 1, "shot FILE.png", Shoot};
    words.Keys["meshes"] = [](Session&) { return std::to_string(Mesh::Alive()); };
    words.Keys["quality"] = [](Session&) { return Quality::IsLow() ? "low" : "full"; };
    words.SetUps.emplace_back([](Session& session) {
        // As on a graphics card, so that a script runs alike on every machine.
        Quality::Choose(session.GetOptions().Quality, false);
        if (session.GetOptions().Draw) {
            session.OnAfterFrame.Subscribe([&session] { Draw(session); });
        }
    });
});

} // namespace
} // namespace vx::Drive

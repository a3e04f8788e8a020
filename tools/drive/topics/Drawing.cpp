// The picture: `shot`, --draw and --quality. The renderer is made only when a frame has to be drawn.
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

const Topic Drawing([](Vocabulary& words) {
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

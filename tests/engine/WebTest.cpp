/*
 * Sends a table of web requests to a local server and checks that each is answered exactly once,
 * and never from inside the call that sends it. Each callback counts into its own row, so the rows
 * must outlive the requests. The redirects show that a target is judged by its scheme, not just
 * the first address.
 */
#include "engine/web/Web.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace vx {
namespace {

using WebTest = EngineTest;

TEST_F(WebTest, EveryRequestIsAnsweredOnceOnALaterFrame) {
    LoopbackServer server;
    const std::string page = server.Serve("/page", "hello");
    struct Case {
        WebRequest Request;
        bool Succeeds;
        int Answers = 0;
    };
    Case cases[] = {{{page}, true},
                    {{server.Redirect("/moved", page)}, true},
                    {{server.Redirect("/local", "file:///etc/passwd")}, false},
                    {{server.Serve("/absent", "", 404)}, false},
                    {{.Address = page, .MaxBytes = 4}, false},
                    {{.Address = server.Hang("/slow", "hello"), .TimeoutSeconds = 0.2f}, false},
                    {{"file:///etc/passwd"}, false},
                    {{""}, false}};
    for (Case& each : cases) {
        Web::Get(each.Request, [&each](const WebReply& reply) {
            ++each.Answers;
            EXPECT_EQ(reply.Error.empty(), each.Succeeds) << each.Request.Address << ": " << reply.Error;
            // A failed request gives an empty body, not a partial one: with a limit of 4 bytes,
            // "hello" does not arrive as "hell".
            EXPECT_EQ(reply.Body, each.Succeeds ? "hello" : "");
        });
        EXPECT_EQ(each.Answers, 0);
    }
    ASSERT_TRUE(PaceUntil([] { return !Web::IsBusy(); }));
    server.Release();
    // The condition is never true, so this lets 0.3 s pass in which a second answer, such as one
    // after the timeout, would be counted.
    PaceUntil([] { return false; }, 0.3f);
    for (const Case& each : cases) {
        EXPECT_EQ(each.Answers, 1) << each.Request.Address;
    }
}

} // namespace
} // namespace vx

// Random numbers, dates, the log's quotes, input and physics queries.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

TEST(Random, IntegersExcludeTheUpperBoundAndFloatsTakeBoundsInAnyOrder) {
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(random.Range(-1, 3));
        EXPECT_NEAR(random.Range(5.0f, 3.0f), 4, 1);
    }
    // In 500 draws each of the four values is all but sure to turn up, so equal sets show both
    // that none is left out and that 3 is never drawn.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(DateTime, ReadsRealDatesOnly) {
    EXPECT_EQ(DateTime::ParseIso("2024-02-28T23:59:58Z")->AddSeconds(3).Format("yyyy.MM.dd HH:mm:ss"),
              "2024.02.29 00:00:01");
    // In turn: nothing at all, a 29 February outside a leap year, an hour past 23, a time without
    // minutes, and text left over after a good date.
    for (const char* text : {"", "2025-02-29", "2026-01-01T24:00:00Z", "2026-01-01T12", "2026-01-01 and more"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

// A quote fits the room it is given, whatever that is, says that it was cut, and never cuts a letter in two.
TEST(Log, AQuoteFitsItsRoomAndCutsNoLetter) {
    const std::string letters = "abcdefgh";
    const std::string accents = "\u00e9\u00e9\u00e9\u00e9\u00e9"; // Two bytes each.
    const struct {
        std::string Text;
        size_t Most;
        std::string Quote;
    } cases[] = {
        {letters, 0, ""},
        {letters, 1, "."},
        {letters, 2, ".."},
        {letters, 3, "..."},
        {letters, 4, "...h"},
        {letters, 5, "a...h"},
        {letters, 7, "abc...h"},
        {letters, 8, letters},
        {"", 0, ""},
        {"ab", 2, "ab"},
        {"ab", 1, "."},
        {"a\nb\x7f", 4, "a?b?"},
        // The C1 controls, as one byte or as their UTF-8, and whatever is not UTF-8: a lone continuation, a lead
        // without its continuation, a long form, a surrogate, a value past Unicode.
        {"a\x9b"
         "2J\x85",
         9, "a?2J?"},
        {"a\xc2\x9b"
         "2J\xc2\x80",
         9, "a?2J?"},
        {"\xc2\xa0\xc2\x9f\xc2", 9, "\u00a0??"},
        {"\xbf\xe2\x82z\xc0\xaf", 9, "???z??"},
        {"\xed\xa0\x80\xf4\x90\x80\x80\xf5", 9, "????????"},
        {"\xe2\x82\xac\xf0\x9f\x9a\x97", 9, "\u20ac\U0001F697"},
        {accents, 4, "..."},
        {accents, 6, "\u00e9..."},
        {accents, 9, "\u00e9\u00e9...\u00e9"},
        {accents, 10, accents},
    };
    // Room is counted in bytes, and three go to the dots. Of the 7 bytes for eight letters four
    // are left, three for the start and one for the end. Of the 6 bytes for the accents three are
    // left, which hold one letter of two bytes, and the odd byte stays unused.
    for (const auto& [text, most, quote] : cases) {
        EXPECT_EQ(Log::Quote(text, most), quote) << text << " in " << most;
    }
    // The last text mixes letters of one to four bytes, so that the growing room ends inside each
    // kind of them.
    for (const std::string& text : {letters, accents, std::string("\u00e9a\u20ac\U0001F697b\u00e9")}) {
        for (size_t most = 0; most <= text.size() + 1; ++most) {
            EXPECT_LE(Log::Quote(text, most).size(), most) << text;
        }
    }
}

using CoreTest = EngineTest;

TEST_F(CoreTest, LosingTheFocusReleasesKeysAndPointers) {
    Send(KeyEvent{Key::eW, true});
    Send(PointerEvent{PointerEvent::Kind::ePress, {10, 20}, 0});
    // The second frame brings no new event, so the key is still held but no longer counts as just
    // gone down.
    Step(2);
    EXPECT_TRUE(Input::IsHeld(Key::eW) && !Input::WentDown(Key::eW));
    // Events measure y from the top and Input from the bottom: 20 down a screen 720 high is 700
    // up.
    EXPECT_EQ(Input::Pointers().at(0).Position, Vec2(10, 700));
    Send(FocusEvent{false});
    Step();
    EXPECT_TRUE(!Input::IsHeld(Key::eW) && Input::WentUp(Key::eW) && Input::Pointers().at(0).Ended);
    // A pointer that ended is still listed in the frame it ends, and is gone in the next.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(CoreTest, EveryPressOfAKeyCountsInItsFrame) {
    Send(KeyEvent{Key::eT, true});
    Send(KeyEvent{Key::eT, false});
    Send(KeyEvent{Key::eT, true});
    Send(KeyEvent{Key::eT, true, true});
    Send(KeyEvent{Key::eO, true});
    Send(KeyEvent{Key::eO, false});
    Step();
    EXPECT_EQ(Input::Presses(Key::eT), 2); // The repeat of the held key is none.
    EXPECT_EQ(Input::Presses(Key::eO), 1);
    // The second key was let go before the frame began, yet it reads as held for this one frame,
    // so a quick tap is not lost to code that only asks what is held.
    EXPECT_TRUE(Input::IsHeld(Key::eT) && Input::IsHeld(Key::eO));
    Send(KeyEvent{Key::eT, true, true});
    Step();
    EXPECT_EQ(Input::Presses(Key::eT), 0);
    EXPECT_EQ(Input::Presses(Key::eO), 0);
}

BoxCollider& MakeBox(Vec3 position, bool isTrigger = false) {
    Object& object = Object::Create("box");
    object.SetPosition(position);
    return object.Add<BoxCollider>(BoxCollider::Desc{.Size = Vec3{2}, .IsTrigger = isTrigger});
}

// No frame is stepped in this test, so each ray must find the boxes by their place, turn, layer
// and parent at the moment of the call.
TEST_F(CoreTest, RaysSeeTheNearestBoxAsItIsNow) {
    MakeBox({0, 0, 0}); // The ray starts inside this one.
    Object& near = MakeBox({0, 0, 10}).Owner();
    Object& far = MakeBox({0, 0, 20}).Owner();
    const auto distance = [](LayerMask layers = Layers::Solid) {
        // The direction is 5 long on purpose: distances must come out in metres, not in multiples
        // of it. The boxes reach 1 m from their middles, so the one at 10 is hit at 9.
        return Physics::Raycast({}, {0, 0, 5}, 30, layers).Distance;
    };
    EXPECT_FLOAT_EQ(distance(), 9);
    EXPECT_EQ(Physics::Raycast({}, Axis::Forward).Normal, Vec3(0, 0, -1));

    near.SetEuler({0, 45, 0});
    // Turned by 45 degrees the box points an edge at the ray, and that edge lies half a diagonal,
    // the root of 2, before its middle.
    EXPECT_NEAR(distance(), 10 - std::sqrt(2.0f), 1e-4);
    near.SetLayer(Layers::IgnoreRaycast);
    EXPECT_FLOAT_EQ(distance(), 19);
    EXPECT_LT(distance(Layers::All), 10);

    Object& carrier = Object::Create("carrier");
    far.SetParent(&carrier);
    EXPECT_FLOAT_EQ(distance(), 19);
    carrier.SetPosition({0, 0, 5});
    EXPECT_FLOAT_EQ(distance(), 24);
    carrier.SetActive(false);
    // A box under an inactive parent is not hit, and a ray that hits nothing reports a distance of
    // 0.
    EXPECT_EQ(distance(), 0);
}

struct Doorman : Component {
    int Entries = 0;
    void OnTriggerEnter(BoxCollider& /*other*/) override { ++Entries; }
};

TEST_F(CoreTest, ATriggerFiresOnceForEachEntry) {
    const Doorman& doorman = MakeBox({0, 0, 0}, true).Owner().Add<Doorman>();
    Object& visitor = MakeBox({0, 0, 9}).Owner();
    // Turned so, the visitor reaches 1.41 m along x and z but only 1 m along the diagonal. At 2.2,
    // 2.2 its middle is 3.11 m away on that diagonal, where the two boxes together fill just 2.41.
    visitor.SetEuler({0, 45, 0});
    // In the first place the two enclosures overlap, but the boxes do not.
    const std::pair<Vec3, int> visits[] = {
        {{2.2f, 0, 2.2f}, 0}, {{0, 0, 2}, 1}, {{0, 0, 1}, 1}, {{0, 0, 9}, 1}, {{0, 0, 0}, 2}};
    for (const auto& [position, entries] : visits) {
        visitor.SetPosition(position);
        // Three frames at each place show that staying inside, or moving about inside, is no new
        // entry; only leaving for 9 m and coming back is.
        Step(3);
        EXPECT_EQ(doorman.Entries, entries);
    }
}

} // namespace
} // namespace vx

/*
 * Checks the helper code that the rest of the game leans on: random sequences, texts, log aids,
 * screen measures, timers, number formats, the red-black tree and the sorted map built on it, and
 * web loading. The tests on the Utilities fixture need a running engine and touch shared state
 * such as the screen size, the language or the log sink, while the plain TEST cases build their
 * own objects. The tree is tested before the map, so a fault in balancing shows there first. Web
 * tests talk to a local LoopbackServer and pace the engine until a callback has arrived, since
 * replies do not come within the call that asks for them.
 */
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Png.h"
#include "engine/storage/Digest.h"
#include "engine/web/Json.h"
#include "foundation/ObviousRandom.h"
#include "foundation/PictureFile.h"
#include "foundation/QIVLocalisation.h"
#include "foundation/QIVLogger.h"
#include "foundation/QIVScreenManager.h"
#include "foundation/QIVUtils.h"
#include "foundation/Smoothing.h"
#include "foundation/WhoDisabledMe.h"
#include "foundation/collections/SortedMap.h"
#include "foundation/config/BuildSwitchComponents.h"
#include "foundation/config/Game.h"
#include "foundation/config/GameUtils.h"
#include "foundation/timers/SignalBlocks.h"
#include "foundation/web/GeoCountry.h"
#include "foundation/web/ServerDate.h"
#include "foundation/web/URLLoader.h"
#include "foundation/web/iCloudQIV.h"
#include "player/DisableOnOrientation.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <any>
#include <functional>
#include <gmock/gmock.h>
#include <random>
#include <span>

namespace vx {
namespace {

using testing::ElementsAre;
using Utilities = EngineTest;

TEST_F(Utilities, APictureFileThatIsMissingOrNoPictureGivesNoTexture) {
    EXPECT_EQ(QIVUtils::LoadPNG("no-such-picture.png"), nullptr);
    // This file exists and can be read but holds plain text, so the null comes from the failed
    // decoding and not from a failed open.
    EXPECT_EQ(QIVUtils::LoadPNG("/proc/self/status"), nullptr);
}

TEST_F(Utilities, PickSequencesAreFixedAndIndependent) {
    ObviousRandomRoadSequence::Seed(21);
    for (const int expected : {10, 7, 15, 3, 6, 16, 4, 11, 19, 1, 9, 13, 18, 10, 2, 5, 0, 12, 17, 14, 8, 10}) {
        // The result is thrown away on purpose. If the two sequences shared any state, this extra
        // draw would shift the expected numbers of the road sequence.
        ObviousRandomVehicleID::Range(0, 9);
        // The upper bound is excluded: a range from 5 to 6 can only give 5, and the 22 numbers
        // drawn below 20 reach 19 but not 20.
        EXPECT_EQ(ObviousRandomRoadSequence::Range(5, 6), 5);
        EXPECT_EQ(ObviousRandomRoadSequence::Range(0, 20), expected);
    }
    ObviousRandomVehicleID::Seed(-21);
    // A negative seed and a range that lies below zero must work as well; -6 falls within -10 up
    // to, but not including, 0.
    EXPECT_EQ(ObviousRandomVehicleID::Range(-10, 0), -6);
}

TEST_F(Utilities, ABasicTextTakesItsArgumentInEitherLanguage) {
    QIVLocalisation& texts = QIVLocalisation::Instance();
    EXPECT_EQ(texts.Get("lap_goal", "3"), "Finish 3 laps");
    texts.SetLanguage(1);
    EXPECT_EQ(texts.Get("lap_goal", "3"), "3 tur tamamla");
    // Compared through the getters and not with fixed words, so the check holds in whichever
    // language is current, here the second one.
    EXPECT_THAT(texts.GetGarageHelp(), testing::HasSubstr(texts.GetRaceTip()));
}

TEST_F(Utilities, DebugAidsSayWhoSwitchedAnObjectOffAndWhoCalled) {
    std::vector<std::pair<Log::Level, std::string>> lines;
    // The sink is global and its lambda holds a reference to the local list, so the earlier sink
    // is kept here and has to be put back before the list goes out of scope.
    const Log::Sink earlier =
        Log::SetSink([&lines](Log::Level level, std::string_view text) { lines.emplace_back(level, text); });
    Object& lamp = Object::Create("Lamp");
    lamp.Add<WhoDisabledMe>();
    lamp.SetActive(false);
    QIVLogger::DebugLog(Vec3(1, 2.5f, 3));
    // Restored before the first ASSERT, because a failing ASSERT leaves the function at once and
    // would leave the sink writing into a list that is gone.
    Log::SetSink(earlier);

    // Four lines are expected: one from adding the component, two from switching the object off
    // (the notice and the call trace), and one from DebugLog. The ASSERT keeps the indexing below
    // within the list.
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], std::pair(Log::Level::eInfo, std::string("[WhoDisabledMe] Enabled: Lamp")));
    EXPECT_EQ(lines[1], std::pair(Log::Level::eError, std::string("[WhoDisabledMe] Disabled: Lamp")));
    EXPECT_EQ(lines[2].first, Log::Level::eError);
    EXPECT_THAT(lines[2].second, testing::HasSubstr("\n")) << "the calls that led to it, one a line";
    EXPECT_EQ(lines[3].first, Log::Level::eInfo);
    // The line opens up to name its caller, so part of this test's own name must occur in it, and
    // it ends with the vector, whole numbers written without decimals.
    EXPECT_THAT(lines[3].second,
                testing::AllOf(testing::HasSubstr("DebugAidsSayWhoSwitched"), testing::EndsWith(" : (1, 2.5, 3)")));
}

TEST_F(Utilities, ScreenMeasuresHoldTheirDensityAndViewWithinBounds) {
    Screen::SetSize(1280, 720);
    // Density is held between 230 and 320: 96 is raised to 230, 300 passes unchanged and 640 is
    // cut to 320. The height in inches uses the held value, so 720 pixels at a reported 640 give
    // 720 / 320 = 2.25.
    for (const auto& [dpi, held] : std::initializer_list<std::pair<float, float>>{{96, 230}, {300, 300}, {640, 320}}) {
        Screen::SetDpi(dpi);
        EXPECT_EQ(QIVScreenManager::GetDPI(), held) << dpi;
        EXPECT_FLOAT_EQ(QIVScreenManager::getScreenHeightInches(), 720 / held) << dpi;
    }
    Screen::SetDpi(300);
    // With 1.125 the size lies between the limits and is returned as computed. A larger second
    // argument gives a smaller size, so 4 ends at MinOrtho and 0.1 at MaxOrtho.
    EXPECT_FLOAT_EQ(QIVScreenManager::CalcuateNeededOrthoGraphicSize(300, 1.125f), 320);
    EXPECT_EQ(QIVScreenManager::CalcuateNeededOrthoGraphicSize(300, 4), QIVScreenManager::MinOrtho);
    EXPECT_EQ(QIVScreenManager::CalcuateNeededOrthoGraphicSize(300, 0.1f), QIVScreenManager::MaxOrtho);
    // An orthographic size is half the visible height, so 360 on a screen 720 high makes one unit
    // one pixel and the vector comes back unchanged.
    EXPECT_EQ(QIVScreenManager::ConvertOthographicSizeToScreenPixels({2, 1, 7}, 360, 720), Vec3(2, 1, 7));
}

TEST_F(Utilities, BuildAndLayoutSwitchesHideWhatThisBuildDoesNotShow) {
    using Main = DisableWithOptions::DisableDeviceType1;
    using Mobile = DisableWithOptions::DisableDeviceType3;
    // Sets the orientation first, then adds the component to a fresh object and reads the active
    // flag straight away. The component therefore has to decide while it is being added; a
    // decision put off to a later frame would be missed here.
    const auto shown = [](bool portrait, const std::function<void(Object&)>& add) {
        Config::Game::SetRuntimeOrientationOverride(portrait);
        Object& object = Object::Create("Switched");
        add(object);
        return object.IsActiveSelf();
    };
    EXPECT_FALSE(shown(false, [](Object& o) { o.Add<DisableOnLandscape>(); }));
    EXPECT_TRUE(shown(true, [](Object& o) { o.Add<DisableOnLandscape>(); }));
    EXPECT_FALSE(shown(true, [](Object& o) { o.Add<DisableOnPortrait>(); }));
    EXPECT_TRUE(shown(false, [](Object& o) { o.Add<DisableOnPortrait>(); }));
    EXPECT_FALSE(shown(false, [](Object& o) { o.Add<DisableNotWebGLPC>(); }));
    // The object is hidden only when both options cover this build. Both with Android does; WebGL
    // as the first option or iOS as the second does not, and the object stays.
    EXPECT_FALSE(shown(false, [](Object& o) { o.Add<DisableWithOptions>(Main::Both, Mobile::Android); }));
    EXPECT_TRUE(shown(false, [](Object& o) { o.Add<DisableWithOptions>(Main::WebGL, Mobile::Both); }));
    EXPECT_TRUE(shown(false, [](Object& o) { o.Add<DisableWithOptions>(Main::NativeMobile, Mobile::iOS); }));
    // Passing false hides the object and passing nothing leaves it, so the constructor's default
    // must not become false.
    EXPECT_FALSE(shown(false, [](Object& o) { o.Add<UIGoogleAndroidSwithc>(false); }));
    EXPECT_TRUE(shown(false, [](Object& o) { o.Add<UIGoogleAndroidSwithc>(); }));
}

TEST_F(Utilities, TheOtherPlatformsCloudWarnsOfEachCallAndFindsNothing) {
    using namespace QIVLibraries::iOSPlugins;
    iCloudQIV::SetInt("laps", 3);
    // The 3 set just before is not kept: off iOS a read gives 0 and no key is ever found.
    EXPECT_EQ(iCloudQIV::GetInt("laps"), 0);
    EXPECT_FALSE(iCloudQIV::HasKey("laps"));
    // ElementsAre wants exactly these warnings in the order of the calls, so a call that warned
    // twice or stayed silent would fail.
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("iCloudQIV: SetInt works only on iOS.", "iCloudQIV: GetInt works only on iOS.",
                            "iCloudQIV: HasKey works only on iOS."));
}

TEST(SignalBlocks, DelayTheirEdge) {
    // Feeds a block one sample per 0.1 s and writes each output over its input in the copied
    // string. The block keeps its state from sample to sample, and each run starts with a new one.
    const auto run = [](auto block, std::string signal) {
        for (char& level : signal) {
            level = block.Run(level == '1', 0.1f) ? '1' : '0';
        }
        return signal;
    };
    // The delay of 0.25 s is passed at the third high sample in a row (0.1, 0.2, 0.3), so the
    // output rises there. A low sample drops it at once and clears the count, which is why the
    // later runs of one and two highs give nothing.
    EXPECT_EQ(run(QIVOnDelayTimer(0.25f), "0111101011"), "0001100000");
    // The old form does not start afresh at a low sample. The delay begun at the second sample
    // runs on through the third, and at the fourth, 0.3 s in, the output is high.
    EXPECT_EQ(run(QIVOnDelayTimerOld(0.25f), "01011"), "00011");
    // The mirror case: the output outlasts the input by two low samples and falls at the third,
    // 0.3 s in. A new high lifts it at once and the delay starts over.
    EXPECT_EQ(run(QIVOffDelayTimer(0.25f), "100010"), "111011");
    // Here the delay begun at the second sample runs on although the input is high again, so it is
    // long spent when the last sample goes low and the output falls without any hold.
    EXPECT_EQ(run(QIVOffDelayTimerOld(0.25f), "10110"), "11110");
}

TEST(Smoothing, ArrivesWithoutOvershooting) {
    QIVSmoothDampAngle damper;
    Common::Smoothing profile;
    float angle = 350;
    float place = 0;
    for (int step = 0; step < 600; ++step) {
        // From 350 to 10 the short way leads up through 360, and the result is not wrapped, so it
        // settles at 370. The damper keeps state between steps and must serve one angle only.
        angle = damper.SmoothDampAngle(angle, 10, 0.2f, 100, 0.02f);
        place = profile.Smooth(0.02f, place, -5, 2, 4);
        // Checked at each of the 600 steps, as an overshoot that swings back would not show in the
        // final values.
        ASSERT_TRUE(angle > 350 && angle <= 370 && place >= -5);
    }
    EXPECT_NEAR(angle, 370, 0.01);
    // The profile lands on its target exactly, while the damped angle above only comes close to
    // it.
    EXPECT_EQ(place, -5);
}

TEST(Utils, WriteTimesAndScores) {
    // Tenths are cut and not rounded: 75.46 s gives 1:15.4 where rounding would give 1:15.5. A
    // negative time carries its sign once, in front of the minutes.
    EXPECT_EQ(QIVUtils::FloatToTime(75.46f), "1:15.4");
    EXPECT_EQ(QIVUtils::FloatToTime(-3.25f), "-0:03.2");
    // 86399 is one second short of a day and shows no day part; 90061 is 86400 + 3600 + 60 + 1,
    // which gives 1d 01:01:01.
    EXPECT_EQ(QIVUtils::LongSecondsToTime_Day(86399), "23:59:59");
    EXPECT_EQ(QIVUtils::LongSecondsToTime_Day(90061), "1d 01:01:01");
    EXPECT_EQ(QIVUtils::GetVersionString(283), "2.8.3");
    // Separators are kept along with digits, and so is a numeric character outside ASCII such as
    // the half sign, while letters of either alphabet are dropped. The text therefore has to be
    // read by character and not by byte.
    EXPECT_EQ(QIVUtils::GetNumerics("12a,3.4Ж½"), "12,3.4½");
    EXPECT_EQ(Config::GameUtils::DrivePoint::CalculateDriverPoint(12.3f, 40, 7, 250, 2, 12345, 3, 10).Total, 3040);
}

TEST(Utils, TakeAHalfTurnAndAMirrorFromAMatrix) {
    // Negating x and z together is a half turn about y, not a mirror. The matrix trace is then -1
    // and the quaternion's w is 0, so a conversion that divides by w would break here.
    const Quat turn = QIVUtils::GetRotation(glm::scale(Mat4(1), {-1, 1, -1}));
    EXPECT_NEAR((turn * Axis::Forward).z, -1, 1e-5);
    // Lengths of the columns alone would give 2, 3, 4. The negative determinant reveals the
    // mirror, and its sign is put on x.
    EXPECT_EQ(QIVUtils::GetScale(glm::scale(Mat4(1), {-2, 3, 4})), Vec3(-2, 3, 4));
}

TEST(Wrappers, GiveKnownDigestsAndSurviveDeepJson) {
    EXPECT_EQ(Digest::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest::ToBase64("car!"), "Y2FyIQ==");
    EXPECT_EQ(Digest::FromBase64("Y2FyIQ=="), "car!");
    EXPECT_FALSE(Digest::FromBase64("Y2F*"));
    // With 100000 nested arrays, a reader that calls itself for each level could exhaust the
    // stack. The member after them must still be found.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(Json::Read(R"({"a":)" + deep + R"(,"b":"x"})").value().Text("b"), "x");
}

// Keeps a std::set beside the tree as the model of what it should hold. Each step flips one item
// between 0 and 99: absent items are added, present ones removed. The generator has its default
// seed, so a failing step can be repeated.
TEST(RedBlackTree, StaysBalancedAndOrderedThroughRandomChanges) {
    RedBlack::RedBlackTree<int> tree;
    std::set<int> model;
    std::minstd_rand random;
    for (int step = 0; step < 3000; ++step) {
        const int item = int(random() % 100);
        if (model.insert(item).second) {
            // In both branches the operation that must fail is tried first. If it changed the tree
            // before throwing, the check after the step or the final comparison could show it.
            EXPECT_THROW(tree.Remove(item), RedBlack::NotFoundError);
            tree.Add(item);
        } else {
            EXPECT_THROW(tree.Add(item), RedBlack::InternalError);
            tree.Remove(item);
            model.erase(item);
        }
        ASSERT_TRUE(tree.IsValid());
    }
    std::vector<int> items;
    // Next gives null after the greatest item, which ends the walk, and the order must match the
    // ascending order of the set.
    for (auto node = tree.First(); node; node = tree.Next(node)) {
        items.push_back(node->Item);
    }
    EXPECT_THAT(items, testing::ElementsAreArray(model));
}

TEST(RedBlackTree, ShapesAndColoursOfSmallTrees) {
    RedBlack::RedBlackTree<int> tree;
    tree.Add(5);
    EXPECT_TRUE(tree.Root()->IsRed()) << "the first node stays red";
    tree.Add(3);
    EXPECT_TRUE(tree.Root()->IsBlack());
    EXPECT_TRUE(tree.Root()->LeftChild->IsRed());
    // The parent of this node is the root, so there is no grandparent and therefore no uncle. Code
    // that asks for the uncle has to allow for null.
    EXPECT_EQ(tree.Root()->LeftChild->Uncle(), nullptr);

    RedBlack::RedBlackTree<int> rising;
    // Rising items would form a chain without rebalancing. Adding 3 puts two reds in a row, 2 and
    // 3, so the tree rotates: 2 becomes the black root with 1 and 3 as its red children.
    for (const int item : {1, 2, 3}) {
        rising.Add(item);
    }
    const auto root = rising.Root();
    EXPECT_EQ(root->Item, 2);
    EXPECT_TRUE(root->IsBlack() && root->LeftChild->IsRed() && root->RightChild->IsRed());
    EXPECT_TRUE(root->LeftChild->IsLeftChild() && !root->IsLeftChild() && !root->IsRightChild());
    // A search past the greatest item answers with null, whereas asking for the successor of null
    // throws.
    EXPECT_EQ(rising.FindGreaterEqual(4), nullptr);
    EXPECT_THROW(RedBlack::RedBlackTree<int>::Next(nullptr), RedBlack::InternalError);

    // Removing a node with two children moves its predecessor's item into it.
    RedBlack::RedBlackTree<int> three;
    for (const int item : {3, 1, 5}) {
        three.Add(item);
    }
    EXPECT_EQ(three.FindGreaterEqual(4)->Item, 5);
    const auto kept = three.Root();
    three.Remove(3);
    // The root node itself stays and now holds 1, while the node that held 1 is unlinked. A node
    // pointer kept across a removal may therefore stand for another item.
    EXPECT_EQ(three.Root(), kept);
    EXPECT_EQ(kept->Item, 1);
    EXPECT_EQ(kept->LeftChild, nullptr);
    EXPECT_EQ(kept->RightChild->Item, 5);
    EXPECT_TRUE(three.IsValid());
}

// Damages a valid tree one rule at a time and undoes each damage before the next, so a failed
// check can be traced to a single rule. The last check confirms that the repairs were complete.
TEST(RedBlackTree, TheCheckFindsABrokenTree) {
    RedBlack::RedBlackTree<int> tree;
    EXPECT_TRUE(tree.IsValid());
    for (const int item : {1, 2, 3}) {
        tree.Add(item);
    }
    RedBlack::RedBlackTree<int>::CountVisitor counter;
    EXPECT_TRUE(tree.TravelTree(counter));
    EXPECT_EQ(counter.Count, 3);
    const auto root = tree.Root();
    // A red root is allowed by itself, as a tree of one node shows; it is wrong here because both
    // children are red. The count of black nodes stays equal on both sides, so only the colour
    // rule is broken.
    root->Color = RedBlack::NodeColor::Red;
    EXPECT_FALSE(tree.IsValid()) << "a red node under a red one";
    root->Color = RedBlack::NodeColor::Black;
    root->LeftChild->Color = RedBlack::NodeColor::Black;
    EXPECT_FALSE(tree.IsValid()) << "more black nodes on one side";
    root->LeftChild->Color = RedBlack::NodeColor::Red;
    // Names the sibling as parent. Colours and order remain right, so only a check of the upward
    // links can notice it.
    root->LeftChild->Above = root->RightChild;
    EXPECT_FALSE(tree.IsValid()) << "a child that names another parent";
    root->LeftChild->Above = root;
    EXPECT_TRUE(tree.IsValid());
}

TEST(SortedMap, BoundsFollowItsOwnOrder) {
    // Keys in the same ten are equal under this order, so 25 stands for 20. The lambda captures
    // nothing, which lets the map create the comparator itself from the type alone.
    const auto byTens = [](int a, int b) { return a / 10 < b / 10; };
    RedBlack::SortedMap<int, int, decltype(byTens)> map;
    for (const int key : {30, 10, 20}) {
        map.Set(key, key * 10);
    }
    // 25 matches the entry 20 here, so the lower bound is that entry and the upper bound the one
    // after it. Comparing keys with plain less-than would give 300 for both.
    EXPECT_EQ(map.LowerBound(25), 200);
    EXPECT_EQ(map.UpperBound(25), 300);
    EXPECT_THROW(map.UpperBound(30), RedBlack::NotFoundError);
    EXPECT_EQ(std::ranges::distance(map.UpperBoundItems(10)), 2);
    // Removing a pair needs the value to match too. The key 10 holds 100, not 101, so the entry
    // stays until it is removed by key.
    EXPECT_FALSE(map.Remove({10, 101}));
    EXPECT_TRUE(map.Remove(10));
    EXPECT_EQ(*map.Keys().begin(), 20);
    std::array<std::pair<int, int>, 3> pairs{};
    // Two entries are left, but from index 2 the array of three has only one place.
    EXPECT_THROW(map.CopyTo(pairs, 2), std::invalid_argument);
}

TEST(SortedMap, BoundsUnderTheDefaultOrdering) {
    RedBlack::SortedMap<int, int> map;
    for (const int key : {30, 10, 20}) {
        map.Add(key, key * 10);
    }
    const auto lower = [&map](int key) { return map.LowerBound(key); };
    const auto upper = [&map](int key) { return map.UpperBound(key); };
    // Marks the rows where the bound must throw. It cannot be mistaken for a result, as the stored
    // values run from 100 to 300.
    constexpr int None = -1;
    const struct {
        std::function<int(int)> Bound;
        int Key, Value;
    } bounds[] = {
        {lower, 20, 200}, {upper, 20, 300}, {lower, 15, 200}, {upper, 15, 200},  {lower, 10, 100},  {upper, 10, 200},
        {lower, 5, 100},  {upper, 5, 100},  {lower, 30, 300}, {upper, 30, None}, {lower, 31, None}, {upper, 31, None},
    };
    // The lower bound is the first key not less than the one asked for, the upper bound the first
    // greater one. They differ only for a key that is present: 20 gives 200 and 300, while 15
    // gives 200 for both.
    for (const auto& [bound, key, value] : bounds) {
        if (value == None) {
            EXPECT_THROW(bound(key), RedBlack::NotFoundError) << key;
        } else {
            EXPECT_EQ(bound(key), value) << key;
        }
    }
    const auto keysOf = [](auto walk) {
        std::vector<int> keys;
        for (const auto& [key, value] : walk) {
            keys.push_back(key);
        }
        return keys;
    };
    EXPECT_THAT(keysOf(map.UpperBoundItems(10)), ElementsAre(20, 30));
    EXPECT_THAT(keysOf(map.LowerBoundItems(10)), ElementsAre(10, 20, 30));
    EXPECT_THAT(keysOf(map.UpperBoundItems(25)), ElementsAre(30));
    // The walks do not throw when nothing lies beyond the bound, unlike LowerBound and UpperBound;
    // they are just empty.
    EXPECT_THAT(keysOf(map.UpperBoundItems(30)), testing::IsEmpty());
    EXPECT_THAT(keysOf(map.LowerBoundItems(31)), testing::IsEmpty());
}

// A CopyTo that fails says why and writes nothing, through every face of the map.
TEST(SortedMap, ACopyThatDoesNotFitSaysWhyAndWritesNothing) {
    using Pair = std::pair<int, int>;
    RedBlack::SortedMap<int, int> map;
    for (const int key : {30, 10, 20}) {
        map.Add(key, key * 10);
    }
    std::array<Pair, 4> pairs;
    // The arrays are filled with 7, which no entry contains, so a single place written before a
    // failure is seen.
    pairs.fill({7, 7});
    std::array<int, 4> numbers;
    numbers.fill(7);
    std::array<std::any, 4> anything;
    anything.fill(7);
    auto untyped = map.Untyped();
    const std::function<void(int)> copies[] = {
        [&](int index) { map.CopyTo(pairs, index); },
        [&](int index) { untyped.CopyTo(std::span<Pair>(pairs), index); },
        [&](int index) { untyped.CopyTo(std::span<std::any>(anything), index); },
        [&](int index) { map.Keys().CopyTo(numbers, index); },
        [&](int index) { map.Values().CopyTo(numbers, index); },
        [&](int index) { map.Keys().CopyTo(std::any(std::span<int>(numbers)), index); },
    };
    // Turns the outcome into text so that one table covers both exception types; the prefix tells
    // an index outside the range from an array that is too small. An empty string means the copy
    // went through.
    const auto failure = [](const std::function<void(int)>& copy, int index) -> std::string {
        try {
            copy(index);
        } catch (const std::out_of_range& outside) {
            return std::string("out of range ") + outside.what();
        } catch (const std::invalid_argument& wrong) {
            return wrong.what();
        }
        return "";
    };
    for (size_t face = 0; face < std::size(copies); ++face) {
        // Three entries fit into four places from index 0 or 1. Index 2 is one place short, 5 lies
        // beyond the end, and -1 is refused with a different exception.
        for (const auto& [index, expected] :
             {std::pair{2, "Array Too Small"}, std::pair{5, "Array Too Small"}, std::pair{-1, "out of range index"}}) {
            EXPECT_EQ(failure(copies[face], index), expected) << "face " << face << " at " << index;
        }
        EXPECT_THAT(pairs, testing::Each(Pair{7, 7})) << face;
        EXPECT_THAT(numbers, testing::Each(7)) << face;
        // std::any has no comparison of its own, so each element is cast back to int first.
        EXPECT_TRUE(std::ranges::all_of(anything, [](const std::any& each) { return std::any_cast<int>(each) == 7; }))
            << face;
    }
    map.CopyTo(pairs, 1);
    EXPECT_THAT(pairs, ElementsAre(Pair{7, 7}, Pair{10, 100}, Pair{20, 200}, Pair{30, 300}));
    RedBlack::SortedMap<int, int> empty;
    // Index 4 equals the array's length. With no entries to copy it is accepted, so the length
    // test must allow equality.
    EXPECT_NO_THROW(empty.CopyTo(pairs, 4)) << "nothing fits after the end";
}

TEST(SortedMap, AWalkFromABoundIsMadeOnceAndWalksAgainOnlyAfterAReset) {
    RedBlack::SortedMap<int, int> map;
    for (const int key : {10, 20, 30}) {
        map.Add(key, key * 10);
    }
    // Takes the walk by reference, because a copy could hide the position left behind by the
    // previous loop.
    const auto keysOf = [](auto& walk) {
        std::vector<int> keys;
        for (const auto& [key, value] : walk) {
            keys.push_back(key);
        }
        return keys;
    };
    auto above = map.UpperBoundItems(10);
    EXPECT_THAT(keysOf(above), testing::ElementsAre(20, 30));
    EXPECT_THAT(keysOf(above), testing::IsEmpty()) << "the same enumerator stands past its end";
    // Returns the enumerator that the loops above have used up, not a new one, so it stands past
    // the end and has no current item.
    auto& walk = above.GetEnumerator();
    EXPECT_THROW(walk.Current(), std::logic_error);
    walk.Reset();
    EXPECT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Key(), 20);
    EXPECT_EQ(walk.Value(), 200);
    walk.Reset();
    // Reset alone does not move the walk to another item. The loop that follows gives 20 and 30
    // again, which shows that the reset did take effect for the next step.
    EXPECT_EQ(walk.Key(), 20) << "until the next step, a reset walk keeps its item";
    EXPECT_THAT(keysOf(above), testing::ElementsAre(20, 30));

    auto none = map.LowerBoundItems(31);
    EXPECT_THAT(keysOf(none), testing::IsEmpty());
    RedBlack::SortedMap<int, int> empty;
    auto all = empty.GetEnumerator();
    // There is no current item before the first step, nor after a step that found nothing.
    EXPECT_THROW(all.Current(), std::logic_error);
    EXPECT_FALSE(all.MoveNext());
    EXPECT_THROW(all.Current(), std::logic_error);
}

TEST(SortedMap, EntriesKeysAndValues) {
    RedBlack::SortedMap<int, int> map;
    for (const int key : {30, 10, 20}) {
        map.Add(key, key * 10);
    }
    // Set replaces the value of a present key without adding an entry, while Add refuses such a
    // key and leaves its value alone.
    map.Set(20, 250);
    EXPECT_EQ(map.Count(), 3);
    EXPECT_THROW(map.Add(20, 260), RedBlack::InternalError);
    EXPECT_EQ(map.At(20), 250);
    // The collection of pairs adds a pair as the dictionary adds a key and its value.
    EXPECT_THROW(map.Add(std::pair(20, 270)), RedBlack::InternalError);
    EXPECT_EQ(map.At(20), 250);
    map.Add(std::pair(40, 400));
    EXPECT_TRUE(map.Contains({40, 400}));
    EXPECT_TRUE(map.Remove(40));
    EXPECT_TRUE(map.Contains({30, 300}));
    EXPECT_FALSE(map.Remove({30, 301}));

    const auto& keys = map.Keys();
    // The map hands out the same key collection each time, so a reference to it can be kept and
    // compared.
    EXPECT_EQ(&keys, &map.Keys());
    EXPECT_EQ(keys.Count(), 3);
    EXPECT_TRUE(keys.Contains(10));
    EXPECT_FALSE(keys.Contains(15));
    EXPECT_TRUE(map.Values().Contains(250));
    EXPECT_FALSE(map.Values().Contains(200));
    std::array<int, 4> values{};
    map.Values().CopyTo(values, 1);
    // Values come in the order of their keys, not of their own size, and the place before the
    // start index keeps its 0.
    EXPECT_THAT(values, testing::ElementsAre(0, 100, 250, 300));
    EXPECT_THROW(keys.CopyTo(values, 2), std::invalid_argument);
    EXPECT_THROW(keys.CopyTo(values, -1), std::out_of_range);
    auto walk = keys.GetEnumerator();
    std::vector<int> walked;
    while (walk.MoveNext()) {
        walked.push_back(walk.Current());
    }
    EXPECT_THAT(walked, testing::ElementsAre(10, 20, 30));

    EXPECT_TRUE(map.Remove(20));
    // Removing an absent key answers false, but reading one with At throws.
    EXPECT_FALSE(map.Remove(20));
    EXPECT_THROW(map.At(20), RedBlack::NotFoundError);
}

// The untyped face takes keys and values of any type, and refuses those of the wrong one before anything changes.
TEST(SortedMap, TheUntypedFaceChecksWhatItIsGiven) {
    RedBlack::SortedMap<int, std::string> map;
    auto untyped = map.Untyped();
    // The string is built explicitly, since a bare literal would be held as a const char* and
    // refused, as the table below shows.
    untyped.Add(10, std::string("ten"));
    untyped.Set(20, std::string("twenty"));
    EXPECT_EQ(std::any_cast<std::string>(untyped.Get(20)), "twenty");
    EXPECT_FALSE(untyped.Get(15).has_value()) << "an absent key of the right type reads as empty";
    EXPECT_TRUE(untyped.Contains(10));

    const auto failure = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const RedBlack::ArgumentMissingError& missing) {
            return std::string("missing ") + missing.what();
        } catch (const std::invalid_argument& wrong) {
            return wrong.what();
        } catch (const std::bad_any_cast&) {
            return "no conversion";
        }
        return "";
    };
    // Types must match exactly: a long is no int key and a literal no std::string. An empty key is
    // reported as a missing argument, an empty value as a failed conversion. An array's type is
    // checked even if the array has no elements.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { untyped.Get(10L); }, "Wrong Key Type"},
        {[&] { untyped.Get({}); }, "missing key"},
        {[&] { untyped.Contains("10"); }, "Wrong Key Type"},
        {[&] { untyped.Set(30, 30); }, "Wrong Value Type"},
        {[&] { untyped.Add(30, "thirty"); }, "Wrong Value Type"},
        {[&] { untyped.Add(30, {}); }, "no conversion"},
        {[&] { untyped.Remove(std::string("10")); }, "Wrong Key Type"},
        {[&] { untyped.CopyTo({}, 0); }, "missing array"},
        {[&] { untyped.CopyTo(std::span<int>(), 0); }, "Invalid Array Type"},
        {[&] { map.Keys().CopyTo(std::any(std::span<std::string>()), 0); }, "Invalid Array Type"},
    };
    for (const auto& [call, expected] : cases) {
        EXPECT_EQ(failure(call), expected);
    }
    // The refused calls used the new key 30, so an entry made before the value was checked would
    // raise this count.
    EXPECT_EQ(map.Count(), 2) << "nothing was added or removed";
    EXPECT_EQ(map.At(10), "ten");

    std::array<std::any, 3> anything;
    // Into an array of std::any the entries go as pairs. Starting at 1, the entry for 20 lands in
    // the last place and the first stays empty.
    untyped.CopyTo(std::span<std::any>(anything), 1);
    EXPECT_FALSE(anything[0].has_value());
    EXPECT_EQ((std::any_cast<std::pair<int, std::string>>(anything[2])), (std::pair<int, std::string>(20, "twenty")));
    std::array<int, 2> keys{};
    map.Keys().CopyTo(std::any(std::span<int>(keys)), 0);
    EXPECT_THAT(keys, testing::ElementsAre(10, 20));
    auto values = map.Values().GetEnumerator();
    ASSERT_TRUE(values.MoveNext());
    EXPECT_EQ(std::any_cast<std::string>(values.UntypedCurrent()), "ten");

    auto walk = untyped.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    // A caller that holds the walk as a plain enumerator of pairs gets the same entry.
    const RedBlack::GenericEnumerator<std::pair<int, std::string>>& plain = walk;
    for (const std::any& current : {walk.UntypedCurrent(), plain.UntypedCurrent()}) {
        // The pointer form of any_cast gives null on a wrong type instead of throwing, so the next
        // line can print the type that was found.
        const auto* entry = std::any_cast<RedBlack::DictionaryEntry>(&current);
        ASSERT_NE(entry, nullptr) << current.type().name();
        EXPECT_EQ(std::any_cast<int>(entry->Key), 10);
        EXPECT_EQ(std::any_cast<std::string>(entry->Value), "ten");
    }
    auto typed = map.GetEnumerator();
    ASSERT_TRUE(typed.MoveNext());
    // The map's own enumerator wraps its item as a std::pair, where the untyped walk gives a
    // DictionaryEntry.
    EXPECT_EQ((std::any_cast<std::pair<int, std::string>>(typed.UntypedCurrent()).first), 10);

    // No entry has the key 15; the call does nothing and does not throw, so only the removal of 10
    // counts.
    untyped.Remove(15);
    untyped.Remove(10);
    EXPECT_EQ(untyped.Count(), 1);
    EXPECT_FALSE(untyped.IsReadOnly() || untyped.IsFixedSize() || untyped.IsSynchronized());
    EXPECT_EQ(&untyped.SyncRoot(), &map.Keys().SyncRoot());
}

// The key and value collections show the map and never change it; the map's Remove answers instead of throwing.
TEST(SortedMap, ItsCollectionsOnlyShowItAndARemovalNeverThrows) {
    bool touchy = false;
    // An order that can be made to throw at will. It captures the flag by reference, so the map
    // cannot create it and has to be given it in the constructor.
    const auto refusing = [&touchy](int a, int b) {
        if (touchy) {
            throw std::runtime_error("the order is gone");
        }
        return a < b;
    };
    RedBlack::SortedMap<int, int, decltype(refusing)> map(refusing);
    map.Add(10, 100);
    const auto& keys = map.Keys();
    const auto& values = map.Values();
    EXPECT_TRUE(keys.IsReadOnly() && values.IsReadOnly());
    EXPECT_THROW(keys.Add(20), RedBlack::NotSupportedError);
    EXPECT_THROW(keys.Remove(10), RedBlack::NotSupportedError);
    EXPECT_THROW(values.Add(200), RedBlack::NotSupportedError);
    EXPECT_THROW(values.Clear(), RedBlack::NotSupportedError);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_FALSE(values.IsSynchronized());

    touchy = true;
    // The comparison throws inside Remove, which turns that into false. The entry must survive, as
    // the second removal, with the order working again, finds it.
    EXPECT_FALSE(map.Remove(10));
    touchy = false;
    EXPECT_TRUE(map.Remove(10));
}

TEST_F(Utilities, ATextIsAnsweredOnceEvenIfItsReplyComesLate) {
    LoopbackServer server;
    const std::string slow = server.Hang("/slow", "late");
    const std::string date = server.Serve("/date", " 2024*3*15*9*5*0 ");
    std::vector<std::string> answers;
    // The time limit of 1 runs out during the wait below while the server still holds the reply,
    // so the callback gets an empty text. The late reply, let go by Release, must not call it
    // again.
    URLLoader::Instance().GetText(
        slow, [&](const std::string& text) { answers.push_back(text); }, 1);
    Wait(2.5f);
    server.Release();
    Common::GetTimeServerDateTimeUtcCached(date, {}, 20);
    ASSERT_TRUE(PaceUntil([] { return Common::TryGetCachedServerDateTimeUtc().has_value(); }));
    // The cached date has to move on with time: 09:05:00 plus 61 s is 09:06:01, shown as 09:06.
    // The wait also gives the late reply ample time to arrive.
    Wait(61);
    EXPECT_THAT(answers, ElementsAre(""));
    EXPECT_EQ(Common::TryGetCachedServerDateTimeUtc()->Format("yyyy-MM-dd HH:mm"), "2024-03-15 09:06");
    // Refused are a wrong separator, a text with five fields instead of six, and a day that
    // February lacks even in a leap year.
    for (const char* bad : {"2024-3-15-9-5-0", "2024*3*15*9*5", "2024*2*30*0*0*0"}) {
        EXPECT_FALSE(Common::ParseServerDate(bad)) << bad;
    }
    // An empty field is a 0.
    for (const auto& [text, moment] :
         {std::pair("2015*1*2**0*5", "2015-01-02 00:00:05"), {"2015*1*1*0*0*", "2015-01-01 00:00:00"}}) {
        // The first text leaves out the hour and the second ends with a star and no seconds. Both
        // keep their six fields, which is what sets them apart from the short text refused above.
        const auto read = Common::ParseServerDate(text);
        EXPECT_EQ(read ? read->Format("yyyy-MM-dd HH:mm:ss") : "none", moment) << text;
    }
}

TEST_F(Utilities, OnlyASmallPictureFromTheWebIsLoaded) {
    const std::string png = Png::Encode(Image(4, 4));
    // The local file is a proper picture, so its refusal can only come from the file address.
    Files::Write(ProfileFolder() / "local.png", png);
    LoopbackServer server;
    const std::map<std::string, bool> expected{
        {server.Serve("/good", png), true},
        {server.Serve("/wide", Png::Encode(Image(URLLoader::MaxPictureSide + 1, 1))), false},
        {server.Serve("/heavy", png + std::string(URLLoader::MaxPictureBytes, ' ')), false},
        {"file://" + (ProfileFolder() / "local.png").string(), false}};
    std::map<std::string, bool> loaded;
    for (const auto& each : expected) {
        // The callback must come for refused pictures too, with an empty one; otherwise the wait
        // below would never see all the addresses. Results are stored by address because replies
        // may come in a different order.
        URLLoader::Instance().LoadTexture(each.first, [&](const auto& picture) { loaded[each.first] = bool(picture); });
    }
    ASSERT_TRUE(PaceUntil([&] { return loaded.size() == expected.size(); }));
    EXPECT_EQ(loaded, expected);
}

TEST_F(Utilities, ALooseCountryAnswerNeedsItsBracesAndAllThreeValues) {
    using QIVLibraries::GeoData;
    // Quotes are optional, an empty item between two commas is skipped, and blanks and line breaks
    // around the parts are ignored.
    const auto data =
        GeoData::CreateFromLooseText(" {countryCode:DE,\r\n\"country\":\"Germany\",,query:203.0.113.7}\n");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->country + "/" + data->countryCode + "/" + data->query, "Germany/DE/203.0.113.7");
    // The second text has its braces but gives query no value; the third has all three values but
    // no braces.
    for (const char* text : {"", "{country:a,countryCode:b,query}", "country:a,countryCode:b,query:c"}) {
        EXPECT_FALSE(GeoData::CreateFromLooseText(text)) << text;
    }
}

TEST_F(Utilities, TheCountryIsAskedForOnce) {
    LoopbackServer server;
    Restart({"geolocation.address=" + server.Serve("/geo", R"({"country":"Germany","countryCode":"DE"})")});
    std::string codes;
    for (int visit = 0; visit < 2; ++visit) {
        // Both requests are made before the engine is paced. Each callback would append DE, so a
        // second one would turn the text into DEDE.
        QIVLibraries::GeoCountry::Instance().Retreive([&codes](const auto& data) { codes += data.countryCode; }, 20);
    }
    ASSERT_TRUE(PaceUntil([&codes] { return !codes.empty(); }));
    EXPECT_EQ(codes, "DE");
}

} // namespace
} // namespace vx

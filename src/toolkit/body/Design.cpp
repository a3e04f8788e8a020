/*
 * Turns a vehicle's TOML file into a Design. A Sheet holds the file together with the chain of
 * files it is like, and a lookup takes the first of them that has the key, so the readers need not
 * know where a value comes from. Each reader fills one part of the Design, and the names of
 * fittings, profiles and rims lead on to further files in shapes/parts. Wrong counts, orders and
 * names are reported through Fail on a node. Load must read the cargo before the hull, because
 * axles are placed from the nose and a cargo's length moves it.
 */
#include "toolkit/body/Design.h"

#include "engine/storage/DataFile.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <filesystem>

namespace vx {

namespace {

/// A design's file, with the files that it is like behind it.
class Sheet {
public:
    explicit Sheet(const std::string& name) {
        constexpr size_t LongestChain = 6;
        mFiles.push_back(DataFile::Load("shapes/" + name + ".toml"));
        while (const DataNode like = mFiles.back()["like"]) {
            // The limit counts the vehicle's own file, so a sixth file that still has a `like`
            // stops the loop. Without it, two files that name each other would load for ever.
            if (mFiles.size() == LongestChain) {
                like.Fail("goes round in a circle");
            }
            mFiles.push_back(DataFile::Load("shapes/classes/" + like.Text() + ".toml"));
        }
        for (const DataNode& file : mFiles) {
            // Each file in the chain is checked, so a misspelt key fails here instead of passing
            // for a missing one. A new key must join this list before a file can use it.
            file.AllowOnly({"like",     "size",    "axles",      "wheel",       "rim",       "caliper", "floor",
                            "belt",     "crown",   "bulge",      "waist",       "flares",    "arch",    "arch_coat",
                            "profiles", "nose",    "tail",       "cabin",       "roof_fall", "lean",    "window_end",
                            "kick",     "pillars", "frame",      "rear_window", "roof",      "open",    "front",
                            "rear",     "side",    "top",        "plates",      "exhausts",  "pipe",    "wing",
                            "stripe",   "extras",  "upholstery", "cargo",       "colours"});
        }
    }

    DataNode operator[](std::string_view key) const {
        // The nearest file with the key supplies its whole value; tables and lists are not merged
        // with those further back. A key found nowhere gives the empty node of the vehicle's own
        // file, which tests as false and lets optional keys fall back to their defaults.
        const auto file = std::ranges::find_if(mFiles, [key](const DataNode& node) { return bool(node[key]); });
        return (file == mFiles.end() ? mFiles.front() : *file)[key];
    }

private:
    std::vector<DataNode> mFiles;
};

/// The entry of a file in parts/ that a value names.
DataNode Part(const std::string& file, const DataNode& name) {
    DataNode part = DataFile::Load("shapes/parts/" + file + ".toml")[name.Text()];
    if (!part) {
        // The fault is reported on the value that gave the name, since the parts file has no entry
        // to point at.
        name.Fail("names \"" + name.Text() + "\", which " + file + ".toml does not have");
    }
    return part;
}

std::vector<float> Numbers(const DataNode& node, size_t count) {
    std::vector<float> numbers = node.Floats();
    if (numbers.size() != count) {
        node.Fail("needs " + std::to_string(count) + " numbers");
    }
    return numbers;
}

std::vector<Vec2> Pairs(const DataNode& node, size_t least) {
    const std::vector<float> numbers = node.Floats();
    // For a least of 3, six numbers pass, while four are too few and seven leave one without a
    // partner.
    if (numbers.size() % 2 != 0 || numbers.size() < 2 * least) {
        node.Fail("needs at least " + std::to_string(least) + " pairs of numbers");
    }
    std::vector<Vec2> pairs;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        pairs.emplace_back(numbers[i], numbers[i + 1]);
    }
    return pairs;
}

Curve ReadCurve(const DataNode& node) {
    const std::vector<Vec2> points = Pairs(node, 1);
    // The stations must rise strictly: 0.2, 0.4, 0.4 fails at its second pair. A single point has
    // no neighbour and passes.
    if (std::ranges::adjacent_find(points, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != points.end()) {
        node.Fail("needs rising stations");
    }
    return Curve::Smooth(points);
}

Inlay ReadInlay(const DataNode& node) {
    constexpr float UsualEdge = 0.012f;
    node.AllowOnly({"fill", "box", "patch", "line", "disc", "size", "edge", "rim", "sink", "repeat", "step"});
    Inlay inlay;
    if (node["box"]) {
        const std::vector<float> box = Numbers(node["box"], 4);
        // A box is stored as a patch with four corners: 0.1, 0.2, 0.5, 0.4 gives (0.1, 0.2), (0.5,
        // 0.2), (0.5, 0.4) and (0.1, 0.4).
        inlay.Points = {{box[0], box[1]}, {box[2], box[1]}, {box[2], box[3]}, {box[0], box[3]}};
    } else if (node["line"]) {
        inlay.What = Inlay::Kind::eLine;
        inlay.Points = Pairs(node["line"], 2);
    } else if (node["disc"]) {
        inlay.What = Inlay::Kind::eDisc;
        inlay.Points = {node["disc"].Vector2()};
    } else {
        inlay.Points = Pairs(node["patch"], 3);
    }
    inlay.Size = node["size"].Or(0.0f);
    inlay.Fill = Coat::Read(node["fill"]);
    if (node["edge"]) {
        inlay.Edge = Coat::Read(node["edge"]);
    }
    inlay.EdgeWidth = node["rim"].Or(UsualEdge);
    inlay.Sink = node["sink"].Or(0.0f);
    inlay.Repeat = node["repeat"].Or(1);
    inlay.Step = node["step"].Or(Vec2{0});
    return inlay;
}

// The face's name serves twice: as the sheet's key for the list of names, and as the file in
// parts/ that describes them.
std::vector<Fitting> ReadFittings(const Sheet& sheet, const std::string& face) {
    std::vector<Fitting> fittings;
    for (const DataNode& name : sheet[face].Items()) {
        fittings.emplace_back();
        for (const DataNode& inlay : Part(face, name).Items()) {
            fittings.back().push_back(ReadInlay(inlay));
        }
    }
    return fittings;
}

Profile ReadProfile(const DataNode& name) {
    const DataNode rows = Part("profiles", name);
    const std::vector<float> heights = Numbers(rows["up"], ProfileRows);
    const std::vector<float> insets = Numbers(rows["in"], ProfileRows);
    Profile profile;
    for (size_t row = 0; row < heights.size(); ++row) {
        profile.emplace_back(heights[row], insets[row]);
    }
    return profile;
}

EndDesign ReadEnd(const Sheet& sheet, bool isNose) {
    // The nose takes profile 0 and the tail profile 2, with 1 left for the flank. The floor's
    // three heights work alike: from 0.2, 0.15, 0.25 the nose gets 0.2 and the tail 0.25, and
    // ReadHull takes 0.15 as the sill.
    const int which = isNose ? 0 : 1;
    const Vec3 plan = sheet[isNose ? "nose" : "tail"].Vector3();
    return {.Rows = ReadProfile(sheet["profiles"].Items().at(isNose ? 0 : 2)),
            .Bow = plan.x,
            .Corner = plan.y,
            .Taper = plan.z,
            .Floor = sheet["floor"].Vector3()[2 * which],
            .Flare = sheet["flares"].Vector2()[which],
            .Plate = sheet["plates"].Vector2()[which],
            .Fittings = ReadFittings(sheet, isNose ? "front" : "rear")};
}

CabinDesign ReadCabin(const Sheet& sheet) {
    const std::vector<float> stations = Numbers(sheet["cabin"], 4);
    // Equal stations pass, so a window may stand upright with its foot and top at one station.
    if (!std::ranges::is_sorted(stations)) {
        sheet["cabin"].Fail("needs rising stations");
    }
    return {.Stations = {stations[0], stations[1], stations[2], stations[3]},
            .RoofFall = sheet["roof_fall"].Vector2(),
            .Lean = sheet["lean"].Float(0, 1),
            .WindowEnd = sheet["window_end"].Vector2(),
            .Kick = sheet["kick"].Or(0.0f),
            .RearWindow = sheet["rear_window"].Or(1.0f),
            .Pillars = sheet["pillars"].Floats(),
            .Frame = Coat::Read(sheet["frame"]),
            .Roof = Coat::Read(sheet["roof"]),
            .IsOpen = sheet["open"].Or(false)};
}

WheelDesign ReadWheel(const Sheet& sheet) {
    // The third number is the rim's share of the radius: 0.3 and 0.6 make a rim of 0.18.
    const Vec3 size = sheet["wheel"].Vector3();
    const DataNode rim = Part("rims", sheet["rim"]);
    rim.AllowOnly({"spokes", "width", "fork", "twist", "dish", "lip"});
    return {.Radius = size.x,
            .Width = size.y,
            .RimRadius = size.x * size.z,
            .Spokes = rim["spokes"].Int(3, 24),
            .SpokeWidth = rim["width"].Vector2(),
            .Fork = rim["fork"].Or(Vec2{0}),
            .Twist = rim["twist"].Or(0.0f),
            .Dish = rim["dish"].Float(-0.05f, 0.1f),
            .Lip = rim["lip"].Float(0.005f, 0.1f),
            .Caliper = Coat::Read(sheet["caliper"])};
}

WingDesign ReadWing(const DataNode& node) {
    using enum WingDesign::Kind;
    if (!node) {
        // A vehicle without a wing keeps the default, whose kind is eNone.
        return {};
    }
    node.AllowOnly({"kind", "rise", "chord", "coat"});
    return {.What = node["kind"].Choice<WingDesign::Kind>(
                {{"lip", eLip}, {"hoop", eHoop}, {"racing", eRacing}, {"roof", eRoof}}),
            .Rise = node["rise"].Float(-0.1f, 0.5f),
            .Chord = node["chord"].Float(0.03f, 0.5f),
            .Skin = node["coat"] ? Coat::Read(node["coat"]) : Coat::Named("paint")};
}

CargoDesign ReadCargo(const DataNode& node) {
    using enum CargoDesign::Kind;
    node.AllowOnly({"kind", "length", "floor", "top", "colour", "band"});
    return {.What = node["kind"].Choice<CargoDesign::Kind>({{"box", eBox}, {"tank", eTank}, {"tipper", eTipper}}),
            .Length = node["length"].Float(1, 14),
            .Floor = node["floor"].Float(0.5f, 2),
            .Top = node["top"].Float(1, 4.2f),
            .Colour = node["colour"].Colour(),
            .Band = node["band"].Colour()};
}

void ReadHull(const Sheet& sheet, Design& design) {
    const Vec3 size = sheet["size"].Vector3();
    design.Length = size.x;
    design.Width = size.y;
    design.Height = size.z;
    for (float fromNose : sheet["axles"].Floats()) {
        // The file counts from the nose, while the design keeps z. NoseZ depends on Length, set
        // above, and on the cargo: at a length of 4 an axle 0.8 behind the nose lies at z = 1.2,
        // and with 6 m of cargo at 4.2. The file's order is kept, so it must list the front axle
        // first.
        design.Axles.push_back(design.NoseZ() - fromNose);
    }
    // The skirts reach from the first axle to the second without a check of their own.
    if (design.Axles.size() < 2) {
        sheet["axles"].Fail("needs at least two axles");
    }
    design.Sill = sheet["floor"].Vector3().y;
    design.Waist = sheet["waist"].Or(0.0f);
    design.Bulge = sheet["bulge"].Or(0.0f);
    design.ArchGap = sheet["arch"].Vector2().x;
    design.ArchLip = sheet["arch"].Vector2().y;
    design.ArchCoat = Coat::Read(sheet["arch_coat"]);
    design.Belt = ReadCurve(sheet["belt"]);
    design.Crown = ReadCurve(sheet["crown"]);
    design.Flank = ReadProfile(sheet["profiles"].Items().at(1));
    design.Nose = ReadEnd(sheet, true);
    design.Tail = ReadEnd(sheet, false);
}

void ReadDressing(const Sheet& sheet, Design& design) {
    design.Wing = ReadWing(sheet["wing"]);
    design.SideFittings = ReadFittings(sheet, "side");
    design.TopFittings = ReadFittings(sheet, "top");
    design.Exhausts = sheet["exhausts"].Floats();
    const Vec3 pipe = sheet["pipe"].Vector3();
    design.ExhaustSize = Vec2{pipe};
    design.ExhaustHeight = pipe.z;
    if (const DataNode stripe = sheet["stripe"]) {
        design.Stripe = stripe["edges"].Vector2();
        design.StripeCoat = Coat::Read(stripe["coat"]);
    }
    design.Upholstery = Coat::Read(sheet["upholstery"]);
    design.Extras = sheet["extras"].Texts();
    for (const DataNode& colour : sheet["colours"].Items()) {
        design.Colours.push_back(colour.Colour());
    }
}

} // namespace

Design Design::Load(const std::string& name) {
    const Sheet sheet(name);
    Design design;
    if (sheet["cargo"]) {
        design.Cargo = ReadCargo(sheet["cargo"]);
    }
    if (sheet["cabin"]) {
        design.Cabin = ReadCabin(sheet);
    }
    design.Wheel = ReadWheel(sheet);
    ReadHull(sheet, design);
    ReadDressing(sheet, design);
    return design;
}

std::vector<std::string> Design::Names(const std::string& folder) {
    std::vector<std::string> names;
    // The directory comes in no fixed order, hence the sort. A name is the file's stem without its
    // folder, so Load needs the folder put back in front: Van.toml in cars is loaded as cars/Van.
    for (const auto& file : std::filesystem::directory_iterator(Files::Asset("shapes/" + folder))) {
        names.push_back(file.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

} // namespace vx

/*
 * Reads the car and career tables and writes each row into its record. An edition is a chain of
 * changes: EditionChain puts the chosen one first and its bases after it, Row looks a figure up
 * along that chain and ends at the main table, and EditionPrice searches the same chain for a
 * price band. The career's edition can depend on the version that the player first played, so
 * PlayerData must hold it before the stages are built.
 */
#include "player/ContentTables.h"

#include "engine/storage/DataFile.h"
#include "foundation/config/Switches.h"
#include "player/PlayerData.h"

#include <algorithm>

namespace vx::ContentTables {

namespace {

/// An edition, then the one that it is based on, and so on; empty for the main table.
std::vector<DataNode> EditionChain(const DataNode& file, std::string name) {
    std::vector<DataNode> chain;
    // If B is based on A, the chain of B is B, A. This order is what lets the nearer edition win.
    while (!name.empty()) {
        const DataNode edition = file["editions"][name];
        if (!edition) {
            edition.Fail("is missing");
        }
        chain.push_back(edition);
        name = edition["based_on"].Or("");
    }
    return chain;
}

/// A row of a main table, seen through the editions' changes to it.
class Row {
public:
    Row(const DataNode& row, const std::string& name, const std::vector<DataNode>& editions) {
        for (const DataNode& edition : editions) {
            if (edition["changes"] && edition["changes"][name]) {
                mLayers.push_back(edition["changes"][name]);
            }
        }
        mLayers.push_back(row);
    }

    DataNode operator[](std::string_view key) const {
        // If an edition changes only the price, that comes from the edition and the rest from the
        // main row. A key that no layer has is looked up in the main row.
        const auto holder = std::ranges::find_if(mLayers, [key](const DataNode& layer) { return bool(layer[key]); });
        return (holder == mLayers.end() ? mLayers.back() : *holder)[key];
    }

private:
    // Nearest edition first and the main row last, so it is never empty.
    std::vector<DataNode> mLayers;
};

VehicleInfo& MakeCar(const DataNode& node, const std::vector<DataNode>& editions) {
    node.AllowOnly({"key", "id", "price", "upgrade", "tier", "body", "rim", "videos", "owned"});
    // Read from the node itself, since the key is what finds the editions' changes.
    const std::string key = node["key"].Text();
    const Row row(node, key, editions);
    VehicleInfo* car = VehicleInfo::CreateVehicleInfoInstance(key, row["id"].Int(0));
    if (!car) {
        node["key"].Fail("is empty");
    }
    car->Price.Set(row["price"].Int());
    car->UpgradeCost.Set(row["upgrade"].Int(0));
    car->Tier = row["tier"].Int(0);
    car->DefaultBodyColorThumbPos = row["body"].Vector2();
    car->DefaultRimColorThumbPos = row["rim"].Vector2();
    car->SetTestModeRequiredAd(row["videos"].Or(0));
    // Only ever gives the car: a row without the mark must not take away one that the player owns
    // already.
    if (row["owned"].Or(false)) {
        car->Owned.Set(true);
    }
    return *car;
}

CarrierInfo& MakeStage(const DataNode& node, const std::string& name, int number,
                       const std::vector<DataNode>& editions) {
    using Type = CarrierInfo::ECarrierInfoType;
    node.AllowOnly(
        {"id", "goal", "time", "count", "distance", "road", "light", "ways", "price", "bonus", "early", "rating"});
    const Row row(node, name, editions);
    // The id ends the stage's save keys, so a stage that moves to another number must keep its id
    // to keep its result. The name is never empty here, so there is a record to refer to.
    CarrierInfo& stage = *CarrierInfo::CreateCarrierInfoInstance(name, number, row["id"].Int(0));
    // The table's word for eTime is "distance".
    stage.Type = row["goal"].Choice<Type>({{"checkpoints", Type::eCheckPoint},
                                           {"distance", Type::eTime},
                                           {"overtakes", Type::eOvertake},
                                           {"points", Type::ePointBased}});
    stage.Time = row["time"].Int(1);
    stage.Count = row["count"].Int(1);
    stage.Distance = row["distance"].Int(1);
    stage.LevelType = row["road"].Choice<const char*>({{"City", "City"}, {"Desert", "Desert"}, {"Highway", "Highway"}});
    stage.TimeOfDayType = row["light"].Choice<int>({{"morning", 1}, {"evening", 2}, {"midnight", 3}});
    stage.WayType = row["ways"].Int(1, 2);
    stage.SetPrices(row["price"].Int(0), row["bonus"].Int(0), row["early"].Int(0), false);
    stage.PerformanceRating = row["rating"].Int(0);
    return stage;
}

/// From the first edition with a band that covers the stage.
std::optional<int> EditionPrice(const std::vector<DataNode>& editions, int number) {
    for (const DataNode& edition : editions) {
        for (const DataNode& band : edition["prices"].Items()) {
            const std::vector<DataNode> figures = band.Items();
            if (figures.size() != 3) {
                band.Fail("needs a first stage, a last stage and a price");
            }
            if (number >= figures[0].Int() && number <= figures[1].Int()) {
                // With a band of 1, 10, 5 and a unit of 100, stages 1 to 10 cost 500 each. The
                // unit is that of the edition holding the band, which may be a base of the chosen
                // one.
                return figures[2].Int(0) * edition[Config::Game::IsYoutube() ? "video_site_unit" : "unit"].Or(1);
            }
        }
    }
    return std::nullopt;
}

// Two editions keep their earlier prices for those who began before these versions.
std::string NameOf(CareerEdition edition) {
    constexpr int SecondRepriced = 152;
    constexpr int IosRepriced = 104;
    // A player who began with version 151 gets "SecondEarly", and one who began with 152 gets
    // "Second".
    const int firstVersion = PlayerData::Instance().FirstPlayedVersion.Get();
    switch (edition) {
    case CareerEdition::eWebGL: return "WebGL";
    case CareerEdition::eWebGL2: return "WebGL2";
    case CareerEdition::eSecond: return firstVersion < SecondRepriced ? "SecondEarly" : "Second";
    case CareerEdition::eIos: return firstVersion < IosRepriced ? "IosEarly" : "Ios";
    case CareerEdition::eMain: break;
    }
    return "";
}

} // namespace

std::vector<std::string> CreateVehicleDatabase(CarEdition edition) {
    // In the order of CarEdition, whose value is the index; the empty name means the main table
    // alone.
    constexpr std::array Names{"", "FullPrice", "WebGL", "WebGLReducedPrice", "WebGLWithoutClassics"};
    const DataNode file = DataFile::Load("tables/cars.toml");
    const std::vector<DataNode> editions = EditionChain(file, Names.at(size_t(edition)));

    std::vector<std::string> keys;
    for (const DataNode& row : file["cars"].Items()) {
        MakeCar(row, editions);
        keys.push_back(row["key"].Text());
    }
    // Only the chosen edition is asked, not its bases. The car's key is not added to the returned
    // ones.
    if (!editions.empty() && editions.front()["event_car"]) {
        CreateEventCar();
    }
    return keys;
}

void CreateEventCar() {
    const DataNode file = DataFile::Load("tables/cars.toml");
    VehicleInfo& car = MakeCar(file["editions"]["WebGLReducedPrice"]["event_car"], {});
    car.Owned.Set(false);
    car.EventMode = true;
}

void CreateCarrierModeDatabase(CareerEdition edition) {
    const DataNode file = DataFile::Load("tables/career.toml");
    const std::vector<DataNode> editions = EditionChain(file, NameOf(edition));
    MakeStage(file["tutorial"], CarrierInfo::InitialName, CarrierInfo::InitialIndex, editions);

    CarrierInfo* previous = nullptr;
    for (const DataNode& row : file["stages"].Items()) {
        // Numbers follow the order of the rows, and names follow the numbers: the third row is
        // "LEVEL 3". A row put in between therefore shifts the names by which editions change the
        // later stages.
        const int number = previous ? previous->Index + 1 : 1;
        CarrierInfo& stage = MakeStage(row, "LEVEL " + std::to_string(number), number, editions);
        // A price band overrides the price from the row and its changes; where no band covers the
        // stage, that price stays.
        stage.Price = EditionPrice(editions, number).value_or(stage.Price);
        // Links the stage to the one before, null for the first, and in the same step makes it the
        // previous one for the next row.
        stage.SetPrev(std::exchange(previous, &stage));
    }
}

} // namespace vx::ContentTables

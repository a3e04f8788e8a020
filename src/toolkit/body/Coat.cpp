/*
 * Looks a coat up by name and turns its entry into a colour, a finish and the car part it belongs
 * to; Read checks the name first, so that a failure is reported on the value that gave it.
 */
#include "toolkit/body/Coat.h"

#include "engine/storage/DataFile.h"

namespace vx {

namespace {

DataNode Entry(std::string_view name) { return DataFile::Load("shapes/parts/coats.toml")[name]; }

} // namespace

Coat Coat::Named(std::string_view name) {
    const DataNode entry = Entry(name);
    entry.AllowOnly({"colour", "gloss", "metal", "glow", "part"});
    Coat coat{.Colour = entry["colour"].Colour(),
              .Finish = {.Gloss = entry["gloss"].Or(0.0f),
                         .Metal = entry["metal"].Or(0.0f),
                         .Emission = entry["glow"].Or(0.0f)}};
    if (entry["part"]) {
        coat.Part = entry["part"].Choice<CarPart>(
            {{"paint", CarPart::ePaint}, {"head", CarPart::eHeadLamps}, {"tail", CarPart::eTailLamps}});
    }
    // Tint follows from the part, so it is set once Part is known; the default, eTrim, gives 0.
    coat.Finish.Tint = coat.Part == CarPart::ePaint ? 1.0f : 0.0f;
    return coat;
}

Coat Coat::Read(const DataNode& name) {
    if (!Entry(name.Text())) {
        name.Fail("names no coat");
    }
    return Named(name.Text());
}

} // namespace vx

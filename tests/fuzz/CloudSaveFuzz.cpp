// No cloud save, however damaged, leaves the player with a car or stage that does not exist, or unable to save again.
#include "fuzz/FuzzEngine.h"
#include "player/PlayerData.h"
#include "player/cloud/CloudSave.h"
#include "player/cloud/SerializableDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vx;
    Fuzz::StartEngine();
    const std::string input(reinterpret_cast<const char*>(data), size);
    SerializableDictionary::GenerateBuffersFromByteArray(input);
    CloudSave::FormatSavedToCloudDateForDisplay(input);

    // Read as text, the input reaches the entries far more often; the second form aims it at a value that is checked.
    for (const std::string& text : {input, "9hx57Ds@" + input + "%s;11tvgsv@" + input + "%s;"}) {
        if (const std::string bytes = SerializableDictionary::ToUtf16(text); CloudSave::SetSaveGameData(bytes)) {
            CloudSave::BuildSaveMetaFromBytes(bytes);
            Fuzz::Require(VehicleInfo::GetVehicleInfoByName(PlayerData::Instance().SelectedVehicleName.Get()));
            Fuzz::Require(CarrierInfo::GetCarrierInfoByName(PlayerData::Instance().SelectedCarrierStage.Get()));
        }
    }
    SerializableDictionary::Writer writer;
    writer.AddFormatVersionToStringBuffer();
    writer.AddToStringBuffer("PlayerName", input);
    writer.AddChecksumToStringBuffer();
    Fuzz::Require(
        SerializableDictionary::GenerateBuffersFromByteArray(writer.GetByteArrayAndClearBuffers()).has_value());
    return 0;
}

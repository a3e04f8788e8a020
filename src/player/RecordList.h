// Records that are found by name and listed in the order of their making, for one run.
#pragma once

#include "engine/core/Log.h"
#include "foundation/PerRun.h"
#include "foundation/QIVUtils.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace vx {

template <class Record> class RecordList : public QIVSingletone<RecordList<Record>> {
public:
    Record* Find(std::string_view name) const {
        const auto found = mByName.find(name);
        return found == mByName.end() ? nullptr : found->second;
    }
    /// Saves the record's name too. One that is not listed can only be found.
    Record& Add(const std::string& name, int persistantDataIndex, bool isListed = true) {
        Record& record = mRecords.emplace_back(persistantDataIndex);
        record.Name.Set(name);
        mByName[name] = &record;
        if (isListed) {
            mListed.push_back(&record);
        }
        return record;
    }
    const std::vector<Record*>& Listed() const { return mListed; }

private:
    std::deque<Record> mRecords;
    std::map<std::string, Record*, std::less<>> mByName;
    std::vector<Record*> mListed;
};

/// The debug line of a look-up by name or number that found no record. The stages' look-ups have always named the
/// cars' one in it.
inline void LogRecordNotFound(std::string_view what, std::string_view which) {
    QIVUtils::Log(fmt::format("{}: {} is not found, VehicleInfo.GetVehicleInfoByName ", what, Log::Quote(which)));
}

} // namespace vx

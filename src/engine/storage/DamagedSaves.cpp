#include "engine/storage/DamagedSaves.h"

#include "engine/storage/Files.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace vx {

namespace fs = std::filesystem;

namespace {

/// How many damaged files are kept aside, the newest.
constexpr int KeptDamage = 3;
/// Past this, the damaged files kept aside are numbered from 1 again.
constexpr int64_t LargestDamageNumber = std::numeric_limits<int>::max();

fs::path DamagePath(const fs::path& folder, int64_t number) {
    return folder / fmt::format("preferences.damaged-{}.db", number);
}

/// The numbers of the damaged files kept aside, in ascending order.
std::vector<int64_t> DamageNumbers(const fs::path& folder) {
    constexpr std::string_view Start = "preferences.damaged-";
    constexpr std::string_view End = ".db";
    std::vector<int64_t> numbers;
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(Start) || !name.ends_with(End) || name.size() <= Start.size() + End.size() ||
            name[Start.size()] == '0') {
            continue;
        }
        const char* first = name.data() + Start.size();
        const char* last = name.data() + name.size() - End.size();
        int64_t number = 0;
        if (const auto [end, error] = std::from_chars(first, last, number);
            error == std::errc() && end == last && number > 0 && number <= LargestDamageNumber) {
            numbers.push_back(number);
        }
    }
    std::ranges::sort(numbers);
    return numbers;
}

/// Moves a file with its journal, if it has one.
void Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
    std::error_code noJournal;
    fs::rename(from.string() + "-journal", to.string() + "-journal", noJournal);
}

} // namespace

fs::path DamagedSaves::SetAside(const fs::path& file) const {
    const fs::path folder = mSave.parent_path();
    std::vector<int64_t> numbers = DamageNumbers(folder);
    // A start killed after keeping the file aside keeps it again at the next: once is enough.
    for (const int64_t number : numbers) {
        std::error_code unlike;
        if (const fs::path kept = DamagePath(folder, number); fs::equivalent(file, kept, unlike)) {
            return kept;
        }
    }
    // The kept files are numbered from 1 again, in their order, before the numbers run out.
    if (!numbers.empty() && numbers.back() == LargestDamageNumber) {
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (numbers[i] != int64_t(i) + 1) {
                Rename(DamagePath(folder, numbers[i]), DamagePath(folder, int64_t(i) + 1));
            }
        }
        numbers = DamageNumbers(folder);
    }
    // After the newest, so that the oldest are the ones with the lowest numbers. Nothing that stands under a name is
    // written over, not even a link that leads nowhere.
    fs::path aside;
    for (int64_t number = numbers.empty() ? 1 : numbers.back() + 1;
         aside.empty() || Files::TypeOf(aside) != fs::file_type::not_found; ++number) {
        aside = DamagePath(folder, number);
    }
    // A second name for the damaged file, so that the main name can then be replaced in one step.
    std::error_code noLinks;
    fs::create_hard_link(file, aside, noLinks);
    if (noLinks) {
        fs::copy_file(file, aside);
    }
    if (file != mSave) {
        return aside;
    }
    // The journal belongs to the damaged file: beside the copy's twin, SQLite would play it into that.
    const fs::path journal = mSave.string() + "-journal";
    std::error_code noJournal;
    fs::rename(journal, aside.string() + "-journal", noJournal);
    if (noJournal && Files::TypeOf(journal) != fs::file_type::not_found) {
        fs::remove(journal);
    }
    return aside;
}

std::optional<fs::path> DamagedSaves::NewestGame() const {
    const std::vector<int64_t> numbers = DamageNumbers(mSave.parent_path());
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
        if (fs::path kept = DamagePath(mSave.parent_path(), *number); JudgeAt(kept) == Holds::eTheGame) {
            return kept;
        }
    }
    return std::nullopt;
}

void DamagedSaves::ForgetOld(bool isSaveSound) const {
    const std::vector<int64_t> numbers = DamageNumbers(mSave.parent_path());
    bool isNewestGameSeen = false;
    for (size_t fromNewest = 0; fromNewest < numbers.size(); ++fromNewest) {
        const fs::path kept = DamagePath(mSave.parent_path(), numbers[numbers.size() - 1 - fromNewest]);
        const Holds holds = JudgeAt(kept);
        const bool isNewestGame = holds == Holds::eTheGame && !std::exchange(isNewestGameSeen, true);
        const bool isGame = holds == Holds::eAGame || (holds == Holds::eTheGame && (isNewestGame || !isSaveSound));
        if (fromNewest < size_t(KeptDamage) || isGame) {
            continue;
        }
        std::error_code ignored;
        fs::remove(kept.string() + "-journal", ignored);
        fs::remove(kept, ignored);
    }
}

DamagedSaves::Holds DamagedSaves::JudgeAt(const fs::path& file) const {
    // A pipe or a device under the name would hold the game up.
    return Files::TypeOf(file) == fs::file_type::regular ? mJudge(file) : Holds::eNothing;
}

} // namespace vx

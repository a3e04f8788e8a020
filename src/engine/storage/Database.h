// An SQLite file. Values reach a statement only as bound parameters. Use each connection from one thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace vx {

class Database {
public:
    using Blob = std::vector<uint8_t>;
    using Value = std::variant<std::monostate, int64_t, double, std::string, Blob>;
    using Row = std::vector<Value>;

    /// What every operation throws.
    struct Error : std::runtime_error {
        Error(const std::string& what, bool isDamage) : std::runtime_error(what), IsDamage(isDamage) {}

        bool IsDamage; ///< The file is not a sound database, as opposed to full, locked or read-only.
    };

    /// A file that is read only is read as it stands, without the journal or the lock of a file in use.
    enum class Access { eReadWrite, eReadOnly };

    /// Opens the file, or creates it unless it is to be read only.
    explicit Database(const std::filesystem::path& file, Access access = Access::eReadWrite);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one statement, with a value for each '?', and returns its rows.
    std::vector<Row> Run(const char* sql, const Row& parameters = {});
    /// Keeps all of the work or, if it throws, none of it.
    void Transaction(const std::function<void()>& work);
    /// The longest path, in bytes, of a file that the database opens.
    static size_t LongestPath();

private:
    void Check(int status) const;

    sqlite3* mConnection = nullptr;
    std::string mName;
};

} // namespace vx

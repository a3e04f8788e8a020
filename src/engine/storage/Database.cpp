/*
 * Runs SQL through SQLite's C interface and turns its result codes into Database::Error. Run
 * prepares, binds, steps and finalizes one statement per call, with Bind and Column carrying the
 * values in and out, and Transaction wraps a series of such calls. Check decides from the result
 * code whether a failure counts as damage to the file.
 */
#include "engine/storage/Database.h"

#include "engine/storage/Files.h"

#include <cctype>
#include <fmt/format.h>
#include <memory>
#include <sqlite3.h>
#include <string_view>

namespace vx {

namespace {

constexpr int LockWaitMilliseconds = 2000;

// SQLITE_STATIC makes SQLite keep the pointer and copy nothing, so the value must stay unchanged
// while the statement uses it; Run's parameters outlive its statement.
int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (const auto* blob = std::get_if<Database::Blob>(&value)) {
        // An empty vector may give a null pointer, which SQLite would bind as NULL; a zeroblob of
        // length 0 stays a blob.
        return blob->empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                             : sqlite3_bind_blob64(statement, index, blob->data(), blob->size(), SQLITE_STATIC);
    }
    return sqlite3_bind_null(statement, index);
}

Database::Value Column(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    switch (type) {
    case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_NULL: return {};
    default: break;
    }
    // An empty blob comes as a null pointer with 0 bytes, which makes an empty range.
    const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
    const uint8_t* last = first + sqlite3_column_bytes(statement, column);
    return type == SQLITE_TEXT ? Database::Value(std::string(first, last)) : Database::Blob(first, last);
}

/// A file to be read as it stands: SQLite then looks for no journal beside it, nor takes a lock.
std::string Unchanging(const std::filesystem::path& file) {
    // A '?', '#' or '%' in the path would be read as URI syntax, so "/a b?" becomes
    // "file:/a%20b%3F?immutable=1".
    std::string address = "file:";
    for (const char byte : file.native()) {
        if (std::isalnum(static_cast<unsigned char>(byte)) != 0 ||
            std::string_view("/-._~").find(byte) != std::string_view::npos) {
            address += byte;
        } else {
            address += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return address + "?immutable=1";
}

} // namespace

Database::Database(const std::filesystem::path& file, Access access) : mName(Files::Quoted(file)) {
    const bool isRead = access == Access::eReadOnly;
    const int flags = isRead ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int status = sqlite3_open_v2(isRead ? Unchanging(file).c_str() : file.c_str(), &mConnection, flags, nullptr);
    if (status != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and the destructor does
        // not run after a constructor throws.
        sqlite3_close(mConnection);
        throw Error(mName + ": " + sqlite3_errstr(status), false);
    }
    sqlite3_busy_timeout(mConnection, LockWaitMilliseconds);
}

Database::~Database() { sqlite3_close(mConnection); }

size_t Database::LongestPath() { return size_t(sqlite3_vfs_find(nullptr)->mxPathname); }

std::vector<Database::Row> Database::Run(const char* sql, const Row& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(mConnection, sql, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (size_t i = 0; i < parameters.size(); ++i) {
        Check(Bind(prepared, int(i) + 1, parameters[i]));
    }
    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.push_back(Column(prepared, column));
        }
    }
    Check(status);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at once, so any wait for another connection comes before the
    // work.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Not through Run, whose own error would replace the one being rethrown.
        sqlite3_exec(mConnection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    // SQLITE_ERROR, as for a missing table, counts as damage; SQLITE_BUSY, once the lock wait has
    // run out, does not.
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw Error(mName + ": " + sqlite3_errmsg(mConnection),
                    status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR);
    }
}

} // namespace vx

/*
 * Asks SQLite which page is the root of the index on the preferences table, closes the database,
 * then overwrites the key on that page as raw bytes in the file.
 */
#include "support/StoreFiles.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kolbrix {

void TamperWithTheIndexOfKeys(const std::string& path, const std::string& from, const std::string& to) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema "
                       "WHERE type = 'index' AND tbl_name = 'preferences'",
                       -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW) << path;
    const auto pageSize = static_cast<std::size_t>(sqlite3_column_int(statement, 1));
    const auto page = static_cast<std::size_t>(sqlite3_column_int(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(database);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    // Pages count from 1, so page 3 of 4096 bytes spans offsets 8192 to 12287. A missing key gives
    // npos, which fails the next check too.
    const std::size_t at = content.find(from, (page - 1) * pageSize);
    ASSERT_LT(at, page * pageSize) << "the key is on the index's page";
    file.clear();
    file.seekp(static_cast<std::streamoff>(at));
    // Overwrites in place without shifting what follows, so `to` must be as long as `from`.
    file << to;
}

}  // namespace kolbrix

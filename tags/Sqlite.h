#pragma once
// A thin hold on SQLite's C interface: a connection and its prepared statements, each closed
// with its owner, and every failure thrown as a SqliteError that keeps SQLite's result code.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvan {

struct SqliteError : std::runtime_error {
  SqliteError(int resultCode, const std::string& message, int errorNumber = 0)
      : std::runtime_error(message), code(resultCode), systemError(errorNumber) {}
  int code;         // SQLite's primary result code (SQLITE_FULL, SQLITE_READONLY, ...)
  int systemError;  // the errno of a failed system call behind it, or 0
  // Whether the file is no database or a damaged one.
  bool Damaged() const;
};

class Statement;

class Database {
 public:
  // Opens (creating when missing unless `readOnly`) the database `file`.
  Database(const std::filesystem::path& file, bool readOnly);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs statements that return no rows.
  void Execute(std::string_view sql);
  // The first column of the first row of `sql` as an integer (0 when it gives none).
  std::int64_t Integer(std::string_view sql);
  // The first column of the first row of `sql` as text (empty when it gives none).
  std::string Text(std::string_view sql);
  sqlite3* Handle() const { return db_; }
  // Throws the connection's last error unless `code` is SQLITE_OK, SQLITE_ROW or SQLITE_DONE.
  void Check(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(Database& db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1; text and blobs are copied.
  Statement& Bind(int i, std::string_view text);
  Statement& Bind(int i, std::span<const unsigned char> blob);
  Statement& Bind(int i, std::int64_t value);
  // The next row: false when there is none. Reset() makes the statement ready to run again.
  bool Step();
  void Reset();
  // Runs a statement that returns no rows, then resets it.
  void Run();

  std::string_view TextAt(int column) const;
  std::span<const unsigned char> BlobAt(int column) const;
  std::int64_t IntegerAt(int column) const;

 private:
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// One transaction that takes the write lock at once (BEGIN IMMEDIATE): rolled back unless
// Commit() was reached.
class WriteTransaction {
 public:
  explicit WriteTransaction(Database& db);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace quorvan

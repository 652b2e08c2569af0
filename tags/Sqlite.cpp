/*
 * Turns calls into SQLite's C interface into C++ objects that release their handles and throw on
 * failure. Result codes pass through Database::Check, which lets the three success codes by and
 * throws SqliteError for the rest. A Statement borrows its Database by reference, so the
 * connection must outlive it.
 */
#include "Sqlite.h"

#include <sqlite3.h>

#include "system/Utf8Path.h"

namespace quorvan {

bool SqliteError::Damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

Database::Database(const std::filesystem::path& file, bool readOnly) {
  const int flags =
      (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(Utf8Text(file).c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // SQLite may hand back a connection even when opening fails; its message is copied before the
    // close frees it. The destructor does not run after a throwing constructor, so the close
    // belongs here.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(code & 0xFF, message);
  }
  sqlite3_extended_result_codes(db_, 0);
}

Database::~Database() { sqlite3_close_v2(db_); }

void Database::Check(int code) const {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  // The low byte is the primary code that callers compare with: 1544 (SQLITE_READONLY_DIRECTORY)
  // becomes 8 (SQLITE_READONLY).
  throw SqliteError(code & 0xFF, sqlite3_errmsg(db_), sqlite3_system_errno(db_));
}

void Database::Execute(std::string_view sql) {
  // sqlite3_exec needs a terminated string, which a view does not promise. It runs every statement
  // in the text, as the migrations need.
  const std::string text(sql);
  Check(sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Database::Integer(std::string_view sql) {
  Statement s(*this, sql);
  return s.Step() ? s.IntegerAt(0) : 0;
}

std::string Database::Text(std::string_view sql) {
  Statement s(*this, sql);
  return s.Step() ? std::string(s.TextAt(0)) : std::string();
}

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
  // Only the first statement in `sql` is compiled.
  db_.Check(sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int i, std::string_view text) {
  db_.Check(sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
  return *this;
}

Statement& Statement::Bind(int i, std::span<const unsigned char> blob) {
  db_.Check(sqlite3_bind_blob(stmt_, i, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT));
  return *this;
}

Statement& Statement::Bind(int i, std::int64_t value) {
  db_.Check(sqlite3_bind_int64(stmt_, i, value));
  return *this;
}

bool Statement::Step() {
  const int code = sqlite3_step(stmt_);
  db_.Check(code);
  return code == SQLITE_ROW;
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

void Statement::Run() {
  const int code = sqlite3_step(stmt_);
  // Reset before the check, so that the statement can be bound again even after a failure;
  // bindings stay until replaced.
  sqlite3_reset(stmt_);
  db_.Check(code);
}

std::string_view Statement::TextAt(int column) const {
  // The text is fetched before its length, which then counts UTF-8 bytes. The view lasts only
  // until the next step, reset or finalize; NULL gives an empty one.
  const auto* text = sqlite3_column_text(stmt_, column);
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

std::span<const unsigned char> Statement::BlobAt(int column) const {
  const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
  return {blob, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

std::int64_t Statement::IntegerAt(int column) const { return sqlite3_column_int64(stmt_, column); }

WriteTransaction::WriteTransaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

WriteTransaction::~WriteTransaction() {
  // Calls SQLite directly because Execute could throw from a destructor.
  if (open_) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteTransaction::Commit() {
  // If this throws, `open_` stays true and the destructor rolls back.
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace quorvan

/*
 * Works through bare library and system calls; a failed open, read or write shows in the result.
 */
#include "Baselines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <benchmark/benchmark.h>

namespace quorvan::bench {

void ImageMemcpy::operator()() {
  std::memcpy(into_.data(), from_.data(), from_.size());
  // Keeps the compiler from dropping a copy whose result nobody reads.
  benchmark::ClobberMemory();
}

std::vector<Byte> PlainRead(const std::filesystem::path& file) {
  std::vector<Byte> bytes(std::filesystem::file_size(file));
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return {};
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
  std::fclose(in);
  if (got != bytes.size()) bytes.clear();
  return bytes;
}

bool PlainWrite(const std::filesystem::path& file, std::span<const Byte> bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  while (ok && !bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    ok = n > 0;
    // A write may take only part: after 4096 of 10000 bytes, 5904 remain.
    if (ok) bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  // Standing left of `ok`, fsync and close run even after a failed write.
  ok = ::fsync(fd) == 0 && ok;
  return ::close(fd) == 0 && ok;
}

}  // namespace quorvan::bench

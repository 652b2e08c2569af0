/*
 * Hashes a run of bytes to 128 bits by folding 64-byte stripes into four 64-bit lanes, then one
 * zero-padded last stripe, and mixing the lanes with the length and the seed. The switch for equal
 * fingerprints is only stored and read back here: HashBytes does not consult it, so its callers
 * have to. It is atomic, so threads may read it while another sets it.
 */
#include "SoundHash.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

namespace quorvan {
namespace {

std::atomic<bool> equalPrints{false};

constexpr std::uint64_t kKeys[8] = {0x9E3779B97F4A7C15, 0xC2B2AE3D27D4EB4F, 0x165667B19E3779F9, 0xD6E8FEB86659FD93,
                                    0xA0761D6478BD642F, 0xE7037ED1A0B428DB, 0x8EBC6AF09C88C6E3, 0x589965CC75374CC3};

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
  __extension__ using Wide = unsigned __int128;  // GCC's and Clang's 128-bit integer
  const Wide product = static_cast<Wide>(a) * b;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

std::uint64_t Load64(const Byte* p) {
  std::uint64_t v;
  // Copied because `p` need not be aligned for a 64-bit load; the value takes the machine's byte
  // order.
  std::memcpy(&v, p, sizeof v);
  return v;
}

// One 64-byte stripe into the four lanes.
void Stripe(std::uint64_t (&lane)[4], const Byte* p) {
  for (int i = 0; i < 4; ++i) {
    // The rotation makes the order of the stripes count: with a plain sum, two swapped stripes
    // would leave the lanes equal.
    lane[i] = std::rotl(lane[i], 29) + Mix(Load64(p + 16 * i) ^ kKeys[i], Load64(p + 16 * i + 8) ^ kKeys[i + 4]);
  }
}

}  // namespace

SoundFingerprint HashBytes(std::span<const Byte> bytes, std::uint64_t seed) {
  std::uint64_t lane[4] = {seed ^ kKeys[0], seed ^ kKeys[1], seed ^ kKeys[2], seed ^ kKeys[3]};
  const Byte* p = bytes.data();
  std::size_t left = bytes.size();
  for (; left >= 64; left -= 64, p += 64) Stripe(lane, p);
  // At most 63 bytes are left, so the last byte is free for their count. This stripe is mixed in
  // even when nothing is left: 130 bytes make two full stripes and a tail whose last byte is 2.
  Byte tail[64] = {};
  std::copy_n(p, left, tail);
  tail[63] = static_cast<Byte>(left);  // a tail of zero bytes differs from a shorter one
  Stripe(lane, tail);
  const std::uint64_t length = bytes.size();
  const std::uint64_t a = Mix(lane[0] ^ length, lane[1] ^ kKeys[5]);
  const std::uint64_t b = Mix(lane[2] ^ kKeys[6], lane[3] ^ length);
  return {Mix(a ^ kKeys[7], b ^ seed), Mix(a + kKeys[4], std::rotl(b, 31) ^ kKeys[2])};
}

void ForceEqualFingerprints(bool on) { equalPrints = on; }
bool FingerprintsForcedEqual() { return equalPrints; }

}  // namespace quorvan

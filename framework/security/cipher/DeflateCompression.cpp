/*
 * Turns text into compressed Base64 text and back. Compress deflates and then encodes; Decompress
 * decodes and then inflates, and reports bad input at either step as a CompressionError.
 */
#include "framework/security/cipher/DeflateCompression.h"

#include <zlib.h>

#include "framework/security/cipher/Base64.h"

namespace MyManager::Security::Cipher {
namespace {
// A negative value makes zlib use raw deflate data without header or checksum. Both directions
// must use the same setting.
constexpr int kRawWindowBits = -15;
constexpr size_t kChunk = 16 * 1024;
}  // namespace

std::string DeflateCompression::DeflateBytes(std::string_view bytes) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw CompressionError("deflateInit2 failed");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete.
    out.resize(deflateBound(&zs, static_cast<uLong>(bytes.size())));
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    size_t written = out.size() - zs.avail_out;
    // Frees zlib's state before the check below can throw.
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw CompressionError("deflate did not finish");
    out.resize(written);
    return out;
}

std::string DeflateCompression::InflateBytes(std::string_view bytes) {
    z_stream zs{};
    if (inflateInit2(&zs, kRawWindowBits) != Z_OK) throw CompressionError("inflateInit2 failed");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char buffer[kChunk];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = kChunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buffer, kChunk - zs.avail_out);
        // Checked after each chunk, so output passes the limit by at most one chunk before it is
        // refused, however far the input would expand.
        if (out.size() > kMaxInflatedSize) {
            inflateEnd(&zs);
            throw CompressionError(kTooLarge);
        }
        // No progress and not at the end: the input stopped early (a torn file).
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) break;
    }
    // Bytes left over after the end of the stream make the input invalid too.
    bool complete = rc == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    if (!complete) throw CompressionError(kBadStream);
    return out;
}

std::string DeflateCompression::Compress(const std::string& uncompressedString) {
    // Empty text stays empty instead of becoming an encoded empty stream; Decompress mirrors this.
    if (uncompressedString.empty()) return uncompressedString;
    return Base64::Encode(DeflateBytes(uncompressedString));
}

std::string DeflateCompression::Decompress(const std::string& compressedString) {
    if (compressedString.empty()) return compressedString;
    auto bytes = Base64::Decode(compressedString);
    if (!bytes) throw CompressionError(kBadBase64);
    return InflateBytes(*bytes);
}

}  // namespace MyManager::Security::Cipher

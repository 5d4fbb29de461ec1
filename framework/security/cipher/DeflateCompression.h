#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace MyManager::Security::Cipher {

// Raw DEFLATE (no zlib or gzip header, no checksum) and its Base64 text form.
class DeflateCompression {
  public:
    // UTF-8 text -> Base64 of the raw DEFLATE stream; an empty text is returned unchanged.
    static std::string Compress(const std::string& uncompressedString);
    // The reverse; throws CompressionError for bad Base64 or a stream that does not inflate to its end.
    static std::string Decompress(const std::string& compressedString);

    static std::string DeflateBytes(std::string_view bytes);
    // Throws CompressionError unless the bytes are one complete raw DEFLATE stream.
    static std::string InflateBytes(std::string_view bytes);

    // Inflated records are small; this stops a hostile stream from filling memory.
    static constexpr size_t kMaxInflatedSize = 64u << 20;

    static constexpr const char* kBadBase64 = "DeflateCompression: text is not Base64";
    static constexpr const char* kBadStream = "DeflateCompression: not a complete raw DEFLATE stream";
    static constexpr const char* kTooLarge = "DeflateCompression: inflated data too large";
};

class CompressionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace MyManager::Security::Cipher

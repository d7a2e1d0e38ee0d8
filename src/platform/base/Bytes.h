#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes CopyBytes(ByteView bytes)
{
    return {bytes.begin(), bytes.end()};
}

// Reads little-endian values from bytes that can't be trusted. A read past the end gives zeros or nothing
// and fails the reader for good, so a whole record can be read before Ok() is asked once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_bytes{bytes} {}

    std::uint8_t UInt8() { return static_cast<std::uint8_t>(Number(1)); }
    std::uint16_t UInt16() { return static_cast<std::uint16_t>(Number(2)); }
    std::uint32_t UInt32() { return static_cast<std::uint32_t>(Number(4)); }
    std::uint64_t UInt64() { return Number(8); }
    std::int16_t Int16() { return static_cast<std::int16_t>(UInt16()); }
    std::int32_t Int32() { return static_cast<std::int32_t>(UInt32()); }
    std::int64_t Int64() { return static_cast<std::int64_t>(UInt64()); }
    double Double();

    ByteView Block(std::size_t size);
    ByteView Rest() { return Block(Remaining()); }
    // A text in a field of fixed size: up to its NUL, and at most size - 1 characters when that is missing.
    std::string Text(std::size_t size);
    // A text after its 32-bit length.
    std::string CountedText();

    void Skip(std::size_t size) { Block(size); }
    void Seek(std::size_t position);

    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }
    [[nodiscard]] bool Ok() const { return m_ok; }

private:
    std::uint64_t Number(std::size_t size);

    ByteView m_bytes;
    std::size_t m_position = 0;
    bool m_ok = true;
};

// Builds a record of little-endian values.
class ByteWriter {
public:
    void UInt8(std::uint8_t value) { m_bytes.push_back(value); }
    void UInt16(std::uint16_t value) { Number(value, 2); }
    void UInt32(std::uint32_t value) { Number(value, 4); }
    void UInt64(std::uint64_t value) { Number(value, 8); }
    void Int16(std::int16_t value) { UInt16(static_cast<std::uint16_t>(value)); }
    void Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }
    void Int64(std::int64_t value) { UInt64(static_cast<std::uint64_t>(value)); }
    void Double(double value);

    void Block(ByteView bytes);
    // A text in a field of fixed size: cut to size - 1 characters and filled with NULs.
    void Text(std::string_view text, std::size_t size);
    // A text after its 32-bit length.
    void CountedText(std::string_view text);
    void Fill(std::size_t count, std::uint8_t value = 0);
    // Fills with zeros until the record has this size.
    void PadTo(std::size_t size);
    // Replaces a word written earlier, such as a size or an offset that was not yet known.
    void PatchUInt32(std::size_t position, std::uint32_t value);

    std::size_t Size() const { return m_bytes.size(); }
    const Bytes& Data() const { return m_bytes; }
    Bytes Take() { return std::move(m_bytes); }

private:
    void Number(std::uint64_t value, std::size_t size);

    Bytes m_bytes;
};

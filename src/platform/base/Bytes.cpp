#include "platform/base/Bytes.h"

#include <bit>

namespace {
constexpr unsigned BITS_PER_BYTE = 8;
}

ByteView ByteReader::Block(std::size_t size)
{
    m_ok = m_ok && size <= Remaining();
    if (!m_ok)
        return {};
    const ByteView block = m_bytes.subspan(m_position, size);
    m_position += size;
    return block;
}

std::uint64_t ByteReader::Number(std::size_t size)
{
    std::uint64_t value = 0;
    unsigned shift = 0;
    for (const std::uint64_t byte : Block(size)) {
        value |= byte << shift;
        shift += BITS_PER_BYTE;
    }
    return value;
}

double ByteReader::Double()
{
    return std::bit_cast<double>(UInt64());
}

std::string ByteReader::Text(std::size_t size)
{
    const std::string_view field = AsText(Block(size)).substr(0, size - 1);
    return std::string{field.substr(0, field.find('\0'))};
}

std::string ByteReader::CountedText()
{
    return std::string{AsText(Block(UInt32()))};
}

void ByteReader::Seek(std::size_t position)
{
    m_ok = m_ok && position <= m_bytes.size();
    if (m_ok)
        m_position = position;
}

void ByteWriter::Number(std::uint64_t value, std::size_t size)
{
    for (; size > 0; --size, value >>= BITS_PER_BYTE)
        m_bytes.push_back(static_cast<std::uint8_t>(value));
}

void ByteWriter::Double(double value)
{
    UInt64(std::bit_cast<std::uint64_t>(value));
}

void ByteWriter::Block(ByteView bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Text(std::string_view text, std::size_t size)
{
    if (size == 0)
        return;
    const std::string_view kept = text.substr(0, size - 1);
    Block(AsBytes(kept));
    Fill(size - kept.size());
}

void ByteWriter::CountedText(std::string_view text)
{
    UInt32(static_cast<std::uint32_t>(text.size()));
    Block(AsBytes(text));
}

void ByteWriter::Fill(std::size_t count, std::uint8_t value)
{
    m_bytes.resize(m_bytes.size() + count, value);
}

void ByteWriter::PadTo(std::size_t size)
{
    if (size > m_bytes.size())
        m_bytes.resize(size);
}

void ByteWriter::PatchUInt32(std::size_t position, std::uint32_t value)
{
    for (std::size_t index = 0; index < sizeof value; ++index, value >>= BITS_PER_BYTE)
        m_bytes.at(position + index) = static_cast<std::uint8_t>(value);
}

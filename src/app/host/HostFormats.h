// The blocks and files in which titles travel between a host editor and the program (docs/host-protocol.md).
// Whatever is read here was written by another program and is checked against the real size of its block.
#pragma once

#include "job/Environment.h"
#include "platform/base/Bytes.h"
#include "platform/image/Picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One title. It owns nothing: its parts lie in the block that it was read from, or in the event that it goes out of.
struct HostTitle {
    std::uint32_t itemId = 0;
    int type = 0;
    ByteView layout;
    ByteView block1; ///< the animation
    ByteView block2;
    ByteView picture; ///< a packed DIB
    std::string_view name;
    ByteView still; ///< a whole still file; never read
};

struct HostRequestEntry {
    std::optional<HostTitle> title; ///< nothing when the host gave none, or an unsound one
    ByteView background;
};

/// A size or depth is 0 where the host gave none, or one that can't be used.
struct HostRequestBlock {
    int thumbWidth = 0;
    int thumbHeight = 0;
    int thumbDepth = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<HostRequestEntry> entries;
};

/// Nothing when the magic is wrong, or the block counts more titles than the limit or than it has room for.
std::optional<HostRequestBlock> ReadHostRequest(ByteView block, OemState mode, int titleLimit);

/// A title's background as the mode encodes it, at the size of the title frame. Empty when the data is too short.
Picture ReadHostBackground(ByteView data, OemState mode, int width, int height);

/// A title's header and parts, as a reply and a title file hold them.
Bytes WriteTitleData(const HostTitle& title);
std::optional<HostTitle> ReadTitleData(ByteView data);

Bytes WriteHostReply(const std::vector<Bytes>& titles);

struct TitleFileHeader {
    std::uint16_t frames = 0;
    int crawlPosition = 0;
    int type = 0;
};
Bytes WriteTitleFile(const TitleFileHeader& header, ByteView titleData);
/// The title without its name.
std::optional<HostTitle> ReadTitleFile(ByteView file);

/// Cuts a comma-separated list of file names into lists that each fit a global atom. No name is split; one that is
/// too long for any atom is left out.
std::vector<std::string> SplitFileList(std::string_view list);

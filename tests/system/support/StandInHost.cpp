/*
 * Plays the other side of the program's host protocol through a hidden window: it shares blocks of
 * titles by name, sends notifications in one registered message and collects the titles that come
 * back. What the program sends reaches Procedure, is noted in m_received and goes on to OnMessage,
 * which takes the frame's handle from the greeting and unpacks replies into m_returned, where
 * TakeTitles fetches them. That happens only while this thread serves messages, as in Await or
 * during a blocking SendMessage. Sending needs the frame, so the constructor waits for the
 * greeting first.
 */
#include "tests/system/support/StandInHost.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr std::uint32_t REQUEST_MAGIC = 0xF0F0AECB;
constexpr std::uint32_t REPLY_MAGIC = 0xF7F5AECB;

// The part must not be a view into the block itself, because the insertion may move the block's
// memory.
void Append(Bytes& block, ByteView part)
{
    block.insert(block.end(), part.begin(), part.end());
}

// Writes a 32-byte header, then record, thumbnail and name without padding: a 10-byte record and a
// 5-byte name make 47 bytes. The words at 0, 16 and 28, which ReadTitle takes as header size, type
// and still size, stay zero here.
void AppendTitle(Bytes& block, const HostedTitle& title)
{
    const std::size_t start = block.size();
    block.resize(start + 32);
    PutWord(block, start + 4, title.itemId);
    PutWord(block, start + 8, title.flags);
    PutWord(block, start + 12, title.record.size());
    PutWord(block, start + 20, title.thumbnail.size());
    PutWord(block, start + 24, title.name.size());
    Append(block, title.record);
    Append(block, title.thumbnail);
    Append(block, AsBytes(title.name));
}

// Moves `at` past the title.
HostedTitle ReadTitle(ByteView block, std::size_t& at)
{
    const ByteView header = block.subspan(at, 32);
    at += header.size();
    // Each call takes its bytes from where the last one ended, so the calls below must keep the
    // order of the parts in the block.
    const auto part = [&](std::size_t sizeOffset) {
        const ByteView bytes = block.subspan(at, WordAt(header, sizeOffset));
        at += bytes.size();
        return CopyBytes(bytes);
    };
    EXPECT_EQ(WordAt(header, 0), 32U);
    HostedTitle title{WordAt(header, 4), WordAt(header, 8), WordAt(header, 16)};
    title.record = part(12);
    title.thumbnail = part(20);
    title.name = AsText(part(24));
    title.still = part(28);
    // The size in the header counts the terminator: "Ab" arrives as three bytes and is kept as
    // two.
    if (!title.name.empty()) {
        EXPECT_EQ(title.name.back(), '\0');
        title.name.pop_back();
    }
    return title;
}

bool IsZero(ByteView bytes)
{
    return std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte == 0; });
}

} // namespace

std::uint32_t WordAt(ByteView block, std::size_t offset)
{
    // Copied rather than read through a pointer, since parts of odd length can leave a word at an
    // unaligned offset. Four bytes must remain from the offset on.
    std::uint32_t value = 0;
    std::memcpy(&value, block.subspan(offset, sizeof value).data(), sizeof value);
    return value;
}

void PutWord(Bytes& block, std::size_t offset, std::uint32_t value)
{
    std::memcpy(std::span{block}.subspan(offset, sizeof value).data(), &value, sizeof value);
}

PeerWindow::PeerWindow(const std::string& title, const std::string& className)
{
    WNDCLASS windowClass{0, Procedure};
    windowClass.lpszClassName = className.c_str();
    // Fails for a second window of the same class, which does no harm: the class already
    // registered has the same Procedure.
    RegisterClass(&windowClass);
    m_window = CreateWindow(className.c_str(), title.c_str(), WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                            nullptr);
    SetWindowLongPtr(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void PeerWindow::Vanish()
{
    // Cut the link first, so that the messages of the destruction are neither noted nor passed to
    // OnMessage, whose override is already gone when the base destructor calls this.
    SetWindowLongPtr(m_window, GWLP_USERDATA, 0);
    DestroyWindow(std::exchange(m_window, nullptr));
}

std::vector<PeerWindow::Message> PeerWindow::Received(UINT id) const
{
    std::vector<Message> messages = m_received;
    std::erase_if(messages, [&](const Message& message) { return message.id != id; });
    return messages;
}

LRESULT CALLBACK PeerWindow::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    if (auto* const peer = reinterpret_cast<PeerWindow*>(GetWindowLongPtr(window, GWLP_USERDATA))) {
        // Noted before it is handled, so that Heard, called from onCode, already counts the
        // current notification. A pointer in lParam is good only while the message is being
        // handled.
        peer->m_received.push_back({id, wParam, lParam});
        peer->OnMessage({id, wParam, lParam});
    }
    return DefWindowProc(window, id, wParam, lParam);
}

StandInHost::StandInHost(Program& program, const HostMode& mode)
    : PeerWindow(mode.windowTitle), m_mode(mode), m_name(mode.state == 1 ? "KESTO_NOTIFY" : "EDITOR_NOTIFY"),
      m_notify(RegisterWindowMessage(m_name))
{
    program.Setting("Preferences", "OemType", std::to_string(mode.oemType));
    program.Launch("-S");
    // OnMessage sets m_frame when HELLO comes in, which can happen because Await serves messages.
    Await("the program's greeting", [&] { return m_frame != nullptr; });
    Send(HOST_HERE, reinterpret_cast<LPARAM>(Window()));
    program.Connect();
}

LRESULT StandInHost::Send(std::uint32_t code, LPARAM argument) const
{
    return SendMessage(m_frame, m_notify, code, argument);
}

void StandInHost::Post(std::uint32_t code, LPARAM argument) const
{
    PostMessage(m_frame, m_notify, code, argument);
}

void StandInHost::SendPath(const std::string& path) const
{
    // The size includes the terminator, as the receiver gets only the bytes counted here.
    COPYDATASTRUCT data{0, static_cast<DWORD>(path.size() + 1), const_cast<char*>(path.c_str())};
    EXPECT_TRUE(SendMessage(m_frame, WM_COPYDATA, reinterpret_cast<WPARAM>(Window()), reinterpret_cast<LPARAM>(&data)));
}

int StandInHost::Heard(std::uint32_t code) const
{
    return static_cast<int>(std::ranges::count(Received(m_notify), WPARAM{code}, &Message::wParam));
}

Bytes StandInHost::Request(const std::vector<HostedTitle>& titles) const
{
    Bytes block(TableOffset() + 12 * titles.size());
    PutWord(block, 0, REQUEST_MAGIC);
    PutWord(block, 4, titles.size());
    PutWord(block, 8, 64);
    PutWord(block, 12, 48);
    PutWord(block, 16, 32);
    PutWord(block, 20, 24);
    // A table entry is 12 bytes: the title's offset, the background's offset (0 for none) and the
    // background's size. Offsets are the block's size just before the bytes are appended. For
    // state 1 and two titles, the table starts at 116 and the first title at 116 + 24 = 140; if
    // that has only a 10-byte record, the second starts at 140 + 32 + 10 = 182.
    std::size_t entry = TableOffset();
    for (const HostedTitle& title : titles) {
        PutWord(block, entry, block.size());
        AppendTitle(block, title);
        PutWord(block, entry + 4, title.background.empty() ? 0 : block.size());
        PutWord(block, entry + 8, title.background.size());
        Append(block, title.background);
        entry += 12;
    }
    return block;
}

UniqueHandle StandInHost::Share(const Bytes& block, const char* name) const
{
    UniqueHandle mapping{
        CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, block.size(), name ? name : m_name)};
    const UniqueMappedView view{MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, block.size())};
    // This also catches a mapping that could not be created, since no view can be made of it.
    if (!view)
        throw std::runtime_error{"can't share the block"};
    std::memcpy(view.get(), block.data(), block.size());
    return mapping;
}

void StandInHost::HandIn(const Bytes& request, std::uint32_t code) const
{
    const UniqueHandle block = Share(request);
    // Send returns only when the program has handled the notification, so the block outlives its
    // use. The low word is the number of titles, the high word 1: two titles give 0x10002.
    Send(code, MAKELPARAM(WordAt(request, 4), 1));
}

std::vector<HostedTitle> StandInHost::TakeTitles()
{
    Await("titles", [&] { return !m_returned.empty(); });
    return std::exchange(m_returned, {});
}

void StandInHost::OnMessage(const Message& message)
{
    // The path is copied at once, because the sender's data is valid only during this message. It
    // has to come before the FILE_WRITTEN that refers to it.
    if (message.id == WM_COPYDATA)
        m_announcedPath = static_cast<const char*>(reinterpret_cast<const COPYDATASTRUCT*>(message.lParam)->lpData);
    if (message.id != m_notify)
        return;
    if (message.wParam == HELLO)
        m_frame = reinterpret_cast<HWND>(message.lParam);
    else if (message.wParam == TITLES || message.wParam == CURRENT_TITLE)
        ReadReply(message.lParam);
    else if (message.wParam == FILE_WRITTEN)
        ReadTitleFile();
    // Last, so that the callback finds the frame and the returned titles up to date.
    if (onCode)
        onCode(message.wParam);
}

void StandInHost::ReadReply(std::uint32_t count)
{
    const UniqueHandle mapping{OpenFileMapping(FILE_MAP_READ, FALSE, m_name)};
    const UniqueMappedView view{MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0)};
    MEMORY_BASIC_INFORMATION region{};
    ASSERT_TRUE(view && VirtualQuery(view.get(), &region, sizeof region));
    // The region is rounded up to whole pages, so the end of the last title can't be checked
    // against it as ReadTitleFile does with the file's size.
    const ByteView block{static_cast<const std::uint8_t*>(view.get()), region.RegionSize};

    ASSERT_EQ(WordAt(block, 0), REPLY_MAGIC);
    ASSERT_EQ(WordAt(block, 4), count);
    EXPECT_TRUE(IsZero(block.subspan(8, 84)));
    // Titles must follow the table without gaps: for two, the entries are at 92 and 104 and the
    // first title at 116. ReadTitle moves `at` to where the next entry must point.
    std::size_t at = 92 + 12 * count;
    for (std::uint32_t n = 0; n < count; ++n) {
        ASSERT_EQ(WordAt(block, 92 + 12 * n), at);
        EXPECT_TRUE(IsZero(block.subspan(96 + 12 * n, 8)));
        m_returned.push_back(ReadTitle(block, at));
    }
}

void StandInHost::ReadTitleFile()
{
    // Taking the path out keeps a later FILE_WRITTEN from reading the same file again without a
    // new announcement.
    const std::optional<Bytes> file = ReadWholeFile(std::exchange(m_announcedPath, {}));
    ASSERT_TRUE(file);
    ASSERT_EQ(WordAt(*file, 0), REPLY_MAGIC);
    EXPECT_TRUE(IsZero(ByteView{*file}.subspan(24, 120)));
    std::size_t at = 144;
    m_returned.push_back(ReadTitle(*file, at));
    EXPECT_EQ(at, file->size());
    EXPECT_EQ(WordAt(*file, 20), m_returned.back().type);
}

#pragma once

// Another program's side of docs/host-protocol.md. It shares no code with the program's own readers and writers.

#include "tests/system/support/Program.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A top-level window that notes what it is sent or posted. It is served while this thread waits.
class PeerWindow {
public:
    struct Message {
        UINT id;
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit PeerWindow(const std::string& title, const std::string& className = "StandIn");
    virtual ~PeerWindow() { Vanish(); }
    PeerWindow(const PeerWindow&) = delete;
    PeerWindow& operator=(const PeerWindow&) = delete;

    HWND Window() const { return m_window; }
    void Vanish();
    std::vector<Message> Received(UINT id) const;

protected:
    virtual void OnMessage(const Message&) {}

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);

    HWND m_window;
    std::vector<Message> m_received;
};

struct HostMode {
    int oemType;
    int state;
    const char* windowTitle;

    bool UsesFiles() const { return state >= 11; }
};

struct HostedTitle {
    std::uint32_t itemId = 0;
    std::uint32_t flags = 0;
    std::uint32_t type = 0;
    Bytes record{};
    Bytes thumbnail{};
    std::string name{};
    Bytes still{};
    Bytes background{};
};

std::uint32_t WordAt(ByteView block, std::size_t offset);
void PutWord(Bytes& block, std::size_t offset, std::uint32_t value);

class StandInHost : public PeerWindow {
public:
    enum Code : std::uint32_t {
        HELLO = 0x1,
        HOST_HERE = 0x2,
        LOAD = 0x4,
        SHOW = 0x8,
        TITLES = 0x10,
        DISMISS = 0x20,
        HOST_CLOSING = 0x40,
        LOADED = 0x80,
        CLOSING = 0x100,
        CURRENT_TITLE = 0x200,
        KEEP_ALIVE = 0x80000,
        CHECK_MODE = 0x100000,
        LOCK_TYPE = 0x400000,
        RETURN_ALL = 0x800000,
        PLUG_IN = 0x1000000,
        REFRESH = 0x2000000,
        LOAD_FILE = 0x40000000,
        NEW_TITLE = 0x42000000,
        FILE_WRITTEN = 0x80000000,
        PATH_WANTED = 0x81000000,
    };

    // Starts the program hidden in the mode, and answers its greeting.
    StandInHost(Program& program, const HostMode& mode);

    LRESULT Send(std::uint32_t code, LPARAM argument = 0) const;
    void Post(std::uint32_t code, LPARAM argument = 0) const;
    void SendPath(const std::string& path) const;
    int Heard(std::uint32_t code) const;

    // Thumbnails of 64 x 48, and a title frame of 32 x 24.
    Bytes Request(const std::vector<HostedTitle>& titles) const;
    std::size_t TableOffset() const { return m_mode.state == 1 ? 116 : 628; }
    // Keeps the block open until the handle is dropped.
    UniqueHandle Share(const Bytes& block, const char* name = nullptr) const;
    // Shares the block for the length of one notification, with the job strip shown.
    void HandIn(const Bytes& request, std::uint32_t code = LOAD) const;
    // The titles that came back since the last call; waits for at least one.
    std::vector<HostedTitle> TakeTitles();

    // Runs inside each notification from the program.
    std::function<void(std::uint32_t)> onCode;

private:
    void OnMessage(const Message& message) override;
    void ReadReply(std::uint32_t count);
    void ReadTitleFile();

    const HostMode m_mode;
    const char* const m_name;
    const UINT m_notify;
    HWND m_frame = nullptr;
    std::string m_announcedPath;
    std::vector<HostedTitle> m_returned;
};

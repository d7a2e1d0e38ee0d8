/*
 * Drives the editor through its CG_ calls and window messages and keeps its records in memory.
 * SetUp hands Put and Get to Init_CG_Dll, so whatever the editor stores lands in the Event that
 * `current` points to, and a test redirects storage by moving that pointer. Results come back as a
 * decoded page, a rendered picture file or the board's channel 0. The static members outlive a
 * single test, so SetUp resets them before it starts the editor.
 */
#pragma once

#include "platform/board/Board.h"
#include "platform/board/Zrp.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/cgeditor/page/LayoutRecord.h"
#include "platform/cgeditor/play/MovingPage.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/Wnd.h"
#include "platform/image/PictureFile.h"
#include "platform/image/PictureLoader.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <type_traits>

// The CG editor in a window of 640 x 480, between a job of plain maps and a frame that loads pictures from files.
class EditorFixture : public testing::Test {
protected:
    // What was last put, by EditorDataCode.
    using Event = std::map<int, Bytes>;

    static constexpr int WINDOW_WIDTH = 640;
    static constexpr int WINDOW_HEIGHT = 480;

    class Frame : public CWnd {
    public:
        // Has to be set before a test provokes CGCMD_GENERATOR, since calling an empty
        // std::function throws.
        std::function<void(LPARAM code)> onGenerator;

        bool OnCommand(WPARAM id, LPARAM lParam) override
        {
            if (id == CGCMD_GENERATOR)
                onGenerator(lParam);
            // A generator command ends here too, so it is reported as not handled even though
            // onGenerator has run.
            if (id != CGCMD_IMAGEREQUEST)
                return false;
            const auto* request = reinterpret_cast<const ImageRequestBlock*>(lParam);
            return LoadPicture(*request->pSource, *request->pTarget) == PICTURE_OK;
        }
    };

    void SetUp() override
    {
        current = &first;
        puts.clear();
        frame.CreateEx(0, nullptr, "", WS_POPUP, {0, 0, WINDOW_WIDTH, WINDOW_HEIGHT}, nullptr);
        Init_CG_Dll(frame, nullptr, {.put = Put, .getEventData = Get});
        window = CG_Init(nullptr, frame, frame, nullptr, nullptr, nullptr, 0);
        Command(CGCMD_REFRESH);
    }

    void TearDown() override
    {
        Close_CG_Dll();
        board::Shutdown();
    }

    static bool Command(UINT id, LPARAM lParam = 0) { return CG_Dlg(nullptr, WM_COMMAND, id, lParam) != 0; }
    // As the program sends a record: vouched for while the editor has it. A name goes as a std::string.
    template <class Record>
    static bool Command(UINT id, Record* record)
    {
        // A char pointer stands for a whole terminated string; dereferenced like the other records
        // it would pass one character. In both branches the LiveRecord is a temporary that lasts
        // until the inner Command has returned.
        if constexpr (std::is_same_v<std::remove_const_t<Record>, char>) {
            const std::string text{record};
            return Command(id, LiveRecord{text});
        }
        else {
            return Command(id, LiveRecord{*record});
        }
    }

    void Type(std::string_view text) const
    {
        // Unsigned, because a plain char above 127 would be sign-extended into a huge WPARAM.
        for (const unsigned char character : text)
            SendMessageA(window, WM_CHAR, character, 0);
    }
    void Press(UINT key) const { SendMessageA(window, WM_KEYDOWN, key, 0); }

    // In page units.
    static void Drag(HWND target, POINT from, POINT to)
    {
        const auto at = [](POINT point) {
            return MAKELPARAM(point.x * WINDOW_WIDTH / cg::PAGE_WIDTH, point.y * WINDOW_HEIGHT / cg::PAGE_HEIGHT);
        };
        SendMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, at(from));
        // A stop halfway lets the target see a drag under way before it reaches the end.
        SendMessageA(target, WM_MOUSEMOVE, MK_LBUTTON, at({(from.x + to.x) / 2, (from.y + to.y) / 2}));
        SendMessageA(target, WM_MOUSEMOVE, MK_LBUTTON, at(to));
        SendMessageA(target, WM_LBUTTONUP, 0, at(to));
    }
    void Drag(POINT from, POINT to) const { Drag(window, from, to); }
    void Click(POINT at) const { Drag(at, at); }

    // Writes the record straight into the map, so this write leaves no entry in `puts`; the
    // refresh brings it to the editor.
    static void Show(const cg::Page& page)
    {
        (*current)[EDC_LAYOUT] = cg::EncodeLayout(page);
        Command(CGCMD_REFRESH);
    }
    static cg::Page Committed()
    {
        // The editor's page has to be stored before the map is read. A record that does not decode
        // makes value() throw, which fails the test.
        Command(CGCMD_UPDATE, CGUPDATE_ALWAYS);
        return cg::DecodeLayout((*current)[EDC_LAYOUT]).value();
    }
    static std::string Text() { return CGDLL_getLayoutText(nullptr); }

    Picture Rendered() const
    {
        const std::string path = folder.File("rendered.pxs");
        EXPECT_TRUE(Command(CGCMD_RENDERFILE, path.c_str()));
        return ReadPictureFile(path);
    }
    static Picture FinishedOutput()
    {
        // Stops before reading, so that tests compare what playout ended on and not a frame in
        // passing.
        StopBoard();
        return board::ReadChannel(0);
    }
    // The board keeps colours multiplied by their alpha, so only the key comes back exactly.
    static std::vector<std::uint8_t> KeyOf(const Picture& picture)
    {
        std::vector<std::uint8_t> key;
        for (const Pixel pixel : picture.pixels)
            key.push_back(AlphaOf(pixel));
        return key;
    }
    static bool WaitUntil(const std::function<bool()>& condition)
    {
        constexpr ULONGLONG PATIENCE_MS = 60000;
        const ULONGLONG end = GetTickCount64() + PATIENCE_MS;
        // The condition is tried before the clock, so one that already holds costs no sleep.
        while (!condition()) {
            if (GetTickCount64() > end)
                return false;
            Sleep(1);
        }
        return true;
    }

    // Static because Put and Get are static and have no fixture to reach it through.
    static inline Event* current = nullptr;
    static inline std::vector<int> puts;
    Event first;
    Event second;
    Frame frame;
    HWND window = nullptr;
    ScratchFolder folder;

private:
    static int Put(int code, ByteView data)
    {
        puts.push_back(code);
        (*current)[code] = CopyBytes(data);
        return TRUE;
    }

    static int Get(void* event, int code, void* buffer, int* size)
    {
        // A code that was never put gets an empty block here, which is answered with size 0 and
        // FALSE. A null buffer asks for the size alone; otherwise the buffer must have room for
        // the whole block.
        const Bytes& block = (event ? *static_cast<Event*>(event) : *current)[code];
        if (buffer)
            std::memcpy(buffer, block.data(), block.size());
        *size = static_cast<int>(block.size());
        return !block.empty();
    }
};

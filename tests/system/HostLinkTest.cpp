// The host protocol's side paths, and hosts that misbehave.

#include "platform/image/PictureFile.h"
#include "tests/system/support/StandInHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Plays a host to the running program: it hands in blocks of titles, sends notifications and
// checks what comes back. A title goes in with HandIn, is edited through automation, and returns
// by a save, a take or RETURN_ALL, to be collected with TakeTitles. Several tests set onCode,
// which runs while the program is notifying the host, to answer or to call back from inside that
// notification. Others damage the blocks, the title file or the reply's way back, and check that
// the program goes on answering and loses no title.
constexpr UINT COMMAND_SAVE = 103;
constexpr UINT COMMAND_TAKE_EVENT = 184;
constexpr UINT COMMAND_EXIT = 57665;
constexpr int TITLE_TYPES = 1209;
constexpr char NOT_DELIVERED[] = "could not be handed";

constexpr HostMode SOLVARD{8, 10, "Tevra Solvard"};
constexpr HostMode BRONTEL{9, 11, "Brontel"};
constexpr HostMode VELKIN_FILES{11, 12, "VELKIN"};

// Plain 24-bit pixels at the size of the stand-in's title frame.
Bytes Background(Pixel colour)
{
    Bytes pixels;
    // 32 x 24 pixels of three bytes each, blue first, make 2304 bytes. MakePixel(200, 0, 0)
    // becomes 0, 0, 200, repeated 768 times.
    for (int n = 0; n < 32 * 24; ++n)
        for (const unsigned channel : {BlueOf(colour), GreenOf(colour), RedOf(colour)})
            pixels.push_back(channel);
    return pixels;
}

Pixel BehindThePage(Program& program)
{
    const Picture editor = ScreenPicture(program.Window(ProgramWindow::CgEditor));
    // Samples a point in the right half near the top, for instance (540, 144) in a picture of 720
    // x 576. An empty picture has no pixel to read, so it gives PIXEL_CLEAR and a caller that
    // polls tries again.
    return editor.Empty() ? PIXEL_CLEAR : editor.At(editor.width * 3 / 4, editor.height / 4);
}

// Makes a call of the host's that leads to a failed hand-back, while another thread stands in for the operator: it
// waits for the program's message and answers it only once the call has come back, or once it is plain that the call
// waits for the answer.
void ExpectTheHostFreeBeforeTheOperatorIsAnswered(const Program& program, const std::function<void()>& call)
{
    // Atomic because this thread sets it while the other one polls it. The two plain flags below
    // are written only by the other thread and read here only after the join.
    std::atomic<bool> returned{false};
    bool told = false, heldUntilAnswered = false;
    std::thread atTheKeys{[&] {
        HWND box = nullptr;
        told = WaitUntil([&] { return (box = program.FindDialog(NOT_DELIVERED)) != nullptr; });
        // The box is left open during this wait. If the call comes back meanwhile, the wait
        // succeeds and the flag stays false; if the wait runs out, the call is hanging on the
        // answer.
        heldUntilAnswered = told && !WaitUntil([&] { return returned.load(); });
        if (box) {
            // The box is answered in either case, since a call that does wait for the operator
            // would otherwise never return and the join would never be reached.
            PostMessage(box, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
            static_cast<void>(WaitUntil([&] { return !IsWindowVisible(box); }));
        }
    }};
    call();
    returned = true;
    atTheKeys.join();
    EXPECT_TRUE(told);
    EXPECT_FALSE(heldUntilAnswered) << "the host's call waited for the operator";
}

TEST(HostLink, EachTitleIsEditedOverItsOwnVideoFrameAndTakeReturnsTheCurrentOne)
{
    constexpr Pixel RED = MakePixel(200, 0, 0), BLUE = MakePixel(0, 0, 200), GREEN = MakePixel(0, 200, 0);
    Program program;
    StandInHost host{program, SOLVARD};
    host.Send(host.SHOW, 1);
    // The comma operator brings the program to the front again on every poll and then yields the
    // count of keep-alives as the condition.
    EXPECT_TRUE(WaitUntil([&] { return program.BringToFront(), host.Heard(host.KEEP_ALIVE) > 0; }));

    host.HandIn(
        host.Request({{.itemId = 1, .background = Background(RED)}, {.itemId = 2, .background = Background(BLUE)}}));
    EXPECT_EVENTUALLY(BehindThePage(program), RED);
    host.HandIn(host.Request({{.background = Background(GREEN)}}), host.REFRESH);
    EXPECT_EVENTUALLY(BehindThePage(program), GREEN);
    // A refresh that announces no titles must not drop the two that are loaded.
    host.Send(host.REFRESH, 0);
    EXPECT_EQ(program.Get("total"), "2");
    program.Set("jobposition", "2");
    EXPECT_EVENTUALLY(BehindThePage(program), BLUE);

    host.Send(host.LOCK_TYPE, 1);
    EXPECT_FALSE(IsWindowEnabled(program.Item(TITLE_TYPES)));
    program.Set("text", "Rolling");
    program.Command(COMMAND_TAKE_EVENT);
    const std::vector<HostedTitle> taken = host.TakeTitles();
    // Two titles are loaded but only the one at position 2 is taken, hence a single title with
    // itemId 2.
    ASSERT_EQ(taken.size(), 1U);
    EXPECT_EQ(host.Heard(host.CURRENT_TITLE), 1);
    EXPECT_EQ(taken[0].itemId, 2U);
    EXPECT_EQ(taken[0].type, 1U);
    EXPECT_EQ(AlphaOf(DecodePicture(taken[0].still).At(0, 0)), 0U) << "the video frame is no part of the title";
    host.Send(host.LOCK_TYPE, 0xFFFFFFFF);
    EXPECT_TRUE(IsWindowEnabled(program.Item(TITLE_TYPES)));

    // A take leaves the change marked; a save clears it.
    program.Command(COMMAND_SAVE);
    EXPECT_EQ(host.TakeTitles().at(0).itemId, 2U);
    // Posted, so that this thread is free to answer the message that a save without changes brings
    // up.
    program.Post(COMMAND_SAVE);
    program.Answer("No Changes Found!", IDOK);

    // A peer's words may arrive widened to 64 bits; only their low 32 bits count.
    host.Send(host.SHOW, 1);
    // The high halves are all ones and the low half of the second word is 0, so this reads as SHOW
    // with 0, which hides the frame that was just shown.
    SendMessage(program.Frame(), RegisterWindowMessage("EDITOR_NOTIFY"), ~WPARAM{0xFFFFFFFF} | host.SHOW,
                ~LPARAM{0xFFFFFFFF});
    EXPECT_FALSE(IsWindowVisible(program.Frame()));

    const auto plugIn = reinterpret_cast<HWND>(host.Send(host.PLUG_IN, reinterpret_cast<LPARAM>(host.Window())));
    EXPECT_EQ(GetAncestor(plugIn, GA_PARENT), host.Window());
}

// A host that asks for its titles while the reply can't be made is answered at once, also when it asks from inside the
// program's word that titles have arrived, with its request still open; the operator is told after that.
TEST(HostLink, AFailedHandBackKeepsTheChangesHoldsNoHostAndAFailedRenderSendsNoOldStill)
{
    Program program;
    StandInHost host{program, SOLVARD};
    host.HandIn(host.Request({{.itemId = 5}}));
    program.Set("text", "Not to be lost");
    {
        // While this block of 16 bytes is held, a title's reply has no room and the hand-back
        // fails. The braces let it go before the save that has to succeed.
        const UniqueHandle tooSmall = host.Share(Bytes(16));
        // Both ways out, the Exit command and closing the frame, must ask, report the failure and
        // stay. The second round is asked about saving again only because the first left the
        // change marked.
        for (const UINT leave : {UINT{WM_COMMAND}, UINT{WM_CLOSE}}) {
            PostMessage(program.Frame(), leave, COMMAND_EXIT, 0);
            program.Answer("Save Changes ?", IDYES);
            program.Answer(NOT_DELIVERED, IDOK);
        }
        ExpectTheHostFreeBeforeTheOperatorIsAnswered(program, [&] { host.Send(host.RETURN_ALL); });
        // Neither titles nor a dismissal may have reached the host after three failed attempts.
        EXPECT_EQ(host.Heard(host.TITLES) + host.Heard(host.DISMISS), 0);
        ASSERT_TRUE(Answers(program.Frame()) && IsWindowVisible(program.Frame()));
    }
    {
        // A block of 4 MiB filled with 0xFF is far larger than the reply and full of stale bytes,
        // and the title must still be readable from it.
        const UniqueHandle largeAndDirty = host.Share(Bytes(4 << 20, 0xFF));
        program.Command(COMMAND_SAVE);
        EXPECT_FALSE(host.TakeTitles().at(0).still.empty());
    }

    const int delivered = host.Heard(host.TITLES);
    host.onCode = [&](std::uint32_t code) {
        // Asks for the titles while the HandIn that loaded them is still under way.
        if (code == host.LOADED)
            host.Send(host.RETURN_ALL);
    };
    ExpectTheHostFreeBeforeTheOperatorIsAnswered(program, [&] { host.HandIn(host.Request({{.itemId = 6}})); });
    // Cleared before the plain request below, which must now deliver the title that the failed one
    // kept.
    host.onCode = nullptr;
    EXPECT_EQ(host.Heard(host.TITLES), delivered);
    host.Send(host.RETURN_ALL);
    EXPECT_EQ(host.TakeTitles().at(0).itemId, 6U);

    // Holding the file open without sharing it for writing makes the rendering of the still fail.
    // The title then comes back with an empty still, not with the one from the earlier save.
    const UniqueHandle lock = OwnFileHandle(
        CreateFile(program.File("TMP.PXS").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(lock);
    program.Set("text", "Another");
    program.Post(COMMAND_SAVE);
    program.Answer("Can't opaccess the file", IDOK);
    EXPECT_TRUE(host.TakeTitles().at(0).still.empty());
}

TEST(HostLink, HostileBlocksLeaveItAnswering)
{
    Program program;
    StandInHost host{program, SOLVARD};
    const HostedTitle title{.itemId = 9,
                            .flags = 6,
                            .record = Bytes(40, 1),
                            .thumbnail = Bytes(50, 2),
                            .name = "x",
                            .background = Bytes(100)};
    const Bytes sound = host.Request({title, title});
    const std::size_t table = host.TableOffset();
    // The first word of the table tells where the first title's data begins, so the offsets below
    // reach into the header, the table and the title itself.
    const std::size_t data = WordAt(sound, table);
    // Twelve places with four values each make 48 requests, each one handed in both as a load and
    // as a refresh.
    for (const std::size_t offset : {std::size_t{0}, std::size_t{4}, std::size_t{8}, std::size_t{16}, std::size_t{28},
                                     table, table + 4, table + 8, data + 12, data + 20, data + 24, data + 68}) {
        for (const std::uint32_t value : {0xFFFFFFFFU, 0x7FFFFFFFU, 4090U, 37U}) {
            // Starts from the sound request each time, so that exactly one word is wrong.
            Bytes request = sound;
            PutWord(request, offset, value);
            host.HandIn(request);
            host.HandIn(request, host.REFRESH);
        }
        host.Send(host.RETURN_ALL);
        ASSERT_TRUE(Answers(program.Frame())) << offset;
    }
    host.Send(host.LOAD, 3);
    program.Command(COMMAND_TAKE_EVENT);
    {
        // The count that comes with the notification does not size the block.
        const UniqueHandle block = host.Share(sound);
        host.Send(host.LOAD, 0xFFFF);
        EXPECT_EQ(program.Get("total"), "2");
    }

    // A notification inside a notification is carried out after it, from a block that the host has closed by then.
    const int loads = host.Heard(host.LOADED);
    // handingIn is true only while the inner HandIn runs. A LOADED that arrives during it would
    // mean that the second load was carried out inside the first.
    bool handingIn = false, ranInside = false;
    host.onCode = [&](std::uint32_t code) {
        if (code != host.LOADED)
            return;
        ranInside = ranInside || handingIn;
        // Only the first LOADED hands in more titles; without this condition each load would start
        // another.
        if (host.Heard(host.LOADED) == loads + 1) {
            handingIn = true;
            host.HandIn(host.Request({{}, {}, {}}));
            handingIn = false;
        }
    };
    {
        const UniqueHandle block = host.Share(sound);
        host.Send(host.LOAD, 2);
    }
    EXPECT_EQ(host.Heard(host.LOADED), loads + 2);
    EXPECT_FALSE(ranInside);
    // The inner request's three titles have replaced the two of the outer one.
    EXPECT_EQ(program.Get("total"), "3");
}

TEST(HostLink, ATitleFileComesBackWithItsBlocksAndACutOneIsRefused)
{
    Program program;
    StandInHost host{program, VELKIN_FILES};
    const std::string path = program.File("title.QVT");
    host.onCode = [&](std::uint32_t code) {
        if (code == host.PATH_WANTED)
            host.SendPath(program.File("title."));
    };
    host.Send(host.LOAD, 0);
    program.Set("text", "From a file");
    program.Command(COMMAND_SAVE);
    HostedTitle title = host.TakeTitles().at(0);
    EXPECT_EQ(host.Heard(host.PATH_WANTED), 1);

    title.flags = 4;
    // Seven more bytes at the end of the record, which must survive the way through the file.
    title.record.insert(title.record.end(), {'a', 'b', 'c', 3, 0, 0, 0});
    host.HandIn(host.Request({title}));
    host.Send(host.RETURN_ALL);
    // Discards this reply, so that the at(0) below is the title read back from the file. NEW_TITLE
    // in between replaces the one in the editor.
    host.TakeTitles();
    host.Send(host.NEW_TITLE);
    host.Send(host.LOAD_FILE);
    host.Send(host.RETURN_ALL);
    const HostedTitle again = host.TakeTitles().at(0);
    EXPECT_EQ(again.flags, 4U);
    EXPECT_TRUE(again.record == title.record);
    EXPECT_TRUE(again.still == title.still);

    const Bytes file = ReadWholeFile(path).value();
    // Each round cuts the file afresh from the whole copy in memory, and after each refusal one
    // title is still loaded.
    for (const std::size_t size : {3, 150, 200}) {
        ASSERT_TRUE(WriteWholeFile(path, ByteView{file}.first(size)));
        host.Post(host.LOAD_FILE);
        program.Answer("Invalid QVT File", IDOK);
        EXPECT_EQ(program.Get("total"), "1");
    }
}

TEST(HostLink, BrontelIsAskedForAPathAndClosingWithoutItEndsTheProgram)
{
    Program program;
    StandInHost host{program, BRONTEL};
    host.Send(host.LOAD, 0);
    host.Send(host.SHOW, 1);
    program.Set("text", "Waiting for a path");
    program.Command(COMMAND_TAKE_EVENT);
    // The first take has nowhere to write and asks for a path; the second, once the path has been
    // sent, delivers the title.
    EXPECT_EQ(host.Heard(host.PATH_WANTED), 1);
    host.SendPath(program.File("title."));
    program.Command(COMMAND_TAKE_EVENT);
    EXPECT_EQ(host.TakeTitles().size(), 1U);

    PostMessage(program.Frame(), WM_CLOSE, 0, 0);
    EXPECT_EVENTUALLY(IsWindowVisible(program.Frame()), FALSE);
    host.Send(host.SHOW, 1);

    // Another of the host's windows keeps the watch content, but there is nobody to hide for.
    const PeerWindow other{"Brontel bins"};
    host.Vanish();
    program.Disconnect();
    // The same message only hid the frame while the host was there; with the host gone it ends the
    // program.
    PostMessage(program.Frame(), WM_CLOSE, 0, 0);
    program.AwaitEnd();
}

} // namespace

/*
 * Follows commands, keys and messages through the framework to see which objects get them, and in
 * what order. For commands, Noting is wrapped around the view, document, child frame, frame and
 * application, and each adds its letter to the shared g_trail. The last test covers LiveRecord,
 * which lets a pointer in a message parameter be used only while someone vouches for it.
 */
#include "platform/framework/Dialog.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/print/PrintIds.h"
#include "platform/framework/views/DocTemplate.h"
#include "tests/platform/framework/TestApp.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT ID_PASSED_ON = 10;
constexpr UINT ID_VIEW_KEEPS = 11;

std::string g_trail;

// Notes each command under its letter, and passes it on.
template <class Base, char LETTER>
class Noting : public Base {
protected:
    const MessageMap& GetMessageMap() const override
    {
        // Each combination of base and letter is a class with its own static map, chained to that
        // of its base so the normal commands still work.
        static const MessageMap map{Base::GetMessageMap(),
                                    {on::CommandRange(ID_PASSED_ON, ID_VIEW_KEEPS, &Noting::Note)}};
        return map;
    }

private:
    bool Note(UINT id)
    {
        g_trail += LETTER;
        // False passes the command on; only the view keeps one, and only ID_VIEW_KEEPS.
        return LETTER == 'v' && id == ID_VIEW_KEEPS;
    }
};

class KeyFrame : public Noting<CMDIFrameWnd, 'f'> {
public:
    bool PreTranslateMessage(MSG* message) override
    {
        // Counts the keys offered to the frame and then takes them, so they go no further.
        keysTaken += message->message == WM_KEYDOWN;
        return message->message == WM_KEYDOWN;
    }
    int keysTaken = 0;
};

using NotingApp = Noting<TestApp<KeyFrame>, 'a'>;

std::string TrailOf(const CWnd& window, UINT id)
{
    g_trail.clear();
    window.Send(WM_COMMAND, id);
    return g_trail;
}

TEST(Routing, ACommandGoesFromTheViewOutwardsUntilItIsTakenAndNeverToAClosedView)
{
    NotingApp app;
    const TestBar bar{app.frame, 1, 50};
    app.AddDocTemplate(
        CMultiDocTemplate::For<Noting<CDocument, 'd'>, Noting<CMDIChildWnd, 'c'>, Noting<CView, 'v'>>(IDR_BARE));
    ASSERT_TRUE(app.GetDocTemplate(0)->OpenDocumentFile());

    EXPECT_EQ(TrailOf(app.frame, ID_PASSED_ON), "vdcfa");
    // A command sent to a bar takes the same way, starting at the view and not at the bar.
    EXPECT_EQ(TrailOf(bar, ID_PASSED_ON), "vdcfa");
    EXPECT_EQ(TrailOf(app.frame, ID_VIEW_KEEPS), "v");

    app.frame.MDIGetActive()->DestroyWindow();
    app.OnIdle(0);
    // With the view gone nobody keeps the command, so it runs on to the application.
    EXPECT_EQ(TrailOf(app.frame, ID_VIEW_KEEPS), "fa");
}

TEST(Routing, TheFrameSeesTheKeysOfAFloatingBarButNotThoseOfAModalDialog)
{
    NotingApp app;
    TestBar bar{app.frame, 1, 50};
    app.frame.FloatControlBar(&bar, {10, 10});
    MSG key{bar, WM_KEYDOWN, VK_RETURN};
    app.ProcessMessage(key);
    EXPECT_EQ(app.frame.keysTaken, 1);

    struct EnterDialog : CDialog {
        using CDialog::CDialog;
        // Posted before the dialog's own loop runs, so that loop is the one to find the key. The
        // extended flag marks the Enter of the number pad.
        bool OnInitDialog() override { return PostMessage(Item(IDCANCEL), WM_KEYDOWN, VK_RETURN, KF_EXTENDED << 16); }
    };
    EXPECT_EQ(EnterDialog{IDD_PRINT_PROGRESS}.DoModal(), IDCANCEL);
    EXPECT_EQ(app.frame.keysTaken, 1);
}

TEST(Routing, OnlyASubclassedWindowReachesItsObjectAndItOutlivesThat)
{
    struct Listener : CWnd {
        void OnTimer(UINT_PTR) override { heard.push_back(GetCurrentMessage().wParam); }
        std::vector<WPARAM> heard;
    };
    const HWND window = CreateWindow("STATIC", "kept", 0, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
    {
        Listener listener;
        // Attach ties the object to the handle without diverting messages, so timer 1 isn't heard.
        // Only SubclassWindow brings timer 2 to it.
        listener.Attach(window);
        SendMessage(window, WM_TIMER, 1, 0);
        listener.Detach();
        ASSERT_TRUE(listener.SubclassWindow(window));
        SendMessage(window, WM_TIMER, 2, 0);
        EXPECT_EQ(listener.heard, std::vector<WPARAM>{2});
    }
    // The listener is destroyed, but the window lives on without an object and must be destroyed
    // by hand.
    EXPECT_EQ(CWnd::FromHandle(window), nullptr);
    EXPECT_EQ(WindowTextOf(window), "kept");
    DestroyWindow(window);
}

TEST(LiveRecords, APointerCountsOnlyWhileItIsVouchedForAndOnlyAsItsOwnType)
{
    POINT record{};
    const auto param = reinterpret_cast<LPARAM>(&record);
    {
        const LiveRecord outer{record};
        {
            // Vouches for the same address again; when it ends, the outer record must still count.
            const LiveRecord nested{record};
        }
        EXPECT_EQ(FindLiveRecord<POINT>(param), &record);
        EXPECT_EQ(FindLiveRecord<RECT>(param), nullptr);
        // The address has to match exactly; one inside the record isn't enough.
        EXPECT_EQ(FindLiveRecord<POINT>(param + 1), nullptr);
    }
    EXPECT_EQ(FindLiveRecord<POINT>(param), nullptr);
}

} // namespace

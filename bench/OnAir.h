// The program with a job of text pages and its first page on air, and a watch on the output window's pixels, for the
// benchmarks that time what reaches air from outside the program.
#pragma once

#include "job/ValueTables.h"
#include "platform/base/Handles.h"
#include "tests/support/SmallJob.h"
#include "tests/system/support/Program.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

using Clock = std::chrono::steady_clock;

constexpr double FRAME_MS = 1000.0 / 25;
constexpr int PAGES_PER_GROUP = 500;
constexpr int TIMED_WAIT_FRAMES = 4;
constexpr int LIT = 0x40;
constexpr int WORD_SHARE = 3; // "Page" fills the first third of "Page 00001"

struct Raster {
    int width, height;
    const char* name;
};

// The part of the screen where the pages' text shows, read again and again into the same bitmap.
class Watch {
public:
    Watch(HWND output, const Picture& lit)
    {
        RECT box{lit.width, lit.height, 0, 0};
        for (int y = 0; y < lit.height; ++y) {
            for (int x = 0; x < lit.width; ++x) {
                if (IsLit(lit.At(x, y)))
                    box = {std::min(box.left, LONG{x}), std::min(box.top, LONG{y}), std::max(box.right, LONG{x + 1}),
                           std::max(box.bottom, LONG{y + 1})};
            }
        }
        if (IsRectEmpty(&box))
            throw std::runtime_error{"the page does not show"};
        m_origin = ScreenPoint(output, box.left, box.top);
        m_size = {box.right - box.left, box.bottom - box.top};
        // In the word that every page shows, left of its number.
        const RECT word{box.left, box.top, box.left + (box.right - box.left) / WORD_SHARE, box.bottom};
        const POINT spot = BrightestIn(lit, word);
        m_spot = ScreenPoint(output, spot.x, spot.y);
        m_spotLit = Spot();
        BITMAPINFO format{{sizeof(BITMAPINFOHEADER), m_size.cx, -m_size.cy, 1, sizeof(Pixel) * CHAR_BIT}};
        m_bitmap.reset(CreateDIBSection(m_screen, &format, DIB_RGB_COLORS, &m_bits, nullptr, 0));
        m_memory.emplace(m_screen, m_bitmap.get());
    }

    std::vector<Pixel> Read() const
    {
        BitBlt(*m_memory, 0, 0, m_size.cx, m_size.cy, m_screen, m_origin.x, m_origin.y, SRCCOPY);
        GdiFlush();
        const auto* first = static_cast<const Pixel*>(m_bits);
        return {first, first + static_cast<size_t>(m_size.cx) * m_size.cy};
    }

    // Reads until the screen differs from `before`, and says when it first did.
    Clock::time_point AwaitChange(const std::vector<Pixel>& before) const
    {
        const auto deadline = Clock::now() + PATIENCE;
        while (Read() == before) {
            if (Clock::now() > deadline)
                throw std::runtime_error{"the output did not change"};
        }
        return Clock::now();
    }

    // One pixel of the text, which can't be caught half drawn, and what it shows when the page is on air.
    COLORREF Spot() const { return GetPixel(m_screen, m_spot.x, m_spot.y); }
    COLORREF SpotLit() const { return m_spotLit; }

private:
    static bool IsLit(Pixel pixel) { return (pixel & 0xFF) > LIT || (pixel >> 8 & 0xFF) > LIT; }
    static int Brightness(Pixel pixel) { return (pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF); }

    static POINT BrightestIn(const Picture& lit, const RECT& box)
    {
        POINT brightest{box.left, box.top};
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                if (Brightness(lit.At(x, y)) > Brightness(lit.At(brightest.x, brightest.y)))
                    brightest = {x, y};
            }
        }
        return brightest;
    }

    WindowDC m_screen;
    POINT m_origin{};
    SIZE m_size{};
    POINT m_spot{};
    COLORREF m_spotLit = 0;
    UniqueBitmap m_bitmap;
    void* m_bits = nullptr;
    std::optional<MemoryDC> m_memory;
};

// Pages of text of one width, so that each lights the same part of the output. All but the first, which shows where
// the text is, may come with a dissolve of that many frames.
inline void WriteJob(const std::string& path, int pages, int trigger, int dissolveFrames)
{
    const SmallJob job;
    for (int page = 0; page < pages; ++page) {
        if (page % PAGES_PER_GROUP == 0)
            SmallJob::AddGroup(trigger);
        CRollEvent& event = SmallJob::AddPage(Format("Page %05d", page + 1));
        event.SetValue(FIELD_WAIT, TIMED_WAIT_FRAMES);
        if (page > 0 && dissolveFrames > 0) {
            event.SetValue(FIELD_TRANSITION, TRANSITION_DISSOLVE);
            event.SetValue(FIELD_FRAMES, dissolveFrames);
        }
    }
    SmallJob::Write(path);
}

// The program at PAL's frame rate and this raster, with the job open and its first page on air.
struct OnAir {
    OnAir(const Raster& raster, int pages, int trigger, int dissolveFrames = 0)
    {
        program.Setting("Configuration", "ScanMode", "PAL");
        program.Setting("Configuration", "HorzResolution", std::to_string(raster.width));
        program.Setting("Configuration", "VertResolution", std::to_string(raster.height));
        const std::string path = program.File("ONAIR.TLJ");
        WriteJob(path, pages, trigger, dissolveFrames);
        program.Start();
        program.Control("file", "open", path);
        if (LeadingInt(program.Get("total")) != pages)
            throw std::runtime_error{"the job did not open"};
        const HWND output = program.Output();
        const Picture empty = ScreenPicture(output);
        program.Set("jobposition", "1");
        program.Control("take");
        Picture shown;
        Await("the first page", [&] { return (shown = ScreenPicture(output)) != empty; });
        watch.emplace(output, shown);
        program.Set("clear");
        Await("the cleared output", [&] {
            const std::vector<Pixel> now = watch->Read();
            return std::ranges::none_of(now, [](Pixel pixel) { return (pixel & 0xFFFFFF) != 0; });
        });
        blank = watch->Read();
    }

    Program program;
    std::optional<Watch> watch;
    std::vector<Pixel> blank;
};

#pragma once

#include "platform/cgeditor/ui/ScreenWindow.h"
#include "platform/cgeditor/ui/SettingsPage.h"
#include "platform/scrapbook/ScrapbookRecord.h"

namespace fx {

// One picture, keyed and placed on an otherwise clear screen. It belongs to no job: the scrap book keeps it.
class LogoComposer : public cg::ScreenWindow {
public:
    void CreatePage(HWND bar);

    // False for a command that is not the composer's, or that it cannot carry out.
    bool RunCommand(UINT id);
    bool OnScrapbookNotify(WPARAM code, ScrapbookRecord& record);

protected:
    Picture Compose(const cg::View& view) override;
    void PaintOverlay(HDC dc) override;
    void OnPress(cg::Point point, UINT keys) override;
    LPCSTR CursorAt(cg::Point point) const override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;

private:
    template <class Value>
    cg::Setting<Value> SettingOf(Value& value);

    void ChoosePicture();
    void SetPicture(Picture picture);
    void SetKeyColour(Pixel colour);
    void Update();
    cg::Bounds Place() const;
    Picture Screen(const cg::View& view) const;

    cg::SettingsPage m_page;
    Picture m_picture;
    Picture m_logo;        // the picture with its key
    double m_tallness = 1; // page units down for each one across
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_opacity = 100;
    bool m_keyed = false;
    Pixel m_keyColour = PIXEL_BLACK;
    int m_keyRange = 10;
    bool m_picking = false;
};

} // namespace fx

// The four preset buttons. Each is a record of SHOT.DAT under its button's id: an image number as text, with a NUL.
#include "playout/shotbox/ShotBoxBar.h"

#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/recorddb/RecordDb.h"
#include "platform/store/Store.h"
#include "platform/store/StripNotify.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/shotbox/ShotBoxIds.h"

#include <algorithm>

namespace {

// Characters without the closing NUL. Saving and loading cut at the same length, so a record
// written here holds 260 bytes at most.
constexpr size_t LONGEST_PRESET = 259;

// Empty while no store is open.
std::string PresetFile()
{
    const std::string folder = StoreGetPaths();
    return folder.empty() ? folder : JoinPath(folder, "SHOT.DAT");
}

bool IsPreset(int buttonId)
{
    return buttonId >= IDC_SHOT_PRESET_FIRST && buttonId <= IDC_SHOT_PRESET_LAST;
}

} // namespace

void CShotBoxBar::SavePreset(int buttonId)
{
    const std::string path = PresetFile();
    if (path.empty() || !IsPreset(buttonId))
        return;
    // The text is cut before the NUL is added, so even the longest preset keeps its terminator.
    Bytes record = CopyBytes(AsBytes(WindowTextOf(Item(IDC_SHOT_NUMBER)).substr(0, LONGEST_PRESET)));
    record.push_back(0);
    if (!DbWrite(UniqueDb{DbOpen(path)}.get(), buttonId, record))
        MessageBeep(MB_ICONWARNING);
    // Only the tool tip matters here: it is made from what the file now holds, so after a failed
    // write it does not claim the new number.
    LoadPreset(buttonId);
}

int CShotBoxBar::LoadPreset(int buttonId)
{
    const std::string path = PresetFile();
    if (path.empty() || !IsPreset(buttonId))
        return 0;
    const Bytes record = DbRead(UniqueDb{DbOpenToRead(path)}.get(), buttonId).value_or(Bytes{});
    // A record with no NUL is used whole, up to the limit, because the search then ends at the
    // record's end.
    const std::string text = std::string{record.begin(), std::ranges::find(record, 0)}.substr(0, LONGEST_PRESET);
    SetCtlToolTip(Item(buttonId), "View a Preset Image " + text);
    return LeadingInt(text);
}

void CShotBoxBar::OnPreset(int buttonId, UINT code)
{
    if (code == BN_CLICKED) {
        // A preset that was never made puts 0 in the field, and RecallStill returns on 0 without a
        // take.
        WriteNumber(std::to_string(LoadPreset(buttonId)));
        // Calling RecallStill directly takes from the store even while the play list is the
        // source, and false keeps the take from being learnt.
        RecallStill(Recall::Take, false);
    }
    else if (code == KTN_RIGHTCLICK && !IsPlayListSource()) {
        AskToSavePreset(buttonId, nullptr);
    }
}

// Without an image it is the number in the field that is kept.
void CShotBoxBar::AskToSavePreset(int buttonId, const StoreImageRecord* image)
{
    if (ToolkitMessageBox(m_hWnd, "Make Predefined ?", MESSAGE_CAPTION, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // SavePreset reads nothing but the field, so the dropped image has to pass through it.
    // Answering No leaves the field as it was.
    if (image)
        WriteNumber(std::to_string(image->number));
    SavePreset(buttonId);
}

LRESULT CShotBoxBar::OnShotBoxStripNotify(WPARAM code, LPARAM record)
{
    const auto* drop = FindLiveRecord<const StripDropInfo>(record);
    const int preset = drop ? PresetAt(*drop) : 0;
    if (!preset)
        return FALSE;
    if (code == SNC_QUERYDROP) {
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        return TRUE;
    }
    if (code == SNC_DROPSTORE) {
        // An image carried by the drop wins over the store's selection. If neither yields one,
        // nothing is asked or saved.
        if (const std::optional<StoreImageRecord> image = drop->image ? *drop->image : StoreGetFirstSelected())
            AskToSavePreset(preset, &*image);
    }
    return 0;
}

// The button's id, or 0.
int CShotBoxBar::PresetAt(const StripDropInfo& drop) const
{
    // The point alone is not enough: another window may lie over a button's rectangle, so the
    // drop's window must be the bar or one of its children.
    if (drop.window != m_hWnd && !IsChild(m_hWnd, drop.window))
        return 0;
    for (int preset = IDC_SHOT_PRESET_FIRST; preset <= IDC_SHOT_PRESET_LAST; ++preset) {
        if (const RECT button = WindowRectOf(Item(preset)); PtInRect(&button, drop.point))
            return preset;
    }
    return 0;
}

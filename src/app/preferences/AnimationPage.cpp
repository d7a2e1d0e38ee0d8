/*
 * Lets the operator view, type or measure a playback rating from 0 to 100 for each listed drive.
 * The page procedure copies the current ratings into a working array, and typing and testing
 * change that copy. The edit field shows one drive at a time, so its text must be read back before
 * another drive is shown or the list is written. OK writes the whole array to the profile as one
 * line of numbers.
 */
#include "app/preferences/DiskTest.h"
#include "app/preferences/PageControlIds.h"
#include "app/preferences/PreferencePages.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/framework/WindowTools.h"
#include "platform/recorddb/RecordDb.h"
#include "platform/store/Store.h"
#include "platform/toolkit/MessageBox.h"
#include "shared/Configuration.h"
#include "shared/Edition.h"
#include "shared/PacifyDlg.h"

#include <winnetwk.h>

#include <array>

namespace {

// Drives count from 0 for A, so the list starts at index 2.
constexpr int FIRST_LISTED_DRIVE = 'C' - 'A';
constexpr std::uint64_t SPACE_FOR_TEST = 40960000;

// The sheet is modal, so there is one page at a time. The ratings reach the settings only with OK.
DiskRatings g_ratings{};
// The drive whose rating is in the edit field. After a new choice in the combo box it still names
// the former drive until ShowSelectedDrive runs.
size_t g_shownDrive = FIRST_LISTED_DRIVE;

std::string DriveRoot(size_t drive)
{
    return Format("%c:\\", static_cast<char>('a' + drive));
}

std::string GetDriveLabel(size_t drive)
{
    const std::string root = DriveRoot(drive);
    const std::string letter = root.substr(0, 2);
    const UINT type = GetDriveType(root.c_str());
    std::array<char, MAX_PATH> name{};
    // The buffer starts zeroed, so when a name query fails or is not made, the label is the drive
    // letter and two spaces.
    DWORD size = name.size();
    if (type == DRIVE_REMOTE) {
        WNetGetConnection(letter.c_str(), name.data(), &size);
        return letter + "  " + ToLower(name.data());
    }
    if (type == DRIVE_FIXED || type == DRIVE_RAMDISK)
        GetVolumeInformation(root.c_str(), name.data(), size, nullptr, nullptr, nullptr, nullptr, 0);
    return letter + "  " + name.data();
}

void FillDriveList(HWND combo)
{
    for (size_t drive = FIRST_LISTED_DRIVE; drive < g_ratings.size(); ++drive) {
        const UINT type = GetDriveType(DriveRoot(drive).c_str());
        if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR || type == DRIVE_CDROM)
            continue;
        const LRESULT item =
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetDriveLabel(drive).c_str()));
        // The drive number travels as item data because list positions skip absent and CD drives:
        // with C a disk, D a CD drive and E a disk, position 1 means drive 4.
        SendMessage(combo, CB_SETITEMDATA, item, static_cast<LPARAM>(drive));
    }
    SendMessage(combo, CB_SETCURSEL, 0, 0);
}

void ShowSelectedDrive(HWND page)
{
    HWND combo = GetDlgItem(page, IDC_DISK_DRIVE);
    const auto drive =
        static_cast<size_t>(SendMessage(combo, CB_GETITEMDATA, SendMessage(combo, CB_GETCURSEL, 0, 0), 0));
    // With nothing selected the combo box answers CB_ERR, which becomes a huge size_t and fails
    // this test, so the former drive stays shown.
    if (drive < g_ratings.size())
        g_shownDrive = drive;
    SetDlgItemInt(page, IDC_DISK_RATING, g_ratings[g_shownDrive], TRUE);
}

// Must run before ShowSelectedDrive, which moves g_shownDrive on and overwrites the field with
// another drive's rating.
void KeepTypedRating(HWND page)
{
    g_ratings[g_shownDrive] = LeadingInt(WindowTextOf(GetDlgItem(page, IDC_DISK_RATING)));
}

void StoreRatings()
{
    std::string list;
    // A rating's place in the list is its drive number, so drives missing from the combo box are
    // written too.
    for (const int rating : g_ratings)
        list += Format("%d ", rating);
    ProfileWriteString(CONFIGURATION_SECTION, "DiskPerformance", list);
}

int RateDrive(HWND page, const std::string& root)
{
    const CWaitCursor waiting;
    StoreSuspendThreads();
    // Resumes the store's threads on every way out. Locals are destroyed in reverse order, so the
    // progress dialog goes first, then the threads resume.
    const ScopeExit resume{StoreResumeThreads};
    CPacifyDlg progress{GetAncestor(page, GA_ROOT), "Testing Performance...", DISK_TEST_STEPS};
    const auto score = MeasureDisk(root, [&progress] { progress.StepIt(); });
    return score ? RatingOfScore(*score) : 0;
}

void TestDrive(HWND page)
{
    const std::string root = DriveRoot(g_shownDrive);
    if (DbFreeSpace(root) < SPACE_FOR_TEST) {
        ToolkitMessageBox(page, "Not enough disk space to test!", GetProductTitle(), MB_OK);
        return;
    }
    g_ratings[g_shownDrive] = RateDrive(page, root);
    // Puts the measured rating into the edit field; otherwise the next KeepTypedRating would read
    // the old text and overwrite the result.
    ShowSelectedDrive(page);
    // A rating of 0 stands both for a very slow drive and for a test that failed, and both get
    // this warning.
    if (g_ratings[g_shownDrive] == 0) {
        ToolkitMessageBox(page,
                          "WARNING: This drive is not recommended for animation playback. To achieve satisfactory "
                          "playback rates the entire animation must be pre-loaded into ram.",
                          GetProductTitle(), MB_ICONEXCLAMATION);
    }
}

} // namespace

INT_PTR CALLBACK AnimationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        g_ratings = g_anDiskPerformance;
        FillDriveList(GetDlgItem(page, IDC_DISK_DRIVE));
        ShowSelectedDrive(page);
    }
    else if (message == WM_COMMAND && wParam == MAKEWPARAM(IDC_DISK_DRIVE, CBN_SELCHANGE)) {
        KeepTypedRating(page);
        ShowSelectedDrive(page);
    }
    else if (message == WM_COMMAND && wParam == IDC_DISK_TEST) {
        TestDrive(page);
    }
    else if (message == WM_COMMAND && wParam == IDOK) {
        KeepTypedRating(page);
        StoreRatings();
    }
    return FALSE;
}

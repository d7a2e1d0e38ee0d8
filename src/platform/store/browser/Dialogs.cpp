/*
 * Runs the modal dialogs for sorting, searching, folio names and the find text, each working
 * directly on the Browser it is given. Controls are filled in OnInitDialog and read back in OnOK.
 * The search dialog may also change the view while it is open, so it remembers the earlier search
 * and puts it back on Cancel; the others change nothing until OK.
 */
#include "platform/store/browser/Dialogs.h"

#include "platform/base/Text.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/Dialog.h"
#include "platform/image/PictureLoader.h"
#include "platform/store/StoreIds.h"
#include "platform/store/browser/Browser.h"

#include <windowsx.h>

#include <array>
#include <ranges>

namespace store {
namespace {

constexpr int MAX_TEXT = 259;

class BrowserDialog : public CDialog {
public:
    BrowserDialog(UINT templateId, Browser& browser) : CDialog{templateId, browser.frame}, m_browser{browser} {}

protected:
    void ShowText(int id, const std::string& text) const
    {
        Edit_LimitText(Item(id), MAX_TEXT);
        SetWindowText(Item(id), text.c_str());
    }

    Browser& m_browser;
};

class SortDialog : public BrowserDialog {
public:
    explicit SortDialog(Browser& browser) : BrowserDialog{IDD_STORE_SORT, browser} {}

    bool OnInitDialog() override
    {
        // Button ids run in step with KEYS: STORE_SORT_KEYWORDS stands third there, so its button
        // is 23030 + 2 = 23032.
        int id = IDC_STORE_SORT_FIRST;
        for (const int key : KEYS) {
            if (key == m_browser.catalog.Header().sortKey) {
                CheckDlgButton(m_hWnd, id, BST_CHECKED);
                SetFocus(Item(id));
                // False tells Windows to leave the focus where it was just set.
                return false;
            }
            ++id;
        }
        return true;
    }

    void OnOK() override
    {
        int id = IDC_STORE_SORT_FIRST;
        for (const int key : KEYS) {
            if (IsDlgButtonChecked(m_hWnd, id++))
                m_browser.SetSortKey(key);
        }
        CDialog::OnOK();
    }

private:
    // In the order of the buttons.
    static constexpr std::array KEYS{STORE_SORT_NUMBER, STORE_SORT_TITLE,      STORE_SORT_KEYWORDS,
                                     STORE_SORT_DATE,   STORE_SORT_RESOLUTION, STORE_SORT_USER};
};

class SearchDialog : public BrowserDialog {
public:
    explicit SearchDialog(Browser& browser)
        : BrowserDialog{IDD_STORE_SEARCH, browser}, m_oldText{browser.searchText}, m_wasFiltered{
                                                                                       browser.list.filter.has_value()}
    {
    }

    bool OnInitDialog() override
    {
        for (const std::string& word : m_browser.Keywords())
            ListBox_AddString(Item(IDC_STORE_KEYWORD_LIST), word.c_str());
        ShowWindow(Item(IDC_STORE_HIT_STAMP), m_browser.settings.showHitStamp ? SW_SHOW : SW_HIDE);
        ShowText(IDC_STORE_TEXT, m_oldText);
        // Fills in the count and the stamp for the earlier text, before anything is typed.
        OnTextChanged();
        return true;
    }

    void OnOK() override
    {
        Search(ItemText(IDC_STORE_TEXT), true);
        CDialog::OnOK();
    }

    void OnCancel() override
    {
        Search(m_oldText, m_wasFiltered);
        CDialog::OnCancel();
    }

protected:
    const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map{CDialog::GetMessageMap(),
                                    {
                                        on::Control(EN_CHANGE, IDC_STORE_TEXT, &SearchDialog::OnTextChanged),
                                        on::Control(LBN_DBLCLK, IDC_STORE_KEYWORD_LIST, &SearchDialog::OnKeyword),
                                        on::Command(IDC_STORE_SHOW_ALL, &SearchDialog::OnShowAll),
                                    }};
        return map;
    }

private:
    void Search(std::string text, bool filtered)
    {
        // SetFiltered builds the filter from searchText, so the text has to be stored first.
        m_browser.searchText = std::move(text);
        m_browser.SetFiltered(filtered);
    }

    void OnTextChanged()
    {
        const SearchText text{ItemText(IDC_STORE_TEXT), m_browser.settings.ignoreCase};
        int hits = 0;
        int first = 0;
        // Counts over the catalog, not the list, because the list may already be narrowed by a
        // filter. The increment comes last in the condition, so it runs for matches only, and
        // first keeps the number of the first match, or 0 without one.
        for (const StoreImageRecord& image : m_browser.catalog.All() | std::views::values) {
            if (m_browser.list.InFolio(image) && text.Matches(image) && ++hits == 1)
                first = image.number;
        }
        SetDlgItemText(m_hWnd, IDC_STORE_HITS, Format("Images found: %d", hits).c_str());
        if (m_browser.settings.showHitStamp) {
            const Bytes stamp = m_browser.catalog.Thumbnail(first);
            SetCtlBitmap(Item(IDC_STORE_HIT_STAMP), LoadAsBitmap({.dib = stamp}).get());
        }
        if (m_browser.settings.viewHitsAtOnce)
            Search(ItemText(IDC_STORE_TEXT), true);
    }

    void OnKeyword()
    {
        // The row number is used as an index into a fresh Keywords(), so the list box must keep
        // the order in which OnInitDialog filled it.
        const std::vector<std::string> words = m_browser.Keywords();
        // Without a selection ListBox_GetCurSel gives -1, which becomes a huge unsigned value and
        // fails the range check below.
        const auto chosen = static_cast<std::size_t>(ListBox_GetCurSel(Item(IDC_STORE_KEYWORD_LIST)));
        if (chosen >= words.size())
            return;
        const std::string& word = words[chosen];
        // With flag in the box, the keyword blue sky makes it flag "blue sky"; in an empty box
        // Trim removes the leading space.
        const std::string term = word.find(' ') == std::string::npos ? word : '"' + word + '"';
        ShowText(IDC_STORE_TEXT, std::string{Trim(ItemText(IDC_STORE_TEXT) + ' ' + term)});
    }

    void OnShowAll()
    {
        Search(ItemText(IDC_STORE_TEXT), false);
        // Calling OnOK here would turn the filter on again.
        EndDialog(IDOK);
    }

    std::string m_oldText;
    bool m_wasFiltered;
};

class FolioNamesDialog : public BrowserDialog {
public:
    explicit FolioNamesDialog(Browser& browser) : BrowserDialog{IDD_STORE_FOLIO_NAMES, browser} {}

    bool OnInitDialog() override
    {
        // FolioName supplies "Folio 3" when folio 3 has no name, and OK then stores that text like
        // a typed one. A box left empty stores an empty name, which brings the default back.
        for (int folio = 1; folio <= STORE_FOLIO_COUNT; ++folio)
            ShowText(IDC_STORE_NAME_FIRST + folio - 1, m_browser.FolioName(folio));
        return true;
    }

    void OnOK() override
    {
        IndexHeader header = m_browser.catalog.Header();
        int id = IDC_STORE_NAME_FIRST;
        for (std::string& name : header.folioNames)
            name = Trim(ItemText(id++));
        // ShowState refills the info pages, so their edits are saved first. Names do not affect
        // which images are listed, hence no rebuild through Change.
        m_browser.KeepEdits();
        if (!m_browser.catalog.SetHeader(std::move(header))) {
            m_browser.Ask("The folio names could not be saved.", MB_ICONEXCLAMATION);
            // The dialog stays open with the typed names, so OK can be tried again.
            return;
        }
        m_browser.ShowState();
        CDialog::OnOK();
    }
};

class FindDialog : public BrowserDialog {
public:
    explicit FindDialog(Browser& browser) : BrowserDialog{IDD_STORE_FIND, browser} {}

    bool OnInitDialog() override
    {
        ShowText(IDC_STORE_TEXT, m_browser.findText);
        return true;
    }

    void OnOK() override
    {
        m_browser.findText = Trim(ItemText(IDC_STORE_TEXT));
        CDialog::OnOK();
    }
};

} // namespace

void RunSortDialog(Browser& browser)
{
    SortDialog{browser}.DoModal();
}

void RunSearchDialog(Browser& browser)
{
    SearchDialog{browser}.DoModal();
}

void RunFolioNamesDialog(Browser& browser)
{
    FolioNamesDialog{browser}.DoModal();
}

bool AskFindText(Browser& browser)
{
    return FindDialog{browser}.DoModal() == IDOK;
}

} // namespace store

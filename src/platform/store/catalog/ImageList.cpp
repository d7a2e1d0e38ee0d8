/*
 * Holds the view as a sorted list of image numbers and the selection as a set of numbers, and
 * looks the images up in the catalog when asked. A change of folio, filter or order shows only
 * after Rebuild, which also drops selected images that have left the view. Number 0 stands for no
 * current image.
 */
#include "platform/store/catalog/ImageList.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <ranges>
#include <tuple>

namespace store {
namespace {

// Compares by text, then by value, and last by number.
using SortEntry = std::tuple<std::string, std::int64_t, int>;

SortEntry MakeSortEntry(const StoreImageRecord& image, int key)
{
    switch (key) {
    case STORE_SORT_KEYWORDS:
        return {ToLower(image.keywords), 0, image.number};
    case STORE_SORT_TITLE:
        return {ToLower(image.title), 0, image.number};
    case STORE_SORT_USER:
        return {ToLower(image.user), 0, image.number};
    case STORE_SORT_RESOLUTION:
        return {"", std::int64_t{image.width} * image.height, image.number};
    case STORE_SORT_DATE:
        return {"", image.date, image.number};
    // With text and value equal for all images, an unknown key sorts by number alone.
    default:
        return {"", 0, image.number};
    }
}

} // namespace

void ImageList::Rebuild()
{
    const int key = filter && hitOrder ? *hitOrder : m_catalog.Header().sortKey;
    std::vector<SortEntry> entries;
    for (const StoreImageRecord& image : m_catalog.All() | std::views::values) {
        if (InFolio(image) && (!filter || filter->Matches(image)))
            entries.push_back(MakeSortEntry(image, key));
    }
    std::ranges::sort(entries);
    const auto numbers = entries | std::views::elements<2>;
    m_order.assign(numbers.begin(), numbers.end());

    // m_order is already the new one, so this gives only what is still on view. If current image 3
    // leaves while 9 stays selected, 9 becomes current and anchor.
    const std::vector<int> kept = SelectedNumbers();
    m_selected = {kept.begin(), kept.end()};
    if (!IsSelected(m_current))
        m_current = m_anchor = kept.empty() ? 0 : kept.front();
}

const StoreImageRecord* ImageList::At(int place) const
{
    return place >= 0 && place < Size() ? m_catalog.Find(m_order[place]) : nullptr;
}

int ImageList::PlaceOf(int number) const
{
    const auto found = std::ranges::find(m_order, number);
    return found == m_order.end() ? NONE : static_cast<int>(found - m_order.begin());
}

int ImageList::FindFrom(int place, const SearchText& text) const
{
    // From place 4 of 6 this tries 4, 5, 0, 1, 2, 3. The place must not be negative; an empty list
    // skips the loop and its division.
    for (int step = 0; step < Size(); ++step) {
        const int candidate = (place + step) % Size();
        if (text.Matches(*At(candidate)))
            return candidate;
    }
    return NONE;
}

std::vector<int> ImageList::SelectedNumbers() const
{
    std::vector<int> numbers;
    std::ranges::copy_if(m_order, std::back_inserter(numbers), [this](int number) { return IsSelected(number); });
    return numbers;
}

void ImageList::Select(int place, Pick pick)
{
    if (!At(place))
        return;
    m_current = m_order[place];
    const int anchor = PlaceOf(m_anchor);
    // A range leaves the anchor where it is: from place 2, picking 5 selects 2 to 5, and picking 1
    // next selects 1 to 2. With the anchor off view this becomes a plain pick.
    if (pick == Pick::Range && anchor != NONE) {
        m_selected = {m_order.begin() + std::min(anchor, place), m_order.begin() + std::max(anchor, place) + 1};
        return;
    }
    if (pick != Pick::Toggle)
        m_selected = {m_current};
    else if (!m_selected.insert(m_current).second) {
        // The current image has to be a selected one, so the first that remains takes over.
        m_selected.erase(m_current);
        m_current = m_selected.empty() ? 0 : SelectedNumbers().front();
    }
    m_anchor = m_order[place];
}

void ImageList::SelectAll()
{
    m_selected = {m_order.begin(), m_order.end()};
    if (!m_current && !m_order.empty())
        m_current = m_anchor = m_order.front();
}

} // namespace store

#pragma once

#include "platform/store/catalog/Catalog.h"
#include "platform/store/catalog/Search.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace store {

// The images on view (a folio, perhaps narrowed by a search, in some order) and the selection among them.
// Places count from 0; NONE is no place.
class ImageList {
public:
    static constexpr int NONE = -1;

    enum class Pick {
        Alone,
        Toggle,
        Range
    };

    explicit ImageList(const Catalog& catalog) : m_catalog{catalog} {}

    // Applies the three members below to the catalog. What is no longer on view is no longer selected.
    void Rebuild();

    int folio = STORE_FOLIO_GLOBAL;
    std::optional<SearchText> filter;
    std::optional<int> hitOrder; // while filtered, replaces the catalog's sort key

    int Size() const { return static_cast<int>(m_order.size()); }
    // Null outside the list.
    const StoreImageRecord* At(int place) const;
    int PlaceOf(int number) const;
    // The first match from a place on, going round at the end.
    int FindFrom(int place, const SearchText& text) const;
    bool InFolio(const StoreImageRecord& image) const { return folio == STORE_FOLIO_GLOBAL || image.folio == folio; }

    // The image that was picked last, which the info pages describe.
    const StoreImageRecord* Current() const { return m_catalog.Find(m_current); }
    int CurrentPlace() const { return PlaceOf(m_current); }
    bool IsSelected(int number) const { return m_selected.contains(number); }
    int SelectedCount() const { return static_cast<int>(m_selected.size()); }
    std::vector<int> SelectedNumbers() const;

    void Select(int place, Pick pick = Pick::Alone);
    void SelectAll();

private:
    const Catalog& m_catalog;
    std::vector<int> m_order;
    std::unordered_set<int> m_selected;
    int m_current = 0;
    int m_anchor = 0; // where a range begins
};

} // namespace store

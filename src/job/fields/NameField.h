#pragma once

#include "job/fields/EventField.h"

#include <string>
#include <string_view>

// Whether the text has nothing but ASCII letters and digits.
bool IsAlphanumeric(std::string_view text);

// The event's names and its unique id. Texts are cut to what the record holds.
class CNameField : public CEventField {
public:
    static constexpr std::size_t MAX_PATH_NAME = 255;
    static constexpr std::size_t MAX_NAME = 179;
    static constexpr std::size_t MAX_RENDER_NAME = 19;

    CNameField(CRollEvent& event, const char* name);

    // Stores a path or a name and shows its last part, unless it begins with '<'. The setters mark nothing.
    void SetName(std::string_view text);
    void SetShownName(std::string_view name);
    void SetRenderName(std::string_view name);
    // Sets the id and makes it the render name.
    void SetId(int id);

    const std::string& GetName() const { return m_shownName; }
    const std::string& GetPathName() const { return m_pathName; }
    // The base name of the event's on-line file. A copy of an event starts without one.
    const std::string& GetRenderName() const { return m_renderName; }

    // No event of the job has a higher id or a higher number for a render name, so a new id above it needs no search.
    static inline int s_highestNumber = 0;
    void RaiseHighestNumber() const;

    void CopyValue(const CEventField& source) override;
    void Draw(RowCursor& row) override;

    int m_nId = 0; // set with SetId
    bool m_bNamedByUser = false;

private:
    void ValueToEditor(int mode) override;
    void ValueFromEditor() override;
    void WriteValue(ByteWriter& out) const override;
    void ReadValue(ByteReader& in) override;
    void SetEditorFocus() override;

    std::string m_pathName;
    std::string m_shownName;
    std::string m_renderName;
};

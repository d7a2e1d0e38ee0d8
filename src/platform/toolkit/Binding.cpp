/*
 * Decodes the binding and list resources of a module, and reads stored values as truth values or
 * lists. Both resource readers walk through the locked bytes until a kind of 0 or an empty text
 * ends them.
 */
#include "platform/toolkit/Binding.h"

#include "platform/base/Bytes.h"
#include "platform/base/Text.h"
#include "platform/toolkit/BindingKinds.h"

namespace toolkit {
namespace {

ByteView ResourceBytes(HINSTANCE instance, const char* type, int id)
{
    HRSRC resource = FindResource(instance, MAKEINTRESOURCE(id), type);
    if (!resource)
        return {};
    // A locked resource needs no release; the view holds as long as the module stays loaded.
    return {static_cast<const std::uint8_t*>(LockResource(LoadResource(instance, resource))),
            SizeofResource(instance, resource)};
}

std::string TerminatedText(ByteReader& in)
{
    std::string text;
    while (const std::uint8_t character = in.UInt8())
        text += static_cast<char>(character);
    return text;
}

} // namespace

std::vector<Binding> ReadBindings(HINSTANCE instance, int dialogId)
{
    ByteReader in{ResourceBytes(instance, "IDIALOGDATA", dialogId)};
    std::vector<Binding> bindings;
    Profile profile;
    while (const int kind = in.UInt16()) {
        // Braced initialisers run from left to right, so these reads follow the order of the
        // fields in the resource.
        Binding binding{kind, in.UInt16(), in.UInt16(), TerminatedText(in), TerminatedText(in), profile};
        // A section entry is not returned itself; it sets the profile that later entries copy.
        if (kind == BIND_SECTION)
            profile = Profile{binding.key, binding.fallback};
        else if (in.Ok())
            bindings.push_back(std::move(binding));
    }
    return bindings;
}

std::vector<std::string> ReadListItems(HINSTANCE instance, int control)
{
    ByteReader in{ResourceBytes(instance, "LISTBOXDATA", control)};
    std::vector<std::string> items;
    for (std::string item = TerminatedText(in); !item.empty(); item = TerminatedText(in))
        items.push_back(item);
    return items;
}

bool IsTrue(const std::string& value)
{
    return EqualsNoCase(value, "TRUE") || LeadingInt(value) != 0;
}

std::string ListElement(const std::string& list, const std::string& fallback, size_t index)
{
    // The fallback works per element: list 5 with fallback 1,2 gives 5 at index 0 and 2 at index
    // 1.
    for (const std::string& text : {list, fallback}) {
        const std::vector<std::string> elements = Split(text, ", ");
        if (index < elements.size())
            return elements[index];
    }
    return {};
}

} // namespace toolkit

/*
 * Carries the selection to and from the Windows clipboard. The text layer gives plain Unicode
 * text; the draw layer gives a Page that holds just the selected objects, encoded as a layout
 * under a format of its own. Paste looks for such objects first, whichever layer is active, then
 * for text, and beeps when it can use neither.
 */
#include "platform/cgeditor/ui/ClipboardCommands.h"

#include "platform/base/Clipboard.h"
#include "platform/cgeditor/page/LayoutRecord.h"

namespace cg {
namespace {

// Hours of credits. A longer text was copied for another purpose, and would only stall the editor.
constexpr std::size_t LONGEST_PASTE = 100000;

// Windows returns the same number whenever this name is registered, so it need not be stored.
UINT ObjectsFormat()
{
    return RegisterClipboardFormatA("Tessaly Page Objects");
}

Bytes EncodeText(std::wstring_view text)
{
    ByteWriter out;
    for (const wchar_t character : text)
        out.UInt16(character);
    // CF_UNICODETEXT must end with a zero. DecodeText stops there, as the clipboard's memory block
    // may be longer than the text.
    out.UInt16(0);
    return out.Take();
}

std::wstring DecodeText(ByteView block)
{
    ByteReader in{block};
    std::wstring text;
    while (const wchar_t character = in.UInt16())
        text += character;
    return text;
}

} // namespace

bool Copy(const PageEditor& editor, HWND owner)
{
    if (editor.ActiveLayer() == Layer::Text) {
        const std::wstring text = editor.SelectedText();
        return !text.empty() && PutOnClipboard(owner, CF_UNICODETEXT, EncodeText(text));
    }
    Page objects;
    if (const Shape* shape = editor.SelectedShape())
        objects.shapes.push_back(*shape);
    if (const TextBlock* block = editor.SelectedBlock())
        objects.blocks.push_back(*block);
    // With nothing selected the page is still empty, and the clipboard keeps what it had.
    return objects != Page{} && PutOnClipboard(owner, ObjectsFormat(), EncodeLayout(objects));
}

void Paste(PageEditor& editor, HWND owner)
{
    if (const std::optional<Page> objects = DecodeLayout(GetFromClipboard(owner, ObjectsFormat()))) {
        editor.SetLayer(Layer::Draw);
        for (const Shape& shape : objects->shapes)
            editor.AddShape(shape);
        for (const TextBlock& block : objects->blocks) {
            editor.Edit([&](Page& page) { page.blocks.push_back(block); });
            // The new block is the last one: of three blocks, number 2.
            editor.SelectText(static_cast<int>(editor.CurrentPage().blocks.size()) - 1, {});
        }
    }
    else if (const std::wstring text = DecodeText(GetFromClipboard(owner, CF_UNICODETEXT));
             !text.empty() && text.size() <= LONGEST_PASTE) {
        editor.SetLayer(Layer::Text);
        editor.Type(text);
    }
    else {
        MessageBeep(MB_OK);
    }
}

} // namespace cg

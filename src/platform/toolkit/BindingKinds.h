// What an IDIALOGDATA resource is written with. Only #defines, so that resource scripts can include it.
//
// The resource has the id of its dialog and ties the dialog's controls to keys of an INI file. Each entry is a kind, a
// control id, a count and two texts, the key and its default:
//
//   8012 IDIALOGDATA
//   BEGIN
//       BIND_SECTION, 0, 0, "tessal.ini\0", "Preferences\0",
//       BIND_CHECK, 922, 1, "NTBuffering\0", "FALSE\0",
//       BIND_END
//   END
//
// A LISTBOXDATA resource with the id of a bound list or combo box holds its items: "One\0", "Two\0", "\0".
#pragma once

#define BIND_END 0x00
#define BIND_INTEGER 0x02     // an edit
#define BIND_TEXT 0x03        // an edit or a combo box
#define BIND_CHECK 0x04       // a check box, stored as TRUE or FALSE
#define BIND_FLAGS 0x05       // count check boxes from the id on; bits without a box are kept
#define BIND_RADIO 0x06       // count radio buttons from the id on, or one combo box; stored as an index
#define BIND_SECTION 0x0F     // the two texts are the file and the section of the entries that follow
#define BIND_DECIMALS 0x81    // count edits from the id on, stored as a list
#define BIND_PAGE_VALUES 0xC2 // a list of count values that the page procedure keeps; the id is the first one's index
#define BIND_SELECTOR 0x0306  // a list box, stored as an index

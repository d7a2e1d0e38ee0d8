// The store's own dialogs. Each runs modally and applies what the operator chose.
#pragma once

namespace store {

class Browser;

void RunSortDialog(Browser& browser);
void RunSearchDialog(Browser& browser);
void RunFolioNamesDialog(Browser& browser);
// Asks for Browser::findText. False on Cancel.
bool AskFindText(Browser& browser);

} // namespace store

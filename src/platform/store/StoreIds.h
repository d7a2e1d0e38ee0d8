// Commands, controls and templates of the still store. Shared with the resources: #defines only.
#pragma once

// Commands of StoreOnCommand
#define ID_STORE_ADD 19001
#define ID_STORE_SORT 19003
#define ID_STORE_SEARCH 19004
#define ID_STORE_UPDATE_INFO 19006
#define ID_STORE_FIND 19007 // lParam: an image number to show, or 0 to ask
#define ID_STORE_FIND_NEXT 19008
#define ID_STORE_FOLIO_NAMES 19012
#define ID_STORE_DELETE 19013
#define ID_STORE_NEW_JOB 19518    // a new job from the selected images
#define ID_STORE_ADD_TO_JOB 19519 // the selected images go after the job's current item
#define ID_STORE_CHECK 19526      // tidy up after an unclean exit
#define ID_STORE_IDLE 19617
#define ID_STORE_SELECT_ALL 19622
#define ID_STORE_PAGE_LEFT 19651 // an info page is being left: keep what was typed

// Sent to the view when a thumbnail is clicked: the first id plus its place among those on show
#define ID_STORE_THUMBNAIL_FIRST 19400
#define ID_STORE_THUMBNAIL_LAST 19500

// Sent to the Transition page with a live StoreTransitionRecord
#define ID_STORE_SHOW_TRANSITION 19647
#define ID_STORE_READ_TRANSITION 19649

// The view
#define IDD_STORE_VIEW 11044
#define IDC_STORE_SCROLL 23000
#define IDC_STORE_GRID 23001

// The folio bar
#define IDD_STORE_FOLIO_BAR 11056
#define IDC_STORE_SCOPE 19212
#define IDC_STORE_ALL_IMAGES 19213
#define IDC_STORE_FOLIO_FIRST 19214
#define IDC_STORE_FOLIO_LAST 19225
#define IDC_STORE_FILTER 19228

// The attribute bar and its pages
#define IDD_STORE_INFO_BAR 11077
#define IDD_STORE_KEY_INFO 11043
#define IDD_STORE_MEMO 11061
#define IDD_STORE_IMAGE_INFO 11067
#define IDD_STORE_TRANSITION 11075
#define IDC_STORE_MEMO 19235
#define IDC_STORE_KEYWORDS 19243
#define IDC_STORE_TITLE 19246
#define IDC_STORE_DATE 19248
#define IDC_STORE_RESOLUTION 19250
#define IDC_STORE_TYPE 19252
#define IDC_STORE_USER 19253
#define IDC_STORE_PACK_NONE 19430
#define IDC_STORE_PACK_LZW 19431
#define IDC_STORE_PACK_RAZ 19432
#define IDC_STORE_PACK_PXS 19433
#define IDC_STORE_ASPECT_SQUARE 19435
#define IDC_STORE_ASPECT_4_3 19436
#define IDC_STORE_ASPECT_16_9 19437
#define IDC_STORE_INCLUDED 19450
#define IDC_STORE_SOURCE_LAMP 19455
#define IDC_STORE_NETWORK_PATH 19457
#define IDC_STORE_VOLUME 19458
#define IDC_STORE_SOURCE 19459
#define IDC_STORE_COMPRESSED_SIZE 19460
#define IDC_STORE_FILE_SIZE 19461

// The store's preference pages
#define IDC_STORE_THUMBNAIL_TEXT 900 // three buttons from here: title, file name, keywords
#define IDC_STORE_DEFAULT_TITLE 894
#define IDC_STORE_ANY_CASE 19629
#define IDC_STORE_FILE_NAME_KEYWORD 19630
#define IDC_STORE_DATE_FORMAT 19640 // three buttons from here
#define IDC_STORE_SEARCH_STAMPS 19643
#define IDC_STORE_SEARCH_VIEW 19644
#define IDC_STORE_ANIMATIONS 19645

// The store's own dialogs
#define IDD_STORE_PREFERENCES 8007
#define IDD_STORE_SEARCH_PREFERENCES 8009
#define IDD_STORE_SORT 23010
#define IDD_STORE_SEARCH 23011
#define IDD_STORE_FIND 23012
#define IDD_STORE_FOLIO_NAMES 23013
#define IDC_STORE_TEXT 23020
#define IDC_STORE_KEYWORD_LIST 23021
#define IDC_STORE_HITS 23022
#define IDC_STORE_SHOW_ALL 23023
#define IDC_STORE_HIT_STAMP 23024
#define IDC_STORE_SORT_FIRST 23030 // six buttons
#define IDC_STORE_NAME_FIRST 23040 // one edit for each numbered folio

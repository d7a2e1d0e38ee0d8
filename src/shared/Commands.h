// The commands that the main frame dispatches. Automation clients post these numbers, so they are fixed.
// Resources include this file: it holds nothing but #defines.
#pragma once

#include "platform/framework/StandardIds.h"

// Job file
#define ID_JOB_NEW 100
#define ID_JOB_SAVE 103
#define ID_JOB_SAVE_AS 104
#define ID_JOB_OPEN 108
#define ID_JOB_SAVE_COPY 155
#define ID_JOB_SAVE_AS_NAMED 32773
#define ID_OPEN_START_FILE 159
#define ID_RECENT_JOB_SEPARATOR 229
#define ID_RECENT_JOB_FIRST 230
#define ID_RECENT_JOB_LAST 234
#define ID_RECENT_FILES_PLACEHOLDER 362

// Import and export
#define ID_EXPORT_IMAGE 113
#define ID_EXPORT_SEQUENCE_TEXT 115
#define ID_IMPORT_ANIMATION 156
#define ID_EXPORT_ALL_IMAGES 170
#define ID_EXPORT_SUBTITLE_TEXT 171
#define ID_EXPORT_EBU 172
#define ID_IMPORT_KEYWORDS 19650

// Workspaces. Each of these numbers is also the id of the workspace's document template and menu.
#define ID_WORKSPACE_CG 128
#define ID_WORKSPACE_SEQUENCER 130
#define ID_WORKSPACE_STORE 131
#define ID_WORKSPACE_ANIMATION 132
#define ID_WORKSPACE_FRAME_GRAB 134
#define ID_WORKSPACE_LOGO 135

// The function keys of the attribute pages
#define ID_GO_CG 11205
#define ID_GO_FRAME_GRAB 11206
#define ID_GO_LOGO 11207
#define ID_GO_STORE 11208
#define ID_GO_SEQUENCER 11210
#define ID_GO_ANIMATION 11217
#define ID_GO_ONLINE 11222

// Editing
#define ID_CUT 162
#define ID_COPY 163
#define ID_PASTE 164
#define ID_DELETE_KEY 165
#define ID_UPDATE_JOB_TEMPLATES 369
#define ID_FOCUS_FRAME 1217
#define ID_PREVIOUS_FIELD 2991
#define ID_COMMIT_PAGE 24464

// The job list
#define ID_DELETE_GROUP_HEADER 143
#define ID_INSERT_GROUP_HEADER 144
#define ID_CUT_EVENT 147
#define ID_COPY_EVENT 148
#define ID_PASTE_EVENT 149
#define ID_CHANGE_RENDER_NAME 153
#define ID_LOG_EVENT 1218
#define ID_LOG_PAGE_UP 1239
#define ID_CONTRACT_ALL 1350
#define ID_LOG_DOWN 5735
#define ID_LOG_UP 5744
#define ID_DELETE_CURRENT_GROUP 5746
#define ID_EXPAND_ALL 5749
#define ID_TIMECODE_OFFSET 12005

// Play-out
#define ID_SETUP_EVENT 183
#define ID_TAKE_EVENT 184
#define ID_ONLINE_TOGGLE 185
#define ID_TAKE_TO_VIDEO 212
#define ID_SETUP_EVENT_KEY 213
#define ID_LIVE_VIEW 1451
#define ID_LIVE_PREVIEW 1452
#define ID_TAKE_NEXT 5417
#define ID_PLAY_DIRECT 11037
#define ID_CLEAR_OUTPUT 11105

// The sequencer's keys
#define ID_SET_IN_TIME 157
#define ID_SET_OUT_TIME 158
#define ID_FOCUS_SPEED 5202
#define ID_FOCUS_NAME 5203
#define ID_FOCUS_SIZE 5204
#define ID_REDRAW_EVENT_EDITOR 5421
#define ID_FIRST_EVENT 5434
#define ID_LAST_EVENT 5435
#define ID_EXTEND_TO_LAST 5436
#define ID_EXTEND_TO_FIRST 5437
#define ID_EXTEND_UP 5438
#define ID_EXTEND_DOWN 5439
#define ID_FOCUS_EDITOR 5440
#define ID_NEXT_EVENT 5800
#define ID_PREVIOUS_EVENT 5801
#define ID_RUN_PAGE_TAB 5802
#define ID_PAGE_ENTER 5803
#define ID_SHOW_EDIT_EVENT 5804
#define ID_SHOW_SEQUENCER_PAGES 21018

// The still store's commands that the frame carries out itself
#define ID_PASTE_INTO_STORE 152
#define ID_CUT_IMAGE 19624
#define ID_COPY_IMAGE 19625
#define ID_PASTE_IMAGE 19626
#define ID_SHOT_BOX_SEARCH 19646

// Tools and help
#define ID_PREFERENCES 122
// The job's tool commands beside the font manager. The frame enables them by workspace and, for the first, by
// whether the current event is a layout; the hidden main tool bar carries four of them.
#define ID_JOB_TOOL_0 190
#define ID_JOB_TOOL_1 191
#define ID_JOB_TOOL_2 192
#define ID_JOB_TOOL_3 193
#define ID_JOB_TOOL_4 194
#define ID_JOB_TOOL_5 195
#define ID_FONT_MANAGER 196
#define ID_JOB_TOOL_7 197
#define ID_ABOUT 205
#define ID_TOOL_TIPS 21011
#define ID_HELP_TOPICS 21013
#define ID_HELP_SEARCH 21015

// Sent by the program to itself and to the editors
#define ID_ADD_PREFERENCE_PAGES 882
#define ID_QUERY_IMAGE_NAME 891
#define ID_APP_DEACTIVATED 893
#define ID_RELOAD_SETTINGS 894
#define ID_EDITOR_STARTED 896
#define ID_DELAYED_EXIT 40000
#define ID_HAND_OVER_FILE_LIST 60000
#define REFRESH_ON_RETURN 33 // lParam of CGCMD_REFRESH: the CG workspace is back on screen

// The bars. A bar's id is also the command that shows and hides it.
#define IDW_EDIT_DIALOG_BAR 501
#define IDW_JOB_STRIP 502
#define IDW_CG_PALETTE 506
#define IDW_SHOT_BOX 509
#define IDW_LOGO_BAR 11040
#define IDW_LOGO_PALETTE 11041
#define IDW_FRAME_GRAB_BAR 11043
#define IDW_SEQUENCER_TOOLBAR 11046
#define IDW_SEQUENCER_BAR 11049
#define IDW_PROGRAM_CHANNEL_BAR 11051
#define IDW_SCRAP_BOOK_BAR 11055
#define IDW_STORE_FOLIO_BAR 11058
#define IDW_STORE_PALETTE 11059
#define IDW_STORE_INFO_BAR 11060
#define IDW_ANIMATION_TOOLBAR 11064
#define IDW_ANIMATION_BAR 11065
#define IDW_ANIMATION_PALETTE 11066
#define IDW_CG_TOOLBAR 21026
#define IDW_EDITOR_TOOLBAR 29000

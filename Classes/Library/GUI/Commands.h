// What the toolkit's controls report to their owners with SendChildCommand. Each comment gives the two parameters.
#pragma once

#include "Platform/Types.h"

// The states of GUI::OnMouseLButton, which are also the first parameter of UICMD_MOUSE_BUTTON.
inline constexpr UINT kMouseUp = 0;
inline constexpr UINT kMouseDown = 1;
inline constexpr UINT kMouseClick = 2;
inline constexpr UINT kMouseCancel = 4;

inline constexpr UINT UICMD_MOUSE_ENTER = 33;
inline constexpr UINT UICMD_MOUSE_LEAVE = 35;
inline constexpr UINT UICMD_MOUSE_BUTTON = 36;  // the state, 0

inline constexpr UINT UICMD_ANI_FINISHED = 224;
inline constexpr UINT UICMD_MOVE_FINISHED = 240;    // the control after a timed move and 0 after a path, 0
inline constexpr UINT UICMD_FADE_FINISHED = 241;    // the control, 1 in or 0 out
inline constexpr UINT UICMD_SCALE_FINISHED = 242;   // the control, 0 for one stage or 1 for two
inline constexpr UINT UICMD_ROTATE_FINISHED = 243;  // the control, 0
inline constexpr UINT UICMD_TINT_FINISHED = 244;    // the control, 0
inline constexpr UINT UICMD_SIZE_FINISHED = 245;    // the control, 0
inline constexpr UINT UICMD_BLINK_FINISHED = 246;   // the control, 0
inline constexpr UINT UICMD_ACTION_FINISHED = 247;  // the control, 0

inline constexpr UINT UICMD_EDIT_ATTACH_IME = 529;          // the edit, 0
inline constexpr UINT UICMD_EDIT_KEYBOARD_DID_HIDE = 530;   // the edit, 0
inline constexpr UINT UICMD_EDIT_KEYBOARD_WILL_SHOW = 531;  // the edit, 0
inline constexpr UINT UICMD_EDIT_KEYBOARD_WILL_HIDE = 532;  // the edit, 0

inline constexpr UINT UICMD_BUTTON_CLICK = 544;  // the enabled flag, 0; from a browse panel kMouseClick, the item
inline constexpr UINT UICMD_CHECK_CLICK = 545;   // the new state, 0
inline constexpr UINT UICMD_RADIO_CLICK = 546;   // the new state, 0
inline constexpr UINT UICMD_HSCROLL = 560;       // the position, a uiScrollBar::SCROLL_COMMAND
inline constexpr UINT UICMD_VSCROLL = 561;       // the position, a uiScrollBar::SCROLL_COMMAND

inline constexpr UINT UICMD_LIST_ROW_BUTTON = 624;  // the row's button, the row
inline constexpr UINT UICMD_LIST_SELECT = 1088;     // the row, 0
inline constexpr UINT UICMD_LIST_DELETE = 1090;     // the row, 0
inline constexpr UINT UICMD_MSGBOX_TIMEOUT = 1107;  // the time-out's id, 0

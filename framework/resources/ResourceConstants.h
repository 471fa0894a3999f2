// The platform's numeric constants that resource scripts and code share.
// Plain #defines only: llvm-rc's preprocessor reads this file as well as the C++ compiler,
// so no enums, no casts, no integer suffixes.
#ifndef KORVAN_RESOURCE_CONSTANTS_H
#define KORVAN_RESOURCE_CONSTANTS_H

// Window styles.
#define WS_OVERLAPPED 0x00000000
#define WS_POPUP 0x80000000
#define WS_CHILD 0x40000000
#define WS_VISIBLE 0x10000000
#define WS_DISABLED 0x08000000
#define WS_CAPTION 0x00C00000
#define WS_BORDER 0x00800000
#define WS_SYSMENU 0x00080000
#define WS_THICKFRAME 0x00040000
#define WS_GROUP 0x00020000
#define WS_TABSTOP 0x00010000
#define WS_MINIMIZEBOX 0x00020000
#define WS_MAXIMIZEBOX 0x00010000
#define WS_OVERLAPPEDWINDOW 0x00CF0000

// Frame styles: the title is built from the document's name.
#define WS_EX_CLIENTEDGE 0x00000200L
#define FWS_PREFIXTITLE 0x00004000
#define FWS_ADDTOTITLE 0x00008000

// Dialog styles.
#define DS_ABSALIGN 0x0001
#define DS_SETFONT 0x0040
#define DS_MODALFRAME 0x0080
#define DS_CENTER 0x0800
#define DS_CENTERMOUSE 0x1000

// Static control styles; the low five bits select the kind.
#define SS_LEFT 0x0000
#define SS_ICON 0x0003
#define SS_TYPEMASK 0x001F
#define SS_NOPREFIX 0x0080

// Button styles; the low four bits select the kind.
#define BS_PUSHBUTTON 0x0000
#define BS_DEFPUSHBUTTON 0x0001
#define BS_TYPEMASK 0x000F

// Edit control styles.
#define ES_LEFT 0x0000
#define ES_AUTOHSCROLL 0x0080

// Dialog results and control ids.
#define IDOK 1
#define IDCANCEL 2
#define IDC_STATIC (-1)

// Flags of a menu template item.
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_END 0x0080

// Flags of an accelerator table entry.
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// Virtual keys of the accelerator table; letters are their upper-case ASCII codes.
#define VK_BACK 0x08
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_F1 0x70
#define VK_F6 0x75

// Resource languages.
#define LANG_NEUTRAL 0x00
#define LANG_GREEK 0x08
#define LANG_ENGLISH 0x09
#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_ENGLISH_US 0x01

// The toolbar resource type, which the resource compiler does not know by name.
#define RT_TOOLBAR 241

// Version block.
#define VS_VERSION_INFO 1
#define VS_FFI_FILEFLAGSMASK 0x0000003F
#define VS_FF_DEBUG 0x00000001
#define VOS__WINDOWS32 0x00000004
#define VFT_APP 0x00000001
#define VFT2_UNKNOWN 0x00000000

// File commands.
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_CLOSE 57602
#define ID_FILE_SAVE 57603
#define ID_FILE_SAVE_AS 57604
#define ID_FILE_PRINT 57607
#define ID_FILE_PRINT_DIRECT 57608

// Recent-file entries.
#define ID_FILE_MRU_FILE1 57616
#define ID_FILE_MRU_FILE2 57617
#define ID_FILE_MRU_FILE3 57618
#define ID_FILE_MRU_FILE4 57619
#define ID_FILE_MRU_FILE5 57620
#define ID_FILE_MRU_FILE6 57621
#define ID_FILE_MRU_FILE7 57622
#define ID_FILE_MRU_FILE8 57623
#define ID_FILE_MRU_FILE9 57624
#define ID_FILE_MRU_FILE10 57625
#define ID_FILE_MRU_FILE11 57626
#define ID_FILE_MRU_FILE12 57627
#define ID_FILE_MRU_FILE13 57628
#define ID_FILE_MRU_FILE14 57629
#define ID_FILE_MRU_FILE15 57630
#define ID_FILE_MRU_FILE16 57631

// Edit commands.
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_EDIT_UNDO 57643

// Window commands.
#define ID_WINDOW_NEW 57648
#define ID_WINDOW_ARRANGE 57649
#define ID_WINDOW_CASCADE 57650
#define ID_WINDOW_TILE_HORZ 57651
#define ID_WINDOW_TILE_VERT 57652

// Application and help commands.
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_HELP_FINDER 57667
#define ID_CONTEXT_HELP 57669
#define ID_HELP 57670
#define ID_DEFAULT_HELP 57671

// Pane commands.
#define ID_NEXT_PANE 57680
#define ID_PREV_PANE 57681

// Status-bar panes.
#define ID_SEPARATOR 0
#define ID_INDICATOR_CAPS 59137
#define ID_INDICATOR_NUM 59138
#define ID_INDICATOR_SCRL 59139

// Bar toggles; the bars' window ids are the same numbers, which is how a toggle finds its bar.
#define ID_VIEW_TOOLBAR 59392
#define ID_VIEW_STATUS_BAR 59393
#define AFX_IDW_TOOLBAR 59392
#define AFX_IDW_STATUS_BAR 59393

// Strings every program supplies: its name and the status line's idle and help-mode texts.
#define AFX_IDS_APP_TITLE 57344
#define AFX_IDS_IDLEMESSAGE 57345
#define AFX_IDS_HELPMODEMESSAGE 57346

// Prompts of the system-menu commands and of the open-windows list.
#define AFX_IDS_SCSIZE 61184
#define AFX_IDS_SCMOVE 61185
#define AFX_IDS_SCMINIMIZE 61186
#define AFX_IDS_SCMAXIMIZE 61187
#define AFX_IDS_SCNEXTWINDOW 61188
#define AFX_IDS_SCPREVWINDOW 61189
#define AFX_IDS_SCCLOSE 61190
#define AFX_IDS_SCRESTORE 61202
#define AFX_IDS_SCTASKLIST 61203
#define AFX_IDS_MDICHILD 61215

/* System commands of a window's menu, and the open-window entries of "&Window". */
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_KEYMENU 0xF100
#define SC_RESTORE 0xF120
#define AFX_IDM_FIRST_MDICHILD 0xFF00

// The framework's own strings (framework/resources/framework.rc).
// File dialog titles and filter.
#define AFX_IDS_OPENFILE 61440
#define AFX_IDS_SAVEFILE 61441
#define AFX_IDS_ALLFILTER 61442

// Messages of the application and document machinery.
#define AFX_IDP_ASK_TO_SAVE 61699
#define AFX_IDP_FAILED_TO_CREATE_DOC 61700
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 61703
#define AFX_IDP_COMMAND_FAILURE 61705
#define AFX_IDP_UNREG_DONE 61707
#define AFX_IDP_FAILED_TO_OPEN_DOC 61712
#define AFX_IDP_FAILED_TO_SAVE_DOC 61713
#define AFX_IDP_FAILED_INVALID_FORMAT 61714

// File errors; %1 is the file's name.
#define AFX_IDP_FILE_NOT_FOUND 61728
#define AFX_IDP_FILE_ACCESS_DENIED 61729
#define AFX_IDP_FILE_IS_FOLDER 61730
#define AFX_IDP_FILE_DISK_FULL 61731
#define AFX_IDP_FILE_BAD_PATH 61732
#define AFX_IDP_FILE_TOO_MANY_OPEN 61733
#define AFX_IDP_FILE_SHARING 61734
#define AFX_IDP_FILE_GENERIC_READ 61735
#define AFX_IDP_FILE_GENERIC_WRITE 61736
#define AFX_IDP_FILE_NAME_NOT_UTF8 61739

// Files a save refuses to replace, and a name that names none; %1 is the name.
#define FW_IDP_FILE_IS_PIPE 62224
#define FW_IDP_FILE_IS_DEVICE 62225
#define FW_IDP_FILE_NAME_EMPTY 62226

// What a screen reader calls the toolbar's parts that show no text: the button
// of a command whose string has no tooltip, Qt's button for the buttons that do
// not fit, and the close box of the floating bar; and the floating bar itself
// when it has no caption.
#define FW_IDS_NAME_FILE_PRINT 62208
#define FW_IDS_NAME_TOOLBAR_OVERFLOW 62209
#define FW_IDS_NAME_TOOLBAR_CLOSE 62210
#define FW_IDS_NAME_TOOLBAR 62211

// Dialog data validation; %1 and %2 are the range's bounds.
#define AFX_IDP_PARSE_INT 61744
#define AFX_IDP_PARSE_REAL 61745
#define AFX_IDP_PARSE_INT_RANGE 61746
#define AFX_IDP_PARSE_REAL_RANGE 61747

#endif

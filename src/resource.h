// The program's resource and command numbers, shared by res/KORVAN.rc and the code.
// Plain #defines so that the resource compiler can read them too.
#pragma once

#define IDD_ABOUTBOX 100
#define IDR_MAINFRAME 128
#define IDR_KORVANTYPE 129
#define IDD_AIRFOIL_CHAR 130

#define IDC_THICKNESS_LABEL 1000
#define IDC_CAMBER_LABEL 1001
#define IDC_ANGLE_LABEL 1002
#define IDC_THICKNESS 1003
#define IDC_CAMBER 1004
#define IDC_ANGLE 1005

#define ID_PROFILE_DRAWAIRFOIL 32771

// What a screen reader says of the profile view.
#define IDS_PROFILE_VIEW_NAME 32772
#define IDS_PROFILE_VIEW_DESCRIPTION 32773

// The command-line tool's refusal to write its output over the document it reads.
#define IDS_OUTPUT_IS_DOCUMENT 32774

#pragma once

// What the program's code sees of the framework.
#include "application/CWinApp.h"
#include "commands/CCmdTarget.h"
#include "commands/CCmdUI.h"
#include "core/CObject.h"
#include "core/Types.h"
#include "docview/CDocument.h"
#include "docview/CView.h"
#include "drawing/CDC.h"
#include "drawing/CPen.h"
#include "windows/CWnd.h"

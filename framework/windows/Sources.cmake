target_sources(korvan_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CControlBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CFrameWnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CMDIChildWnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CMDIFrameWnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CWnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameMenus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameWidgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardRouter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LockKeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/X11Indicators.cpp)

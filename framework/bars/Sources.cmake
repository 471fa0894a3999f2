target_sources(korvan_framework_dialogs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CStatusBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CToolBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarDockedWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarFloatWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarFlyby.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarTooltip.cpp)

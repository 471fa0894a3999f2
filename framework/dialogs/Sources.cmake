# Sources of framework/dialogs.
target_sources(korvan_framework_dialogs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CDataExchange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogUnits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogWidget.cpp)

target_sources(korvan_framework_application PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CCommandLineInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CRecentFileList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CWinApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecoveryCopies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsStore.cpp)

# The windows module's entry point lives apart so that test executables, which
# run the application object themselves, do not carry it.
add_library(korvan_entry OBJECT ${CMAKE_CURRENT_LIST_DIR}/AppMain.cpp)
target_link_libraries(korvan_entry PRIVATE korvan_framework_application Qt6::Widgets)
# The program file's start, without Qt.
target_sources(korvan_framework_start PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ProgramStart.cpp)

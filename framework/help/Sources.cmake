# Sources of framework/help.
target_sources(korvan_framework_help PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HelpBrowser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpInline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpRender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp)

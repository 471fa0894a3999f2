# Sources of framework/dialogs.
target_sources(korvan_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.cpp)

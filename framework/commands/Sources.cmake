target_sources(korvan_framework_commands PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CCmdTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CCmdUI.cpp)

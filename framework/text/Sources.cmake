# Sources of framework/text.
target_sources(korvan_framework_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.cpp)

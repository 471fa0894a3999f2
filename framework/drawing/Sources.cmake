target_sources(korvan_framework_drawing PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CDC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawingExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageConversion.cpp)
